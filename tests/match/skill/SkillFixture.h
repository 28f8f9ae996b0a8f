#pragma once
#include <map>
#include <vector>

#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillManager.h"
#include "model/PlayerBase.h"
#include "tables/PlayerDataManager.h"
#include "tests/match/core/ShippedMatchFixture.h"

// The shipped match in its first half inning, the user's away side batting against the computer,
// with the fielders, the batter and any runners made as the simulation's actors. Skills of the
// fixture's own ids (9000 on) are written into the skill store, and the cards of the players a
// test names get them at their level; both are taken back afterwards.
class SkillFixture : public ShippedMatchFixture {
  protected:
    void SetUp() override {
        ShippedMatchFixture::SetUp();
        home().controlType = ControlType::AI;
        info().mainClient = true;
        Place(home().pitcher(), E_PLAYER_POSITION::ePP_P);
        Place(home().catcher(), E_PLAYER_POSITION::ePP_C);
        Place(away().curBatter(), E_PLAYER_POSITION::ePP_BATTER);
        skills = gm->skillMgr.get();
    }
    void TearDown() override {
        gm->skillMgr.reset();
        for (auto& [level, saved] : savedSkills) level->skill = saved;
        ShippedMatchFixture::TearDown();
    }
    static void TearDownTestSuite() {
        SkillDataManager::Inst().Destroy();
        ShippedMatchFixture::TearDownTestSuite();
    }

    // A skill of the fixture: an effect skill with no conditions and no effect rows.
    SkillData& Define(int id, Skill::Position position, GameStateType state, Skill::ActionType action) {
        SkillData& data = SkillDataManager::Inst().Edit(id);
        data = SkillData{};
        data.TID = id;
        data.listData.TID = id;
        data.listData.directionType = Skill::DirectionType::Effect;
        data.listData.position = position;
        data.listData.invokeType = state;
        data.listData.actionType = action;
        return data;
    }
    static void Condition(SkillData& data, Skill::ConditionType type, int value, int order = 0) {
        data.conditionDatas.push_back({data.TID, order, type, value, 0});
    }
    static void Effect(SkillData& data, Skill::EffectType type, int value) {
        data.effectDatas.push_back({data.TID, type, value, 0});
    }
    // The player's card owns the skills at its level, in this order.
    void Own(const Match::Player& player, std::vector<int> ids) {
        PlayerLevelData& level =
            PlayerDataManager::Inst().AddLevelData(player.playerTID(), player.playerBase->level);
        if (!savedSkills.contains(&level)) savedSkills[&level] = level.skill;
        level.skill = std::move(ids);
    }
    // The player as the simulation's actor in role.
    static Match::Player* Place(Match::Player* player, E_PLAYER_POSITION role) {
        Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
            player->isHomeTeam, player->playerTID(), nullptr, role, false, PlayerPitcherHand::R_Over, nullptr,
            0, 0, player->playerTID());
        Zelt::Mechanism::Instance::SetupAI(actor);
        player->actor = actor;
        return player;
    }
    // The batter of slot as the simulation's runner in role.
    Match::Player* Runner(E_PLAYER_POSITION role, int slot) {
        return Place(away().batters[static_cast<size_t>(slot)], role);
    }
    int Running() const { return static_cast<int>(skills->effectInfos.size()); }

    SkillManager* skills = nullptr;
    std::map<PlayerLevelData*, std::vector<int>> savedSkills;
};
