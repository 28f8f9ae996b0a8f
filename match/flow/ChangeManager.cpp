/*
 * Holds an editable copy of a side's players on the field and on the bench, so substitutions can
 * be tried without touching the team. Start fills the copy for the attacking or the defending
 * side, Change edits it, and Reset fills it again from the real players. ChangeComplete then
 * compares the copy with the real line-up and writes the differences as out and in pairs. The
 * order of the entries is shared by all these steps: batter then bases in attack, positions 1 to 9
 * in defence.
 */
#include "match/flow/ChangeManager.h"

#include <algorithm>

#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/Change.h"
#include "match/flow/GameManager.h"
#include "tables/PlayerTypes.h"

namespace Match {
namespace {

// Entry i of mainPlayers in attack stands for base i of this table; RealPlayer reads the same
// table, so a new order here changes both sides of the comparison together.
constexpr BaseType kAttackEntries[] = {BaseType::Base_H, BaseType::Base_1, BaseType::Base_2,
                                       BaseType::Base_3};
constexpr int kFielders = 9;

int CardOf(const Player* player) { return player ? player->playerTID() : 0; }

}  // namespace

Team* ChangeManager::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
Team* ChangeManager::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }

void ChangeManager::Start(bool attack) {
    isAttack = attack;
    mainPlayers.clear();
    FillMainPlayers();
    FillBench();
    isStart = true;
    changeIDs.clear();
}

void ChangeManager::Clear() {
    mainPlayers.clear();
    subBatters.clear();
    subPitchers.clear();
    changeIDs.clear();
    isStart = false;
}

// Undoes the edit but leaves isStart and the chosen side as they are.
void ChangeManager::Reset() {
    changeIDs.clear();
    if (isAttack || mainPlayers.size() != kFielders) {
        mainPlayers.clear();
        FillMainPlayers();
    } else {
        // The nine defence entries are set in place rather than rebuilt; entry 0 is position 1,
        // the pitcher.
        for (int i = 0; i < kFielders; ++i) mainPlayers[i].Set(GetDefender(i + 1));
    }
    FillBench();
}

void ChangeManager::FillMainPlayers() {
    if (isAttack) {
        for (BaseType base : kAttackEntries) mainPlayers.emplace_back(GetAttacker(base));
    } else {
        for (int i = 0; i < kFielders; ++i) mainPlayers.emplace_back(GetDefender(i + 1));
    }
}

void ChangeManager::FillBench() {
    subBatters.clear();
    subPitchers.clear();
    const Team* team = isAttack ? attackTeam() : defenseTeam();
    for (Player* batter : GetChangeableSubBatters(team)) subBatters.emplace_back(batter);
    // In attack the bench offers batters only, and the pitcher list stays empty.
    if (isAttack) return;
    for (Player* pitcher : GetChangeableSubPitchers(team)) subPitchers.emplace_back(pitcher);
}

Player* ChangeManager::GetAttacker(BaseType base) const {
    if (base == BaseType::Base_H) return attackTeam() ? attackTeam()->curBatter() : nullptr;
    if (base < BaseType::Base_1 || base > BaseType::Base_3 || !gameMgr || !gameMgr->playerMgr) return nullptr;
    // Works by adding the base number to the batter's role, so the runner roles must follow the
    // batter in the enum in base order.
    const auto role = static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_BATTER) +
                                                     static_cast<int>(base));
    return gameMgr->playerMgr->GetRunner(role);
}

Player* ChangeManager::GetDefender(int position) const {
    const Team* team = defenseTeam();
    return team ? team->GetDefender(static_cast<PlayerPosition>(position)) : nullptr;
}

// A batter whose fielding position is Max holds no place in the field, which is what makes him a
// bench player here.
std::vector<Player*> ChangeManager::GetChangeableSubBatters(const Team* team) {
    std::vector<Player*> bench;
    if (!team) return bench;
    for (Player* batter : team->batters)
        if (batter && batter->isChangable() && batter->batterPos() == PlayerPosition::Max)
            bench.push_back(batter);
    return bench;
}

std::vector<Player*> ChangeManager::GetChangeableSubPitchers(const Team* team) const {
    std::vector<Player*> bench;
    if (!team) return bench;
    // In an all-star match a changeable pitcher of whatever pitching role is offered; otherwise he
    // must be a SubP.
    const bool allStar = gameMgr && gameMgr->isAllStar();
    for (Player* pitcher : team->pitchers)
        if (pitcher && pitcher->isChangable() &&
            (allStar || pitcher->pitcherPos() == PlayerPosition::ePP_SubP))
            bench.push_back(pitcher);
    return bench;
}

// The pointer aims into mainPlayers and goes stale once that vector is cleared or refilled.
PlayerChangeData* ChangeManager::FindPlayer(int cardTID) {
    for (PlayerChangeData& entry : mainPlayers)
        if (entry.isValid() && entry.cardTID() == cardTID) return &entry;
    return nullptr;
}

PlayerChangeData* ChangeManager::FindSubPlayer(int cardTID) {
    for (size_t i = 0; i < std::max(subBatters.size(), subPitchers.size()); ++i) {
        if (i < subPitchers.size() && subPitchers[i].isValid() && subPitchers[i].cardTID() == cardTID)
            return &subPitchers[i];
        if (i < subBatters.size() && subBatters[i].isValid() && subBatters[i].cardTID() == cardTID)
            return &subBatters[i];
    }
    return nullptr;
}

// The outgoing card must be on the field. If the incoming one is there too, the two trade
// positions; if it is on the bench, it is a substitution. A card found in neither place changes
// nothing and answers false.
bool ChangeManager::Change(int inID, int outID) {
    PlayerChangeData* out = FindPlayer(outID);
    if (!out) return false;
    if (PlayerChangeData* in = FindPlayer(inID)) return PositionChange(in, out);
    PlayerChangeData* bench = FindSubPlayer(inID);
    return bench && PlayerChange(bench, out);
}

bool ChangeManager::PositionChange(PlayerChangeData* in, PlayerChangeData* out) {
    // Trading positions belongs to the defence, and an outgoing player who holds a pitching role
    // is refused.
    if (isAttack || mainPlayers.empty() || out->lineupData.pitcher_pos != PlayerPosition::Max) return false;
    PlayerChangeData::PositionChange(in, out);
    return true;
}

bool ChangeManager::PlayerChange(PlayerChangeData* in, PlayerChangeData* out) {
    if (mainPlayers.empty()) return false;
    // A card that came in earlier in this edit and goes out again leaves no trace.
    const auto earlier = std::find(changeIDs.begin(), changeIDs.end(), out->cardTID());
    // With 10 out for 20 the list is 10, 20; when 20 then goes out for 30, 20 is erased and the
    // list becomes 10, 30.
    if (earlier != changeIDs.end())
        changeIDs.erase(earlier);
    else
        changeIDs.push_back(out->cardTID());
    changeIDs.push_back(in->cardTID());
    PlayerChangeData::PlayerChange(in, out);
    return true;
}

bool ChangeManager::IsChangedPlayer(int cardTID) const {
    return std::find(changeIDs.begin(), changeIDs.end(), cardTID) != changeIDs.end();
}

Player* ChangeManager::RealPlayer(size_t i) const {
    return isAttack ? GetAttacker(kAttackEntries[i]) : GetDefender(static_cast<int>(i) + 1);
}

bool ChangeManager::IsChanged() const {
    if (!isStart) return false;
    for (size_t i = 0; i < mainPlayers.size() && i < (isAttack ? std::size(kAttackEntries) : kFielders);
         ++i) {
        const Player* real = RealPlayer(i);
        // Compares the whole line-up data rather than the card alone, so a trade of positions can
        // count as a change too.
        if (real && mainPlayers[i].IsChanged(real->lineupData)) return true;
    }
    return false;
}

bool ChangeManager::ChangeComplete(std::vector<ChangeData>& changes) {
    changes.clear();
    if (isAttack) {
        for (size_t i = 0; i < mainPlayers.size() && i < std::size(kAttackEntries); ++i) {
            const int current = CardOf(RealPlayer(i));
            // An entry left without a player is skipped, so emptying an entry never yields a pair.
            if (mainPlayers[i].isValid() && mainPlayers[i].cardTID() != current)
                changes.push_back({.outCardTID = current, .inCardTID = mainPlayers[i].cardTID()});
        }
        return !changes.empty();
    }
    // Both lists run position by position through the nine fielders, then the bench batters: cur
    // as edited, org as the team really stands. Bench pitchers are left out, since the pitcher is
    // compared separately below.
    std::vector<int> cur, org;
    for (const PlayerChangeData& entry : mainPlayers) cur.push_back(entry.cardTID());
    for (const PlayerChangeData& entry : subBatters) cur.push_back(entry.cardTID());
    for (int position = 1; position <= kFielders; ++position) org.push_back(CardOf(GetDefender(position)));
    for (const Player* bench : GetChangeableSubBatters(defenseTeam())) org.push_back(CardOf(bench));
    // Equal lengths let one index serve both lists; the padding zeros end the searches early.
    org.resize(cur.size(), 0);
    // The pitcher's entry is left to the end: a pitcher never exchanges places on the field.
    for (size_t index = 1; index < cur.size() && cur[index] != 0 && org[index] != 0; ++index)
        if (cur[index] != org[index])
            FindChangedPlayers(static_cast<int>(index), cur[index], cur, org, changes, 0);
    // The pitcher's change is put at the front, so it is applied before the changes of the other
    // players.
    const Player* pitcher = GetDefender(static_cast<int>(PlayerPosition::ePP_P));
    if (pitcher && !mainPlayers.empty() && mainPlayers[0].isValid() &&
        mainPlayers[0].cardTID() != CardOf(pitcher))
        changes.insert(changes.begin(),
                       {.outCardTID = CardOf(pitcher), .inCardTID = mainPlayers[0].cardTID()});
    return !changes.empty();
}

// Finds where the player of org[index] stands in cur and follows the chain until it reaches card,
// adding pairs on the way back. With org 10, 20, 30 and cur 20, 30, 10 the result is 10 out for
// 30, then 30 out for 20; trading places in that order gives 30, 20, 10 and then 20, 30, 10.
// Answers the place found, or -1 for a chain that does not close, which adds no pair.
int ChangeManager::FindChangedPlayers(int index, int card, std::vector<int>& cur, std::vector<int>& org,
                                      std::vector<ChangeData>& changes, int depth) const {
    // Each step of a chain moves one place further; a chain longer than the lineup never closes.
    if (depth > static_cast<int>(cur.size())) return -1;
    for (size_t idx = 0; idx < cur.size() && cur[idx] != 0 && org[idx] != 0; ++idx) {
        if (cur[idx] != org[index]) continue;
        if (card == org[idx]) {
            changes.insert(changes.begin(), {.outCardTID = org[index], .inCardTID = card});
        } else {
            const int r = FindChangedPlayers(static_cast<int>(idx), card, cur, org, changes, depth + 1);
            if (r < 0) return -1;
            changes.insert(changes.begin(), {.outCardTID = org[index], .inCardTID = org[r]});
        }
        // Brings org in line with the pair just added, so the caller's loop finds these places
        // already equal and does not report them twice.
        std::swap(org[idx], org[index]);
        return static_cast<int>(idx);
    }
    return -1;
}

}  // namespace Match
