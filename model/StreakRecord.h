#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/IRecord.h"

// A player's streaks: for each kind, the current run and the longest run.
class StreakRecord : public IRecord {
  public:
    enum class Type {
        Game_Hit = 0,
        Game_Homerun = 1,
        Game_RBI = 2,
        Game_Runs = 3,
        Game_Steal = 4,
        Bat_Hit = 5,
        Bat_Homerun = 6,
        Game_QS = 7,
        Bat_Strikeout = 8,
        Bat_Out = 9,
        RecordMax = 10,
    };
    static constexpr int kCount = static_cast<int>(Type::RecordMax);

    // One streak; runs grow modulo 65536.
    struct Value {
        Value() = default;
        explicit Value(int value) : Value(value, value) {}
        Value(int _ongoing, int _maximum)
            : ongoing(static_cast<std::uint16_t>(_ongoing)), maximum(static_cast<std::uint16_t>(_maximum)) {}

        // False for a value of 0 or less; otherwise the run grows by one (whatever the value).
        bool Renew(int value);
        // False when no run is going; otherwise the run ends and the longest stays.
        bool Break();
        // "{0}, Max({1})"
        std::string ToString() const;
        bool operator==(const Value&) const = default;

        static int CompareByOngoing(const Value& a, const Value& b);
        static int CompareByMaxinum(const Value& a, const Value& b);

        std::uint16_t ongoing = 0;
        std::uint16_t maximum = 0;
    };

    StreakRecord(int _TID, int _userID);

    RecordType recordType() const override { return RecordType::Streak; }

    void Reset();
    void SetRecord(Type type, Value value) { SetItem(static_cast<int>(type), value); }
    Value GetRecord(Type type) const { return Item(static_cast<int>(type)); }
    // The value at index; a zero value outside 0 to 9.
    Value Item(int index) const;
    // Ignored outside 0 to 9.
    void SetItem(int index, Value value);
    // Copies player, user and values; with isLastValue each copy's longest run is the current run.
    void CopyTo(StreakRecord& objRecord, bool isLastValue) const;
    StreakRecord Clone(bool isLastValue) const;

    std::array<Value, kCount> record{};
};
