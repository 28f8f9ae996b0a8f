#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/IRecord.h"

// A pitcher's counters for one match. Innings pitched are counted in outs; `Balls` counts walks.
class PitcherRecord : public IRecord {
  public:
    enum class Type {
        Game = 0,
        Outs = 1,
        PHit = 2,
        Miss = 3,
        Over = 4,
        PHomerun = 5,
        PRuns = 6,
        PStrikeOut = 7,
        Balls = 8,
        PitchCount = 9,
        PlayerChange = 10,
        LureBall = 11,
        TimingExcellent = 12,
        TimingGreat = 13,
        TimingNice = 14,
        TimingNormal = 15,
        TimingFailed = 16,
        PredictSuccess = 17,
        CG = 18,
        RecordMax = 19,
    };
    static constexpr int kCount = static_cast<int>(Type::RecordMax);

    // All counters, position, order and pitch count 0.
    PitcherRecord(int _userID, int _TID);

    RecordType recordType() const override { return RecordType::Pitcher; }

    // Whether the pitcher has appeared (order 1 is the starter).
    bool isGamePlay() const { return order != 0; }
    void SetGamePlay(int _order) { order = static_cast<std::uint8_t>(_order); }
    // The position code: 1 for the starter, 10 for a later pitcher.
    void SetBaseInfo(int _position) { position = static_cast<std::uint8_t>(_position); }
    void SetPitchCount(int count) { pitchCount = count; }

    // Counters to 0; user, player, position, order and pitch count stay.
    void Reset();
    // Stores a value of 0 or more; a negative one is ignored.
    void SetRecord(Type type, int value);
    // Adds a value above 0; others are ignored.
    void AddRecord(Type type, int value);
    int GetRecord(Type type) const { return Item(static_cast<int>(type)); }
    // The counter at index; 0 outside 0 to 18.
    int Item(int index) const;
    // Writes the counter; ignored outside 0 to 18.
    void SetItem(int index, int value);
    // AddRecord of each of the other's counters.
    void Add(const PitcherRecord& objRecord);
    void CopyTo(PitcherRecord& objRecord) const;
    PitcherRecord Clone() const;

    std::string InningString() const;
    float Inning() const;
    int BSD() const;
    float ERA() const;
    float WHIP() const;
    float Kp9() const;
    float BBp9() const;
    float BBpK() const;

    // Sort orders for record lists: negative, zero or positive as for a three-way compare.
    static int CompareByTeam(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPotision(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByGame(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByOuts(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByInning(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPHit(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPHomerun(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPRuns(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByBalls(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByBSD(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPStrikeOut(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByCG(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByERA(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByWHIP(const PitcherRecord& a, const PitcherRecord& b);

    std::array<int, kCount> record{};
    std::uint8_t position = 0;
    std::uint8_t order = 0;
    int pitchCount = 0;
};
