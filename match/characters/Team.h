#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Rect.h"
#include "match/ball/PitchKindAnalysisInfo.h"
#include "match/characters/TeamInfo.h"

template <typename E>
struct EnumNames;

class IGameManager;
enum class PlayerPosition;

// Who plays a side: a person on this device, the computer, or the other client via the server.
enum class ControlType { Player = 0, AI = 1, Server = 2, Max = 3 };
// The net-play status of a side's user.
enum class MatchPlayerStatus { Disconnect = 0, Init = 1, AI = 2, Play = 3, Wait = 4, Max = 5 };

template <>
struct EnumNames<ControlType> {
    static constexpr std::pair<ControlType, std::string_view> entries[] = {{ControlType::Player, "Player"},
                                                                           {ControlType::AI, "AI"},
                                                                           {ControlType::Server, "Server"},
                                                                           {ControlType::Max, "Max"}};
};

template <>
struct EnumNames<MatchPlayerStatus> {
    static constexpr std::pair<MatchPlayerStatus, std::string_view> entries[] = {
        {MatchPlayerStatus::Disconnect, "Disconnect"},
        {MatchPlayerStatus::Init, "Init"},
        {MatchPlayerStatus::AI, "AI"},
        {MatchPlayerStatus::Play, "Play"},
        {MatchPlayerStatus::Wait, "Wait"},
        {MatchPlayerStatus::Max, "Max"}};
};

namespace Match {

class Player;

// One side of a running match: a match player per card, placed into the batting order, the two
// pitcher slots and the defensive positions, the batter due up, who controls the side, and a
// pitch-location tally. The side owns its players; the slots and positions point at them.
class Team {
  public:
    static constexpr int analysisCells = 25;

    explicit Team(IGameManager* gm = nullptr);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // Makes a player per card and places each: its batting slot (0..8) and fielding position,
    // its pitching slot (0, 1) and, as the starter, the pitcher's position. A position named twice
    // keeps the later card and logs "[Team] Exist Position : {0}".
    bool Initialize(std::shared_ptr<TeamInfo> info);

    // The side's step of every frame; its players have no work of their own in a frame.
    void Tick() {}

    // index, or 0 outside 0..7.
    void SetBattingOrder(int index);
    // The next slot; 7 wraps to 0, so the substitute batter never comes up by himself.
    void IncBattingOrder();

    Player* GetDefender(PlayerPosition position) const;
    // The first player of the batters (pitchers) with that card id; FindPlayer looks at the
    // batters, then the pitchers.
    Player* FindBatter(int playerTID) const;
    Player* FindPitcher(int playerTID) const;
    Player* FindPlayer(int playerTID) const;
    Player* FindSubBatter() const;
    Player* FindSubPitcher() const;

    // A substitution between two players of the side. A substitute coming in takes the outgoing
    // player's batting slot and position (pitchers: the mound), and the two exchange placements;
    // two lineup players only exchange positions. Refused (false, nothing changed) when either
    // is missing, the outgoing one is a substitute ("out는 후보여서는 안됨!! in이 후보여야함!!") or
    // both stand in the same place. The change is recorded with the match's substitution act.
    bool ChangePlayer(int outCardTID, int inCardTID);
    // Practice: the incoming card need not be on the side yet; it is made a player of the side.
    bool PracticeChangePlayer(int outCardTID, std::shared_ptr<PlayerBase> inCard);

    // Builds the 5 x 5 pitch-location grid around the strike zone: the inner nine cells are the
    // zone, the outer ring is one cell wide and its outer edges reach 10 m further.
    void RefreshPitchAnalysisZone();
    // Counts the pitch in the first cell holding ballPos, and its kind; nothing before the grid
    // is built, for kind None or outside every cell.
    void IncPitchAnalysisData(engine::Vector2 ballPos, KindType pitchKind);
    void AddPitchKind(KindType kind);

    bool isMyTeam() const { return teamInfo && teamInfo->myTeam; }
    FieldType fieldType() const { return teamInfo ? teamInfo->fieldType : FieldType::Max; }
    bool isControl() const { return controlType == ControlType::Player && isMyTeam(); }
    // The computer plays the side and this client runs the match.
    bool isAI() const;
    Player* pitcher() const;
    Player* catcher() const;
    Player* curBatter() const { return batters[curBattingOrder]; }

    int userCode = 0;
    IGameManager* gameMgr;
    std::shared_ptr<TeamInfo> teamInfo;
    ControlType controlType = ControlType::Player;
    MatchPlayerStatus matchPlayerState = MatchPlayerStatus::Init;
    int pauseCount = 0;
    bool isPitcherChange = false;
    std::map<PlayerPosition, Player*> defender;  // the substitute batter stands under ePP_SubB
    std::array<Player*, TeamInfo::batterCount> batters{};
    std::array<Player*, TeamInfo::pitcherCount> pitchers{};
    int curBattingOrder = 0;
    std::optional<std::array<engine::Rect, analysisCells>> pitchAnalysisZone;
    std::array<int, analysisCells> pitchAnalysis{};
    std::map<KindType, PitchKindAnalysisInfo> dicPitchKindAnalysis;

  private:
    bool LocatePosition(Player* player);
    // Steps 2 to 5 of a player change: positions, placements, roles, and the recorders told.
    void ApplyPlayerChange(Player* outPlayer, Player* inPlayer);
    void Record(Player* inPlayer, Player* outPlayer, int changeType);
    void SetDefender(PlayerPosition position, Player* player);

    std::vector<std::unique_ptr<Player>> players_;
};

}  // namespace Match
