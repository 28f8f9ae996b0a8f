/*
 * Keeps one side's lineup during a match and carries out its player changes. Initialize makes the
 * players and fills three views of them: batting slots, pitching slots and the position map, all
 * raw pointers into the owned list. The lookups search these views, and the two change methods
 * rewrite them, exchange the players' lineup data and roles, and then report to the game manager.
 * Slot indices and positions are read before the lineup data is swapped, so that order has to be
 * kept. A separate part counts pitches by grid cell and kind, once the grid is built.
 */
#include "match/characters/Team.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "match/characters/IGameManager.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/situation/ChangeInfo.h"
#include "match/situation/GameInfo.h"
#include "model/PlayerBase.h"
#include "tables/PitchConditionTypes.h"

namespace Match {

Team::Team(IGameManager* gm) : gameMgr(gm) {}

// Defined here because the header only forward-declares Player, and destroying the unique_ptr list
// needs the complete type.
Team::~Team() = default;

// A null info is accepted: the side ends up empty with user code 0, and the result is still true.
bool Team::Initialize(std::shared_ptr<TeamInfo> info) {
    teamInfo = std::move(info);
    controlType = ControlType::Player;
    matchPlayerState = MatchPlayerStatus::Init;
    userCode = teamInfo ? teamInfo->userCode : 0;
    // The map and the slots are emptied before players_, so no raw pointer outlives the player it
    // points to.
    defender.clear();
    batters.fill(nullptr);
    pitchers.fill(nullptr);
    players_.clear();
    if (teamInfo) {
        for (const std::shared_ptr<PlayerBase>& card : teamInfo->players) {
            if (!card) continue;
            // Each player is a separate heap object, so the pointer stays valid when the vector
            // grows. Slots and positions rely on that.
            Player* player = players_.emplace_back(std::make_unique<Player>(card)).get();
            player->gameMgr = gameMgr;
            if (!LocatePosition(player)) return false;
        }
    }
    curBattingOrder = 0;
    pitchAnalysis.fill(0);
    dicPitchKindAnalysis.clear();
    return true;
}

void Team::SetDefender(PlayerPosition position, Player* player) {
    // try_emplace does not overwrite, so the flag shows whether the position was free. If it was
    // taken, the clash is logged and the later player is put in.
    auto [it, added] = defender.try_emplace(position, player);
    if (added) return;
    engine::Log::Error("[Team] Exist Position : {0}", position);
    it->second = player;
}

// Needs teamInfo to be set. It fails only for a null player; a card whose indices fit no slot is
// accepted and simply placed nowhere.
bool Team::LocatePosition(Player* player) {
    if (!player) return false;
    player->isHomeTeam = teamInfo->fieldType == FieldType::Home;
    const PlayerBase& card = *player->playerBase;
    if (card.batterIndex >= 0 && card.batterIndex < TeamInfo::batterCount) {
        batters[card.batterIndex] = player;
        // Relies on the enum order: positions after ePP_SubB get no entry, though the player still
        // fills his batting slot.
        if (card.batterPosition <= PlayerPosition::ePP_SubB) SetDefender(card.batterPosition, player);
    }
    if (card.pitcherIndex >= 0 && card.pitcherIndex < TeamInfo::pitcherCount) {
        pitchers[card.pitcherIndex] = player;
        // Only the starter takes the mound. With starter 1, the card with pitcherIndex 1 becomes
        // ePP_P and the card with index 0 is kept in its pitching slot alone.
        if (card.pitcherIndex == teamInfo->starter) SetDefender(PlayerPosition::ePP_P, player);
    }
    return true;
}

// curBatter indexes the batters without a check of its own, so the range is enforced here.
void Team::SetBattingOrder(int index) { curBattingOrder = index >= 0 && index <= 7 ? index : 0; }

void Team::IncBattingOrder() { curBattingOrder = curBattingOrder >= 7 ? 0 : curBattingOrder + 1; }

Player* Team::GetDefender(PlayerPosition position) const {
    // Uses find because operator[] would add a null entry for an unfilled position.
    auto it = defender.find(position);
    return it == defender.end() ? nullptr : it->second;
}

Player* Team::pitcher() const { return GetDefender(PlayerPosition::ePP_P); }

Player* Team::catcher() const { return GetDefender(PlayerPosition::ePP_C); }

namespace {

// Goes through the slots in index order and skips empty ones, so the lowest matching slot wins.
// The size is a template parameter so that batters and pitchers can share it.
template <std::size_t N, typename Pred>
Player* First(const std::array<Player*, N>& slots, Pred match) {
    for (Player* player : slots)
        if (player && match(*player)) return player;
    return nullptr;
}

}  // namespace

Player* Team::FindBatter(int playerTID) const {
    return First(batters, [playerTID](const Player& p) { return p.playerTID() == playerTID; });
}

Player* Team::FindPitcher(int playerTID) const {
    return First(pitchers, [playerTID](const Player& p) { return p.playerTID() == playerTID; });
}

// Searches the slots, not the owned list, so a player who is in no slot is not found.
Player* Team::FindPlayer(int playerTID) const {
    Player* batter = FindBatter(playerTID);
    return batter ? batter : FindPitcher(playerTID);
}

Player* Team::FindSubBatter() const {
    // Goes by the position the player reports, not by a fixed slot, because changes move players
    // between slots.
    return First(batters, [](const Player& p) { return p.position() == PlayerPosition::ePP_SubB; });
}

Player* Team::FindSubPitcher() const {
    return First(pitchers, [](const Player& p) { return p.position() == PlayerPosition::ePP_SubP; });
}

namespace {

// True means the change must be refused. The player must not be null; both callers test that
// earlier in the same condition.
bool RefuseSubstitute(const Player* outPlayer) {
    if (!outPlayer->isLineupSubPlayer()) return false;
    engine::Log::Error("out는 후보여서는 안됨!! in이 후보여야함!!");
    return true;
}

}  // namespace

// The position map is written first because it needs the placements both players had before the
// lineup data is exchanged.
void Team::ApplyPlayerChange(Player* outPlayer, Player* inPlayer) {
    if (outPlayer->isLineupPitcher()) {
        defender[PlayerPosition::ePP_P] = inPlayer;
    } else {
        defender[outPlayer->batterPos()] = inPlayer;
        if (inPlayer->batterPos() != PlayerPosition::ePP_SubB) defender[inPlayer->batterPos()] = outPlayer;
    }
    // Only a pitcher-for-pitcher change uses SwapPitcher and sets isPitcherChange. A mixed pair is
    // exchanged like two batters.
    if (outPlayer->isLineupPitcher() && inPlayer->isLineupPitcher()) {
        LineupData::SwapPitcher(&inPlayer->lineupData, &outPlayer->lineupData);
        isPitcherChange = true;
    } else {
        LineupData::SwapPlayer(&inPlayer->lineupData, &outPlayer->lineupData);
    }
    const E_PLAYER_POSITION inRole = inPlayer->actorPosition();
    inPlayer->SetActorPosition(outPlayer->actorPosition());
    outPlayer->SetActorPosition(inRole);
    // The last argument is worked out after the exchange, so it reflects the incoming player's new
    // placement.
    if (gameMgr) gameMgr->OnChangePlayer(inPlayer, outPlayer, !inPlayer->isLineupPitcher());
}

// Without a game manager nothing is recorded, but the incoming player's attributes are still
// refreshed.
void Team::Record(Player* inPlayer, Player* outPlayer, int changeType) {
    if (gameMgr)
        gameMgr->AddChange(this, {inPlayer, outPlayer, static_cast<ChangeInfo::ChangeType>(changeType)});
    if (inPlayer->playerAttribute) inPlayer->playerAttribute->RefreshAttributes();
}

bool Team::ChangePlayer(int outCardTID, int inCardTID) {
    Player* outPlayer = FindPlayer(outCardTID);
    Player* inPlayer = FindPlayer(inCardTID);
    if (!outPlayer || !inPlayer || RefuseSubstitute(outPlayer)) return false;
    if (outPlayer->lineupData == inPlayer->lineupData) return false;
    // In an all-star match an incoming pitcher is treated as a substitution even if he is not
    // marked as a substitute.
    const bool allStarPitcher = gameMgr && gameMgr->isAllStar() && inPlayer->isLineupPitcher();
    if (inPlayer->isLineupSubPlayer() || allStarPitcher) {
        // Both indices are copied before ApplyPlayerChange swaps the lineup data. The range checks
        // skip an index that is no batting slot.
        const int outSlot = outPlayer->batterIdx();
        const int inSlot = inPlayer->batterIdx();
        if (outSlot >= 0 && outSlot < TeamInfo::batterCount) batters[outSlot] = inPlayer;
        if (inSlot >= 0 && inSlot < TeamInfo::batterCount) batters[inSlot] = outPlayer;
        ApplyPlayerChange(outPlayer, inPlayer);
        Record(inPlayer, outPlayer, static_cast<int>(ChangeInfo::ChangeType::PlayerChange));
        return true;
    }
    // Two lineup players trade positions only; the batters array is not touched, so the batting
    // order stays as it was.
    defender[outPlayer->batterPos()] = inPlayer;
    defender[inPlayer->batterPos()] = outPlayer;
    const E_PLAYER_POSITION inRole = inPlayer->actorPosition();
    inPlayer->SetActorPosition(outPlayer->actorPosition());
    outPlayer->SetActorPosition(inRole);
    LineupData::SwapDefensePosition(&inPlayer->lineupData, &outPlayer->lineupData);
    Record(inPlayer, outPlayer, static_cast<int>(ChangeInfo::ChangeType::PositionChange));
    return true;
}

bool Team::PracticeChangePlayer(int outCardTID, std::shared_ptr<PlayerBase> inCard) {
    Player* outPlayer = FindPlayer(outCardTID);
    if (!outPlayer || !inCard || RefuseSubstitute(outPlayer)) return false;
    // If the card's player is already in a slot, that player is used and the card passed in is
    // dropped.
    Player* inPlayer = FindPlayer(inCard->playerTID());
    const bool isNew = !inPlayer;
    if (isNew) {
        // The card is moved from here, so its id has to be read before this point.
        inPlayer = players_.emplace_back(std::make_unique<Player>(std::move(inCard))).get();
        inPlayer->gameMgr = gameMgr;
        inPlayer->isHomeTeam = outPlayer->isHomeTeam;
        inPlayer->recorder = outPlayer->recorder;
    }
    const int outSlot = outPlayer->batterIdx();
    const int inSlot = inPlayer->batterIdx();
    if (outSlot >= 0 && outSlot < TeamInfo::batterCount) {
        batters[outSlot] = inPlayer;
        // A new player has no old slot to give back. If he replaces the batter in slot 3, he takes
        // slot 3 and the outgoing player leaves the batting slots but stays owned by the side.
        if (!isNew && inSlot >= 0 && inSlot < TeamInfo::batterCount) batters[inSlot] = outPlayer;
    }
    const int outPitch = outPlayer->pitcherIdx();
    const int inPitch = inPlayer->pitcherIdx();
    if (outPitch >= 0 && outPitch < TeamInfo::pitcherCount) {
        pitchers[outPitch] = inPlayer;
        if (!isNew && inPitch >= 0 && inPitch < TeamInfo::pitcherCount) pitchers[inPitch] = outPlayer;
    }
    ApplyPlayerChange(outPlayer, inPlayer);
    Record(inPlayer, outPlayer, static_cast<int>(ChangeInfo::ChangeType::PlayerChange));
    return true;
}

bool Team::isAI() const {
    return controlType == ControlType::AI && gameMgr && gameMgr->GetGameInfo() &&
           gameMgr->GetGameInfo()->mainClient;
}

void Team::RefreshPitchAnalysisZone() {
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    const float b = zone.width / 3.0f;
    const float c = zone.height / 3.0f;
    constexpr float margin = 10.0f;
    if (!pitchAnalysisZone) pitchAnalysisZone.emplace();
    for (int i = 0; i < analysisCells; ++i) {
        const int column = i % 5;
        const int row = i / 5;
        float xMin = zone.xMin() - b + b * static_cast<float>(column);
        float xMax = xMin + b;
        float yMax = zone.yMin() + zone.height + c - c * static_cast<float>(row);
        float yMin = yMax - c;
        // Margins are added after all four edges are known, so only the outer edge moves and the
        // inner one still meets its neighbour.
        if (column == 0) xMin -= margin;
        if (column == 4) xMax += margin;
        if (row == 0) yMax += margin;
        if (row == 4) yMin -= margin;
        (*pitchAnalysisZone)[i] = engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }
}

void Team::IncPitchAnalysisData(engine::Vector2 ballPos, KindType pitchKind) {
    if (!pitchAnalysisZone || pitchKind == KindType::None) return;
    for (int i = 0; i < analysisCells; ++i) {
        // Stops at the first match, so a ball on a shared edge counts once. The kind is counted
        // only together with a cell.
        if (!(*pitchAnalysisZone)[i].Contains(ballPos)) continue;
        ++pitchAnalysis[i];
        AddPitchKind(pitchKind);
        return;
    }
}

// The entry is built from the kind on its first pitch; later pitches find it and only raise the
// count.
void Team::AddPitchKind(KindType kind) { ++dicPitchKindAnalysis.try_emplace(kind, kind).first->second.count; }

}  // namespace Match
