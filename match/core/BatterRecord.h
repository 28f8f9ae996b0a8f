#pragma once
#include <array>
#include <cstdint>

#include "model/IRecord.h"

// A batter's counters for one match, kept by the match recorder.
class BatterRecord : public IRecord {
  public:
    enum class Type {
        Game = 0,
        Bat = 1,  // plate appearances
        Hit1 = 2,
        Hit2 = 3,
        Hit3 = 4,
        Homerun = 5,
        RBI = 6,
        Runs = 7,
        StrikeOut = 8,
        Balls = 9,
        SacrificeHit = 10,
        PlayerChange = 11,
        StealSuccess = 12,
        TimingExcellent = 13,
        TimingGreat = 14,
        TimingNice = 15,
        TimingNormal = 16,
        TimingFailed = 17,
        PredictSuccess = 18,
        RecordMax = 19,
    };
    static constexpr int kCount = static_cast<int>(Type::RecordMax);

    // All counters, position, lineup and order 0.
    BatterRecord(int _userID, int _playerTID);

    RecordType recordType() const override { return RecordType::Batter; }

    int GetRecord(Type type) const { return Item(static_cast<int>(type)); }
    // The counter at index; 0 outside 0 to 18.
    int Item(int index) const;
    // Writes the counter as given; ignored outside 0 to 18.
    void SetItem(int index, int value);
    // Adds each of the other's counters that is above 0.
    void Add(const BatterRecord& other);
    BatterRecord Clone() const;
    // Counters, lineup and order to 0; user, player and position stay.
    void Reset();

    std::array<int, kCount> record{};
    std::uint8_t position = 0;
    std::uint8_t lineup = 0;
    std::uint8_t order = 0;
};
