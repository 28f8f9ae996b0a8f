#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class TableReader;
class TableRow;
struct TableInfo;
template <typename Derived>
class TableLoader;

// How a fixed array is laid out in its file.
enum class ArrayFill {
    ByRow,         // row i gives member i from its column 0; a row past the last member is a data error
    ByRowUpToMax,  // the same, but rows past the last member are not read
    ByCell,        // cell i of the first row gives member i; further rows are not read
};

// A fixed array of values indexed by an enumeration (`data`, sized by E::Max). It keeps its values
// across Destroy and missing files; a reload overwrites them member by member. Derived gives no
// ParseRow: each value is read as Value (int, float, ...). Derived declares
// `static constexpr std::string_view lookupWord = "rule"` when misses say "rule" instead of "type",
// and `static std::pair<Value, Value> Range(E member)` when its values have a range to keep to
// (a value outside is a bad row). A table a match needs (matchNeeds) fails the load unless every
// member was read. E has a name table (EnumNames), checked where the table is loaded, so that this
// header needs none.
template <typename Derived, typename E, typename Value, ArrayFill Fill,
          std::size_t N = static_cast<std::size_t>(E::Max)>
class EnumArrayTable {
  public:
    static constexpr std::string_view lookupWord = "type";

    // The process's one table (see Singleton), loaded first when it is still waiting for its
    // first use.
    static Derived& Inst();

    // The steps ITable names, which TableAdapter calls (see TableBase).
    std::string ToString() const;
    std::string assetName() const;
    bool Initialize();
    bool Defer(bool due);
    void LoadDeferred();

    std::array<Value, N> data{};

    // Sets one member; false when index is outside the array.
    bool AddData(int index, Value value) {
        if (index < 0 || static_cast<std::size_t>(index) >= N) return false;
        data[index] = value;
        return true;
    }
    void Destroy() {}
    int count() const { return static_cast<int>(N); }

    // The member's value, or 0 with "[TBL] {0} : type({1}) find failed!" past the array's end.
    static Value GetData(E type) {
        const Derived& table = Derived::Inst();
        if (static_cast<std::size_t>(type) < N) return table.data[static_cast<std::size_t>(type)];
        LogFindFailed(type);
        return Value{};
    }

    // As TableLoader's, and every member read.
    bool Usable(const TableReader& reader) const;
    void ReadRows(TableReader& reader);

  private:
    // Out of line, so that looking values up needs no log.
    static void LogFindFailed(E type);
    static Value Read(TableRow& row, int col, int index);
    void ReadValue(TableRow&& row, int col, int index);
    void ReadCell(TableRow& row, int index);

    std::size_t filled_ = 0;

    // What TableLoader keeps of a load left for the first use.
    friend class TableLoader<Derived>;
    std::atomic<bool> due_ = false;
    bool loading_ = false;  // by the thread holding the lock, whose own lookups see the rows so far
};
