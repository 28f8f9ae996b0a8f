/*
 * Loads localised texts while copying as few as possible. Load opens a reader, and LoadData turns
 * each line into a row of views, either straight into the file's memory or into a changed copy
 * kept in changedTexts_. The list holds on to both kinds of storage, so the rows outlive the
 * reader, and Clear ends them together.
 */
#include "tables/StringList.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "foundation/AssetLoader.h"
#include "tables/TableLog.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

namespace {

// The columns of KOR, ENG, JPN and CHI; column 3 is not read.
constexpr int kLanguageColumns[StringData::languageCount] = {1, 2, 4, 5};

// The search resumes behind the inserted text, so a replacement is not scanned again; from must
// not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Two characters in the file, a backslash and an n, not a real line break.
constexpr std::string_view kEscapedBreak = "\\n";
constexpr std::string_view kWideComma = "，";

bool StandsAsWritten(std::string_view text) {
    return text.find(kEscapedBreak) == std::string_view::npos &&
           text.find(kWideComma) == std::string_view::npos;
}

std::string_view StoredText(std::string_view cell, std::deque<std::string>& changedTexts) {
    // Nearly every text stands as written: it stays a view of the file.
    if (StandsAsWritten(cell)) return cell;
    // All edits happen inside the deque element before the view is taken, since an edit may move
    // the characters. Later appends leave the element where it is.
    std::string& text = changedTexts.emplace_back(cell);
    ReplaceAll(text, kEscapedBreak, "\n");
    ReplaceAll(text, kWideComma, ", ");
    return text;
}

}  // namespace

const std::string_view* StringData::GetString(int language) const {
    if (language < 0 || language >= languageCount || szString[language].empty()) return nullptr;
    return &szString[language];
}

StringList::StringList(std::string name, bool logView) : tblName(std::move(name)), logView(logView) {}

StringList::~StringList() = default;

// Rows go first because they view the storage released after them. Views handed out by GetString
// must not be used past this point.
void StringList::Clear() {
    dicData.clear();
    files_.clear();
    changedTexts_.clear();
}

bool StringList::Load(std::string_view path) {
    TableReader reader;
    return reader.Open(path) && LoadData(reader);
}

bool StringList::Load(std::string_view category, std::string_view file) {
    TableReader reader;
    return reader.Open(category, file) && LoadData(reader);
}

// Returns true even when rows were rejected; a caller that needs them all asks Complete
// afterwards, as StringTBL does.
bool StringList::LoadData(TableReader& reader) {
    assetName_ = reader.assetName();
    bool viewed = false;
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        StringData data;
        // The id is kept apart because data is moved into the dictionary before the error message
        // may need it.
        const int id = data.stringID = row.Int(0);
        // The cells are views of one line: a line that stands as written has no cell to change,
        // and one look at it spares a look at each text.
        const bool asWritten =
            !cells.empty() && StandsAsWritten(std::string_view(cells.front().data(),
                                                               cells.back().data() + cells.back().size()));
        // One mark anywhere in the line, even in the unread column, sends all four texts through
        // StoredText, which copies only those that need changing.
        for (int language = 0; language < StringData::languageCount; ++language) {
            const std::string_view cell = row.Cell(kLanguageColumns[language]);
            data.szString[language] = asWritten ? cell : StoredText(cell, changedTexts_);
        }
        if (!row.ok()) {
            row.LogError();
        } else if (dicData.Add(id, std::move(data))) {
            viewed = true;
        } else {
            engine::Log::Error(" [TBL] Same key already exists in the dictionary. ( key = {0} )", id);
            reader.CountRowError();
        }
    }
    // A load over rows already there (no Clear between) keeps no file that no row views.
    if (viewed) files_.push_back(reader.keeper());
    // Replaces the count of the previous load, so Complete judges bad rows by the latest one.
    badRows_ = reader.rowErrors();
    reader.Close();
    return true;
}

bool StringList::Complete() const {
    if (badRows_ == 0 && !dicData.empty()) return true;
    // Bad rows take precedence as the reason: a file whose only row is bad is not reported as
    // having no rows.
    TableLog::Unusable(assetName_, badRows_ > 0 ? fmt::format("{0} bad rows", badRows_) : "no rows");
    return false;
}

const StringData* StringList::GetData(int stringID) const { return dicData.Find(stringID); }

std::string_view StringList::GetString(int stringID, int language) const {
    if (const StringData* data = GetData(stringID)) {
        const std::string_view* text = data->GetString(language);
        return text ? *text : std::string_view();
    }
    if (logView)
        engine::Log::Error("[TBL] {0} : data({1},{2}) is not exists!", ToString(), stringID, language);
    return {};
}

std::string StringList::ToString() const { return fmt::format("{0}({1})", tblName, dicData.size()); }
