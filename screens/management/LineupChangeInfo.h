#pragma once
#include <memory>

class PlayerBase;

// Where a lineup change started from: a lineup row or an inventory card.
enum class SelectType { Lineup = 0, Inven = 1 };

// The lineup change being prepared: the player who comes in (`destPlayer`, where the change
// started) and the lineup player who goes out or trades places (`srcPlayer`), and which section
// of the lineup folds into its position summary meanwhile. Change mode is on exactly while
// `destPlayer` is set.
class LineupChangeInfo {
  public:
    // Stores the player and where it was taken from. With a player, the section of the other
    // kind folds: a pitcher change shows only the batters' summary, and the reverse.
    void SetDest(std::shared_ptr<PlayerBase> pb, SelectType type);
    void SetSrc(std::shared_ptr<PlayerBase> pb) { srcPlayer = std::move(pb); }
    // Clears both players and both flags; `destType` stays.
    void Reset();
    void SetIsOpenBatter(bool flag) { isOpenB_PosGroup = flag; }
    void SetIsOpenPitcher(bool flag) { isOpenP_PosGroup = flag; }

    // A card at ePP_SubB or ePP_SubP; false for none.
    static bool IsSubPlayer(const PlayerBase* pb);

    bool isChange() const { return destPlayer != nullptr; }
    int destTID() const;
    int srcTID() const;
    bool isDestSubPlayer() const { return IsSubPlayer(destPlayer.get()); }
    bool isScrSubPlayer() const { return IsSubPlayer(srcPlayer.get()); }

    std::shared_ptr<PlayerBase> destPlayer;
    SelectType destType = SelectType::Lineup;
    std::shared_ptr<PlayerBase> srcPlayer;
    bool isOpenB_PosGroup = false;
    bool isOpenP_PosGroup = false;
};
