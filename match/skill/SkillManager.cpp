/*
 * Fires, shows, ends and removes the skills of both teams, all kept in effectInfos. OnEffectSkill
 * goes through the players by role and adds an entry for each skill whose conditions hold in the
 * state, which applies its effects at once. OnEffectSkillFX then shows the new ones,
 * OnEffectSkillCutScene picks a cut-scene for the directing, and Refresh drops what has run out.
 * In a network game one client decides a state and casts what it fired; the other takes it in
 * through OnEffectRecvSkill after its own checks.
 */
#include "match/skill/SkillManager.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "match/characters/IGameManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PlayModuleType.h"
#include "match/skill/GameEffect.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillInfo.h"
#include "model/PlayerBase.h"
#include "tables/GameGlobal.h"
#include "tables/PlayerLevelData.h"

namespace {

using GS = GameStateType;
using P = E_PLAYER_POSITION;

}  // namespace

// Takes the effects still in force back from their owners, whose cards would otherwise keep the
// added ratings. Cancel goes through the owner, so the players must still exist at this point.
SkillManager::~SkillManager() {
    for (const auto& info : effectInfos)
        if (info->skillState != Skill::State::Complete) info->Cancel();
}

bool SkillManager::IsOwnTeam(const Match::Player& player) const {
    const Match::Team* team = gameMgr->GetTeam(player.isHomeTeam);
    return team && team->isMyTeam();
}

// With mine set this asks whether this client fires the state's skills, otherwise whether the
// other client does. In the two directing states the answer hangs on the side at work, and for a
// side played by the computer both questions answer false. In other states the fielding client
// decides and a computer defense counts as local, so exactly one question answers true. With
// either team missing the answer is false.
bool SkillManager::DecidesHere(GameStateType state, bool mine) const {
    const Match::Team* defense = gameMgr->defenseTeam();
    const Match::Team* attack = gameMgr->attackTeam();
    if (!defense || !attack) return false;
    if (state == GS::ThrowDirecting || state == GS::HitDirecting) {
        const Match::Team* side = state == GS::ThrowDirecting ? defense : attack;
        // A side the computer plays has no other client to send for it.
        return mine ? side->isMyTeam() : !side->isMyTeam() && !side->isAI();
    }
    const bool local = defense->isMyTeam() || defense->isAI();
    return local == mine;
}

void SkillManager::OnEffectSkill(GameStateType state) {
    if (!gameMgr || !gameMgr->GetPlayerManager()) return;
    if (gameMgr->isNetworkGame() && !DecidesHere(state, true)) return;
    const bool practice = gameMgr->curModuleType() == PlayModuleType::PracticePlay;
    Match::Team* defense = gameMgr->defenseTeam();
    Match::Team* attack = gameMgr->attackTeam();
    const PlayerManager* players = gameMgr->GetPlayerManager();
    // The mask lets the loop pass over roles that no skill of this state can fire for, before the
    // player lookup and the costlier condition check.
    const std::uint32_t firing = FiringKinds(state);
    for (int role = static_cast<int>(P::ePP_P); role <= static_cast<int>(P::ePP_RUNNER_2B); ++role) {
        const auto position = static_cast<P>(role);
        if ((firing >> static_cast<unsigned>(SkillCondition::ConvertPlayerPosition(position)) & 1u) == 0)
            continue;
        Match::Player* player = players->GetPlayer(position);
        if (!player) continue;
        // In practice only the user's own batter or pitcher fires skills; fielders, runners and
        // the other side are passed over.
        if (practice) {
            const bool userBatter = position == P::ePP_BATTER && attack && attack->isMyTeam();
            const bool userPitcher = position == P::ePP_P && defense && defense->isMyTeam();
            if (!userBatter && !userPitcher) continue;
        }
        AddSatisfyEffectInfo(*player, position, state);
    }
}

// Bit k of the answer is set when some skill triggered by this state belongs to place kind k:
// kinds 1 and 3 give binary 1010, which is 10. The masks of all states are built together and
// again only when the store's version changes. A state beyond the array answers all ones, so
// nothing is filtered and the condition check alone decides.
std::uint32_t SkillManager::FiringKinds(GameStateType state) {
    const auto at = static_cast<std::size_t>(state);
    if (at >= firingKinds_.size()) return ~0u;
    const SkillDataManager& store = SkillDataManager::Inst();
    if (firingKindsVersion_ != store.version()) {
        firingKindsVersion_ = store.version();
        // Marking only ever sets bits, so those of the former tables have to be cleared first.
        firingKinds_.fill(0);
        // A trigger state or a place kind out of range matches no state or place asked for.
        const auto mark = [this](const SkillData& data) {
            const auto s = static_cast<std::size_t>(data.invokeState());
            const auto k = static_cast<unsigned>(data.position());
            if (s < firingKinds_.size() && k < 32) firingKinds_[s] |= 1u << k;
        };
        store.ForEachData(mark);
        // What an id no table named answers.
        mark(SkillData{});
    }
    return firingKinds_[at];
}

void SkillManager::AddSatisfyEffectInfo(Match::Player& player, E_PLAYER_POSITION position,
                                        GameStateType state) {
    skillCondition.GetSkillDataByCondition(player, position, state, found_);
    for (const auto& [id, data] : found_) {
        // Null means the skill was running already, so only a newly fired one is cast to the other
        // client.
        if (!AddEffectInfo(player, *data)) continue;
        if (gameMgr->isNetworkGame())
            GameGlobal::Inst().FeatureCast(player.isHomeTeam, player.playerTID(), id);
    }
}

// Null when the same skill of the same card and side is already running, which keeps its effects
// from being added twice. The action value read here is what the skill lasts for. The returned
// pointer survives growth of the list, which holds unique_ptrs, but not the Refresh or RemoveSkill
// that erases the entry.
SkillEffectInfo* SkillManager::AddEffectInfo(Match::Player& player, const SkillData& data) {
    if (GetEffectInfo(player.isHomeTeam, player.playerTID(), data.TID)) return nullptr;
    auto info = std::make_unique<SkillEffectInfo>();
    info->Initialize(&player, data, GetEffectActiveValue(data.actionType()),
                     [gm = gameMgr](P runner, bool active) { gm->OnStealUI(runner, active); });
    effectInfos.push_back(std::move(info));
    ++firedCount_[player.isHomeTeam ? 1 : 0];
    return effectInfos.back().get();
}

// The side is part of the match, so the same card id on both teams stays two different owners.
SkillEffectInfo* SkillManager::GetEffectInfo(bool isHome, int playerTID, int skillTID) const {
    for (const auto& info : effectInfos)
        if (info->player && info->player->isHomeTeam == isHome && info->playerTID() == playerTID &&
            info->skillTID() == skillTID)
            return info.get();
    return nullptr;
}

// The value whose change ends a skill of this type, read once at firing and again at each Refresh.
// Swing gives 0 or 1, so a skill fired before the swing ends once isSwing reads true. Batter and
// InBat share the batter's card id and differ only in the admission that ends them. A missing
// pitcher, batter or game info counts as 0.
int SkillManager::GetEffectActiveValue(Skill::ActionType type) const {
    using A = Skill::ActionType;
    const PlayerManager* players = gameMgr->GetPlayerManager();
    const Match::GameInfo* info = gameMgr->GetGameInfo();
    switch (type) {
        case A::Throw: {
            const Match::Player* pitcher = players ? players->pitcher() : nullptr;
            return pitcher ? pitcher->pitchCount() : 0;
        }
        case A::Batter:
        case A::InBat: {
            const Match::Player* batter = players ? players->batter() : nullptr;
            return batter ? batter->playerTID() : 0;
        }
        case A::Inning:
            return info ? info->inning() : 0;
        case A::Swing:
            return info && info->isSwing ? 1 : 0;
        case A::Match:
            return static_cast<int>(gameMgr->GetGameState());
        default:
            return -1;
    }
}

// Shows each Enable skill once. An Effect skill moves on to Action, while a skill of another
// direction stays Enable, since that is the state OnEffectSkillCutScene looks for, and isShown
// keeps it from being shown again. During MatchInfo nothing is shown or marked, so those skills
// wait for a later call.
void SkillManager::OnEffectSkillFX() {
    if (!gameMgr || gameMgr->GetGameState() == GS::MatchInfo) return;
    std::vector<SkillInfo> shown;
    for (const auto& info : effectInfos) {
        if (info->skillState != Skill::State::Enable || !info->skillData) continue;
        const bool mine = IsOwnTeam(*info->player);
        if (info->directionType() == Skill::DirectionType::Effect) {
            shown.push_back(SkillCommonInfo(info->player, *info->skillData, mine));
            info->SetSKillState(Skill::State::Action);
        } else if (!info->isShown) {
            // Spawned once; it waits for its cut-scene without showing again.
            shown.push_back(SkillCutSceneInfo(info->player, *info->skillData, mine));
            info->isShown = true;
        }
    }
    // The records are handed out only after the walk over effectInfos, so a callee that changes
    // that list cannot upset the loop.
    GameEffect* effects = gameMgr->GetGameEffect();
    for (const SkillInfo& record : shown) {
        if (effects) effects->OnSkillEffect(record);
        gameMgr->OnSkillEffectUI(record);
    }
}

void SkillManager::OnForceFinish() {
    if (GameEffect* effects = gameMgr ? gameMgr->GetGameEffect() : nullptr) effects->OnForceFinish();
}

// Answers false and leaves info untouched when no cut-scene skill waits for this state. When
// several wait, each becomes Action and info holds the last one in firing order.
bool SkillManager::OnEffectSkillCutScene(GameStateType state, SkillCutSceneInfo& info) {
    bool picked = false;
    for (const auto& running : effectInfos) {
        if (running->directionType() != Skill::DirectionType::CutScene) continue;
        if (running->skillState != Skill::State::Enable || running->state() != state) continue;
        info = SkillCutSceneInfo(running->player, *running->skillData, IsOwnTeam(*running->player));
        running->SetSKillState(Skill::State::Action);
        picked = true;
    }
    return picked;
}

void SkillManager::Refresh(GameStateType state) {
    for (const auto& info : effectInfos) {
        if (info->skillState == Skill::State::Complete) continue;
        // The states' enum order counts as time here: a cut-scene skill still Enable in a state
        // after its own has missed its directing, and its effects are taken back. In its own state
        // it is still judged by the ordinary rules.
        const bool unpicked = info->directionType() == Skill::DirectionType::CutScene &&
                              info->skillState == Skill::State::Enable &&
                              static_cast<int>(state) > static_cast<int>(info->state());
        const bool inPlace =
            SkillCondition::CheckPlayerPosition(info->player->actorPosition(), info->skillPosition());
        if (unpicked)
            info->Cancel();
        else
            info->Refresh(state, GetEffectActiveValue(info->actionType()), inPlace);
    }
    // Finished entries go only after the loop, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(effectInfos, [](const auto& info) { return info->skillState == Skill::State::Complete; });
}

// False for a player without a card or level data.
bool SkillManager::OwnsSkill(const Match::Player& player, int skillTID) {
    const PlayerLevelData* level = player.playerBase ? player.playerBase->levelData() : nullptr;
    return level && std::find(level->skill.begin(), level->skill.end(), skillTID) != level->skill.end();
}

// Null means the skill may run; otherwise the text completes the log line of the caller.
const char* SkillManager::RefuseToRun(const Match::Player& player, const SkillData& data) const {
    if (!SkillCondition::CheckPlayerPosition(player.actorPosition(), data.position()))
        return "for a player out of a place of its kind";
    if (GetEffectInfo(player.isHomeTeam, player.playerTID(), data.TID)) return "that is running already";
    return nullptr;
}

// Null means accepted. Ownership is tested first, then whether the other client decides the
// skill's trigger state, then the place and duplicate checks shared with OnRestoreSkill.
const char* SkillManager::RefuseRecv(const Match::Player& player, int skillTID) const {
    // The client deciding a state fires the skills of both sides' players in it: this client's own
    // batter's skill of the pitch comes from the fielding client.
    if (!OwnsSkill(player, skillTID)) return "the card does not own at its level";
    const SkillData& data = SkillDataManager::Inst().GetData(skillTID);
    if (data.invokeState() == GS::None || !DecidesHere(data.invokeState(), false))
        return "the other client does not fire now";
    return RefuseToRun(player, data);
}

void SkillManager::OnEffectRecvSkill() {
    auto& received = GameGlobal::Inst().listFeatureRecv;
    if (!received) return;
    // The list is moved out and emptied before any entry is handled, so each received skill is
    // dealt with once.
    const std::vector<PlayerFeature> features = std::move(*received);
    received->clear();
    for (const PlayerFeature& feature : features) {
        const bool home = feature.teamType != 0;
        Match::Team* team = gameMgr->GetTeam(home);
        Match::Player* player = team ? team->FindPlayer(feature.playerID) : nullptr;
        if (!player) continue;
        if (const char* why = RefuseRecv(*player, feature.featureID)) {
            engine::Log::Warning("[Skill] received skill {0} of player {1} refused: {2}", feature.featureID,
                                 feature.playerID, why);
            continue;
        }
        // AddEffectInfo is called directly, not through AddSatisfyEffectInfo, so a received skill
        // is not cast back.
        AddEffectInfo(*player, SkillDataManager::Inst().GetData(feature.featureID));
    }
    OnEffectSkillFX();
}

// Rebuilds running skills with their effects applied. Who decides the state is not asked, as these
// fired earlier. Set to Action, they are passed over by OnEffectSkillFX and OnEffectSkillCutScene,
// and Refresh does not take them for unpicked cut-scenes. Their action value is read now, so they
// last from the present pitch, batter or inning.
void SkillManager::OnRestoreSkill(const std::vector<PlayerFeature>& running) {
    for (const PlayerFeature& feature : running) {
        Match::Team* team = gameMgr->GetTeam(feature.teamType != 0);
        Match::Player* player = team ? team->FindPlayer(feature.playerID) : nullptr;
        if (!player) continue;
        const SkillData& data = SkillDataManager::Inst().GetData(feature.featureID);
        const char* why = OwnsSkill(*player, feature.featureID) ? RefuseToRun(*player, data)
                                                                : "the card does not own at its level";
        if (why) {
            engine::Log::Warning("[Skill] running skill {0} of player {1} not restored: {2}",
                                 feature.featureID, feature.playerID, why);
            continue;
        }
        // It was shown when it fired, while this client was away.
        if (SkillEffectInfo* info = AddEffectInfo(*player, data)) info->SetSKillState(Skill::State::Action);
    }
}

void SkillManager::RemoveSkill(bool isHome, int playerTID, int skillTID) {
    SkillEffectInfo* info = GetEffectInfo(isHome, playerTID, skillTID);
    if (!info) {
        engine::Log::Error("[ERROR] Fail Skill Remove. Not Exist Skil");
        return;
    }
    // Cancel has to come before the erase: destroying the entry does not itself call Clear on its
    // effects.
    info->Cancel();
    std::erase_if(effectInfos, [info](const auto& running) { return running.get() == info; });
}
