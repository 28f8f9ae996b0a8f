/*
 * Turns a file of one value per line into pitch paths and finds them by id. ReadRows pulls the
 * values in file order through ValueLines. After a failed read its ok flag stays false and further
 * reads return empty values without moving the reader, so a record needs one check at its end.
 * PathFault then decides whether a complete record joins ballList. A bad value or an impossible
 * point count ends the load, because the next record's start is lost; an unusable but complete
 * path is only skipped.
 */
#include "match/ball/BallDataTBL.h"

#include <optional>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "foundation/NumberText.h"
#include "tables/PreparsedCell.h"
#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo BallDataTBL::info{"BallDataTBL", "TBL", "BallData_zero"};

namespace {

// Reads the file's values one line at a time; the first failure is logged and stops every read.
class ValueLines {
  public:
    explicit ValueLines(TableReader& reader) : reader_(reader) {}
    bool ok() const { return ok_; }

    int Int(std::string_view what) { return Read<int>(what, NumberText::ParseInt); }
    float Float(std::string_view what) { return Read<float>(what, NumberText::ParseFloat); }
    std::string Text(std::string_view what) {
        std::string_view line;
        if (!Next(what, line)) return {};
        return std::string(line);
    }
    engine::Vector3 Point(std::string_view what) { return {Float(what), Float(what), Float(what)}; }
    // count points, as many Point reads would give them: what the build read of them is taken at
    // once, the rest (from a line it did not read as a number) line by line.
    void Points(std::string_view what, int count, std::vector<engine::Vector3>& out) {
        values_.resize(3 * static_cast<std::size_t>(count));
        // After an earlier failure nothing is taken, so the reader stays on the line where loading
        // stopped.
        std::size_t at = ok_ ? reader_.TakePreparsedFloats(values_) : 0;
        // Picks up at the first value not yet taken. With 4 points there are 12 values; if 7 were
        // taken, this goes on at index 7, the y of the third point.
        for (std::size_t i = at; i < values_.size() && ok_; ++i) values_[i] = Float(what);
        // All or nothing: a failed read leaves out without a single new point.
        for (at = 0; at < values_.size() && ok_; at += 3)
            out.push_back({values_[at], values_[at + 1], values_[at + 2]});
    }

  private:
    template <typename T, typename Parse>
    T Read(std::string_view what, Parse parse) {
        std::string_view line;
        if (!Next(what, line)) return T{};
        // The line is already consumed here, so falling back to the text parse reads the same
        // line. A cell of the other number kind also falls back: a whole number where a float is
        // wanted is parsed from its text.
        if (std::optional<T> value = Preparsed<T>(line)) return *value;
        auto value = parse(line);
        if (!value) {
            Fail(what, fmt::format("\"{0}\" is not a number", line));
            return T{};
        }
        return static_cast<T>(*value);
    }
    // The value the build read of the line, when it read one.
    template <typename T>
    std::optional<T> Preparsed(std::string_view line) const {
        const char* read = reader_.PreparsedLine(line);
        if (!read) return std::nullopt;
        const PreparsedCell cell = PreparsedCell::At(read, 0);
        if constexpr (std::is_same_v<T, int>) {
            if (cell.Is(PreparsedCell::kInt, line.size())) return cell.intValue();
        } else {
            if (cell.Is(PreparsedCell::kFloat, line.size())) return cell.floatValue();
        }
        return std::nullopt;
    }
    bool Next(std::string_view what, std::string_view& line) {
        if (!ok_) return false;
        if (reader_.ReadLine(line)) return true;
        Fail(what, "the file ends early");
        return false;
    }
    void Fail(std::string_view what, std::string_view reason) {
        engine::Log::Error("[TBL] {0} line {1}: {2} of a pitch path: {3}; loading stops", reader_.assetName(),
                           reader_.lineNumber(), what, reason);
        reader_.CountRowError();
        ok_ = false;
    }

    TableReader& reader_;
    bool ok_ = true;
    std::vector<float> values_;
};

// Why the path cannot be followed, or empty: the curve reads three points from its first segment,
// and a point repeated at once makes a step of zero length.
std::string PathFault(const BallData& data) {
    if (data.count < 3) return fmt::format("has {0} control points, fewer than 3", data.count);
    // Only neighbours are compared; a path may come back to an earlier point. The points A, B, B
    // are reported as repeating control point 1. Indexing up to count relies on both lists having
    // been read in full.
    for (const auto* points : {&data.SPMax, &data.SPMin})
        for (int i = 1; i < data.count; ++i)
            if ((*points)[i] == (*points)[i - 1])
                return fmt::format("repeats control point {0} of {1}", i - 1,
                                   points == &data.SPMax ? "SPMax" : "SPMin");
    return {};
}

}  // namespace

// Ratio 0 gives outTime and ratio 1 inTime: with outTime 0.9 and inTime 0.8, ratio 0.5 gives 0.85.
float BallData::GetZeroPosTime(float fRatio) const { return engine::Mathf::Lerp(outTime, inTime, fRatio); }

void BallDataTBL::ReadRows(TableReader& reader) {
    ValueLines in(reader);
    // Read only to move past its line. If it fails, the record count comes back as 0 and the loop
    // does not run.
    in.Int("the leading number");
    const int records = in.Int("the record count");
    for (int r = 0; r < records && in.ok(); ++r) {
        BallData data;
        data.TID = in.Int("TID");
        data.dataName = in.Text("dataName");
        data.count = in.Int("count");
        // Must come before the reserves, where a negative count would turn into a huge size. The
        // count also fixes how many lines the points take, so the next record cannot be found
        // without it.
        if (data.count < 0 || data.count > 1000) {
            engine::Log::Error("[TBL] {0}: pitch path {1} has {2} control points; loading stops",
                               reader.assetName(), data.TID, data.count);
            reader.CountRowError();
            return;
        }
        data.SPMax.reserve(data.count);
        data.SPMin.reserve(data.count);
        in.Points("SPMax", data.count, data.SPMax);
        in.Points("SPMin", data.count, data.SPMin);
        data.inTime = in.Float("inTime");
        data.outTime = in.Float("outTime");
        data.minSpeed = in.Float("minSpeed");
        data.maxSpeed = in.Float("maxSpeed");
        data.throwSpeedRatio = in.Float("throwSpeedRatio");
        // Drops the record in progress; the missing values in it are zeros, not data.
        if (!in.ok()) return;
        // The record's lines have all been read by now, so skipping it leaves the reader at the
        // start of the next one.
        if (std::string fault = PathFault(data); !fault.empty()) {
            engine::Log::Error("[TBL] {0} line {1}: pitch path {2} ({3}) {4}; path skipped",
                               reader.assetName(), reader.lineNumber(), data.TID, data.dataName, fault);
            reader.CountRowError();
        } else
            ballList.push_back(std::move(data));
    }
}

// Searches in file order, so the first of two records with the same id wins. The pointer leads
// into ballList and is good only until that list changes.
const BallData* BallDataTBL::TryGetData(int tid) {
    for (const BallData& data : Inst().ballList)
        if (data.TID == tid) return &data;
    return nullptr;
}

const BallData* BallDataTBL::GetBallData(int tid) {
    if (const BallData* data = TryGetData(tid)) return data;
    TableLog::NotExists(Inst(), "BallData", tid);
    return nullptr;
}

template class TableBase<BallDataTBL>;
