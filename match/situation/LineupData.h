#pragma once
class PlayerBase;
enum class PlayerPosition;

// Where one player stands in a match's lineup: batting slot and fielding position, pitching slot
// and pitching position. The card id takes no part in equality.
struct LineupData {
    int playerTID = 0;
    int batter_idx = -1;        // batting slot, -1 none
    PlayerPosition batter_pos;  // Max none
    int pitcher_idx = -1;       // pitching slot, -1 none
    PlayerPosition pitcher_pos;

    // No card: both positions Max (set out of line, where the enumeration is defined).
    LineupData();
    // The card's id and placement; the defaults without a card.
    explicit LineupData(const PlayerBase* card);

    void Clear() { *this = LineupData(); }
    void CopyTo(LineupData& dst) const { dst = *this; }

    // The substitute batter's slot or the substitute pitcher's.
    bool IsSubPosition() const { return batter_idx >= 8 || pitcher_idx > 0; }
    // The pitching position is no batter's position.
    bool IsPitcherPosition() const;

    // Both exist: the two exchange their whole placement (not their card ids).
    static void SwapPlayer(LineupData* src, LineupData* dst);
    static void SwapPitcher(LineupData* src, LineupData* dst) { SwapPlayer(src, dst); }
    // Both exist: the two exchange their fielding positions only.
    static void SwapDefensePosition(LineupData* src, LineupData* dst);

    bool operator==(const LineupData& other) const {
        return batter_idx == other.batter_idx && batter_pos == other.batter_pos &&
               pitcher_idx == other.pitcher_idx && pitcher_pos == other.pitcher_pos;
    }
    // A missing record equals only a missing record.
    static bool Equals(const LineupData* a, const LineupData* b) { return a && b ? *a == *b : a == b; }
};
