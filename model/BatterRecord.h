#pragma once
#include <array>
#include <cstdint>

#include "model/IRecord.h"

// A batter's line: nineteen counters and the place in the batting order of one match or season.
// The match recorder keeps one per match player; season and team records use the same type.
// Counters only ever grow by positive amounts; only Reset clears them.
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
        Balls = 9,  // walks
        SacrificeHit = 10,
        PlayerChange = 11,  // entries as a substitute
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

    // Counters, lineup and order to 0; user, player and position stay.
    void Reset();
    // The player's base position (a PlayerPosition value).
    void SetBaseInfo(int _position) { position = static_cast<std::uint8_t>(_position); }
    // Slot 0 to 8 and order: 1 for the starter of the slot, one more for each later substitute.
    void SetGamePlay(int _lineup, int _order);
    // The player took part (his order is not 0).
    bool isGamePlay() const { return order != 0; }

    // Adds a value above 0; 0 or a negative value changes nothing.
    void AddRecord(Type type, int value);
    // Stores a value above 0; 0 or a negative value leaves the counter as it was.
    void SetRecord(Type type, int value);
    int GetRecord(Type type) const { return Item(static_cast<int>(type)); }
    // The counter at index; 0 outside 0 to 18.
    int Item(int index) const;
    // Writes the counter as given; ignored outside 0 to 18.
    void SetItem(int index, int value);
    // AddRecord of each of the other's counters, so only positive ones add.
    void Add(const BatterRecord& objRecord);
    void CopyTo(BatterRecord& objRecord) const;
    BatterRecord Clone() const;

    // At-bats: plate appearances less sacrifices and walks, never below 0.
    int AB() const;
    int HIT() const;
    // Walks (and hit batsmen, which this record does not count apart).
    int BSD() const;
    float AVG() const;
    float OBP() const;
    float SLG() const;
    float OPS() const;

    // Sort orders for ranking lists: a negative answer puts a first. By counter or rate
    // descending; RBI, Runs, Balls, HIT and the rates then put fewer at-bats first.
    static int CompareByTeam(const BatterRecord& a, const BatterRecord& b);
    static int CompareByGame(const BatterRecord& a, const BatterRecord& b);
    static int CompareByBat(const BatterRecord& a, const BatterRecord& b);
    static int CompareBySacrificeHit(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHit1(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHit2(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHit3(const BatterRecord& a, const BatterRecord& b);
    static int CompareByStrikeOut(const BatterRecord& a, const BatterRecord& b);
    static int CompareByStealSuccess(const BatterRecord& a, const BatterRecord& b);
    static int CompareByAB(const BatterRecord& a, const BatterRecord& b);
    static int CompareByRBI(const BatterRecord& a, const BatterRecord& b);
    static int CompareByRuns(const BatterRecord& a, const BatterRecord& b);
    static int CompareByBalls(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHIT(const BatterRecord& a, const BatterRecord& b);
    static int CompareByAVG(const BatterRecord& a, const BatterRecord& b);
    static int CompareByOBP(const BatterRecord& a, const BatterRecord& b);
    static int CompareByOPS(const BatterRecord& a, const BatterRecord& b);
    static int CompareBySLG(const BatterRecord& a, const BatterRecord& b);
    // Home runs descending, then as CompareBySLG.
    static int CompareByHomerun(const BatterRecord& a, const BatterRecord& b);
    // Lineup slot ascending, then order ascending.
    static int CompareByLineupNo(const BatterRecord& a, const BatterRecord& b);

    std::array<int, kCount> record{};
    std::uint8_t position = 0;
    std::uint8_t lineup = 0;
    std::uint8_t order = 0;
};
