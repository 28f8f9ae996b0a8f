#pragma once
#include <memory>
#include <vector>

#include "match/flow/DataManager.h"
#include "match/situation/SetInfo.h"

class PlayerBase;

namespace Match {
class TeamInfo;
}

// One practice popup's selection: the owned cards by kind, the chosen card, and the two teams of
// the practice match built from it. Every selection starts from a fresh practice set-up.
class PracticeSetInfo {
  public:
    using Cards = std::vector<std::shared_ptr<PlayerBase>>;

    PracticeSetInfo();

    // Refills both lists from the owned cards, each sorted by CompareLevelType.
    void GetListPlayer();
    // Higher level first, then more tokens, then the higher player id.
    static bool CompareLevelType(const PlayerBase& left, const PlayerBase& right);
    static bool CompareTokenType(const PlayerBase& left, const PlayerBase& right);

    void SetSelectPlayer(std::shared_ptr<PlayerBase> card) { selectPlayer = std::move(card); }
    bool isPitcher() const;

    // The practice match's teams: the user's roster on the home side when a pitcher is chosen,
    // else the away side, with the chosen card in the first slot of its kind; the computer's
    // basic team 1 ("AI_Team") on the other side.
    void SettingInGameInfo();
    // Puts owned card playerNo into the first lineup slot of its kind: a card already in the
    // team swaps its lineup values with the slot's holder, any other comes in as a copy.
    static std::shared_ptr<Match::TeamInfo> CreateLineup(std::shared_ptr<Match::TeamInfo> teamInfo,
                                                         int playerNo);
    // Exchanges the four lineup values of the two cards.
    static void SwapInfo(PlayerBase& orgPlayer, PlayerBase& srcPlayer);
    void Clear();

    PlayType playType = PlayType::Play;
    PlayStyle playStyle = PlayStyle::All;
    int passInning = 0;
    Cards lstPitcher;
    Cards lstBatter;
    std::shared_ptr<PlayerBase> selectPlayer;
};
