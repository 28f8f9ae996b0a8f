/*
 * Picks out the skills of a player that fire at a given game state. The ids on his card are
 * narrowed by trigger state and by the kind of place he stands in, and what is left has its
 * condition rows sorted and tested one by one against the live match. The tests change nothing in
 * this class and keep no result, so an answer holds only for the moment it was asked. PROBABILITY
 * rows draw a random number at each test, so two calls in the same situation can differ.
 */
#include "match/skill/SkillCondition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/Random.h"
#include "foundation/SmallStableSort.h"
#include "match/characters/IGameManager.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/situation/GameInfo.h"
#include "match/skill/SkillDataManager.h"
#include "model/PlayerBase.h"
#include "tables/PlayerLevelData.h"
#include "tables/PlayerTypes.h"

namespace {

using P = E_PLAYER_POSITION;
using C = Skill::ConditionType;

// Only values above 0 mean "is"; 0 and negative values both mean "is not".
bool Is(int value) { return value > 0; }
// "is" holds when the fact holds, "is not" when it does not.
bool Matches(int value, bool fact) { return Is(value) == fact; }

}  // namespace

// The range checks lean on the order of the enum: a value put between ePP_C and ePP_RF becomes a
// defender, one between the first and third base runners a runner. What fits no case answers None.
Skill::Position SkillCondition::ConvertPlayerPosition(E_PLAYER_POSITION position) {
    const int value = static_cast<int>(position);
    if (position == P::ePP_P) return Skill::Position::Pitcher;
    if (value >= static_cast<int>(P::ePP_C) && value <= static_cast<int>(P::ePP_RF))
        return Skill::Position::Defender;
    if (position == P::ePP_BATTER) return Skill::Position::Batter;
    if (value >= static_cast<int>(P::ePP_RUNNER_1B) && value <= static_cast<int>(P::ePP_RUNNER_3B))
        return Skill::Position::Runner;
    return Skill::Position::None;
}

void SkillCondition::GetSkillDataByCondition(const Match::Player& player, E_PLAYER_POSITION pos,
                                             GameStateType state,
                                             std::vector<std::pair<int, const SkillData*>>& out) const {
    // Emptied before the card is looked at, so a player without a card leaves an empty list and
    // not the result of the last call.
    out.clear();
    const PlayerLevelData* level = player.playerBase ? player.playerBase->levelData() : nullptr;
    if (!level) return;
    const Skill::Position kind = ConvertPlayerPosition(pos);
    const SkillDataManager& store = SkillDataManager::Inst();
    for (int id : level->skill) {
        if (id <= 0) continue;
        // A player holds a skill or two at a time: a walk finds the place for the id.
        auto at = out.begin();
        while (at != out.end() && at->first < id) ++at;
        // The list stays sorted as it grows. For the ids 30, 0, 12, 30, all of them holding, 30
        // goes in, 0 is skipped, 12 is put before 30, and the second 30 meets the first and is
        // dropped.
        if (at != out.end() && at->first == id) continue;
        const SkillData& data = store.GetData(id);
        // State and place come before the conditions, so a skill meant for another moment never
        // draws a random number.
        if (data.invokeState() != state || data.position() != kind) continue;
        // The pointer leads into the shared store, whose map does not move its records; it stays
        // good until the store is emptied.
        if (IsSatisfyCondition(player, data.conditionDatas)) out.emplace(at, id, &data);
    }
}

bool SkillCondition::IsSatisfyCondition(const Match::Player& player,
                                        const std::vector<SkillConditionData>& rows) const {
    // The shared table rows stay in file order; the test order is the rows' own. A skill has a
    // few rows, ordered on the stack: a match asks this hundreds of times.
    constexpr std::size_t kInlineRows = 8;
    // Up to 8 rows use the array, of which just the first rows.size() entries are filled and read.
    // With 9 rows the vector holds 9 pointers and the span covers that instead. With no rows the
    // span is empty and all_of answers true.
    std::array<const SkillConditionData*, kInlineRows> inlineRows;
    std::vector<const SkillConditionData*> moreRows(rows.size() > kInlineRows ? rows.size() : 0);
    const std::span<const SkillConditionData*> sorted =
        moreRows.empty() ? std::span(inlineRows.data(), rows.size()) : std::span(moreRows);
    std::transform(rows.begin(), rows.end(), sorted.begin(),
                   [](const SkillConditionData& row) { return &row; });
    // The order decides how many rows get tested. A PROBABILITY row behind a failing one draws
    // nothing, so reordering rows also shifts the random numbers drawn later.
    SmallStableSort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->order < b->order; });
    return std::all_of(sorted.begin(), sorted.end(),
                       [&](auto* row) { return IsSatisfy_Condition(*row, player); });
}

bool SkillCondition::IsPitcher(const Match::Player& player) const {
    return player.actorPosition() == P::ePP_P;
}

bool SkillCondition::IsSatisfy_Runner(E_PLAYER_POSITION base, int value) const {
    const PlayerManager* players = gameMgr ? gameMgr->GetPlayerManager() : nullptr;
    // Without a player manager the base counts as empty, so an "is not" row holds.
    return Matches(value, players && players->GetPlayer(base));
}

bool SkillCondition::IsSatisfy_Score(const Match::Player& player, int value) const {
    const Match::GameInfo* info = gameMgr ? gameMgr->GetGameInfo() : nullptr;
    if (!info) return false;
    const int home = info->homeScore(), away = info->awayScore();
    // The lead as the owner's team sees it. At home 3, away 5, a home player has d = -2: a value
    // of -1 holds (behind by at least one), -3 fails, and 0 asks for a tie.
    const int d = player.isHomeTeam ? home - away : away - home;
    if (value == 0) return d == 0;
    return value > 0 ? d >= value : d <= value;
}

bool SkillCondition::IsSatisfy_Stamina(const Match::Player& player, int value) {
    // Rounded to a whole percent first, then scaled by 100: a rate of 0.456 gives 46 and then
    // 4600. A value of 4600 holds from there upwards, and a negative one is an upper limit, so
    // -3000 holds at 3000 or less.
    const int s = static_cast<int>(std::lround(player.staminaRate() * 100.0f)) * 100;
    return value >= 0 ? s >= value : s <= -value;
}

bool SkillCondition::IsSatisfy_GaugeControl(const Match::Player& player, int value) const {
    // The manager is used unchecked here, as in IsSatisfy_Change and OwnerArea:
    // IsSatisfy_Condition has already turned away a missing manager or game info. A new caller
    // must do the same.
    Match::GameInfo* info = gameMgr->GetGameInfo();
    return (IsPitcher(player) ? info->pitchingResult() : info->battingResult()) <= value;
}

bool SkillCondition::IsSatisfy_Change(const Match::Player& player, int value) const {
    // A pitcher by place or by lineup belongs on the mound, anyone else at the plate. Away from
    // that spot he does not count as changed in, so only "is not" holds, whatever the game state.
    const P station = IsPitcher(player) || player.isLineupPitcher() ? P::ePP_P : P::ePP_BATTER;
    if (player.actorPosition() != station) return !Is(value);
    return Matches(value, gameMgr->GetGameState() == GameStateType::ChangePlayer);
}

int SkillCondition::OwnerArea(const Match::Player& player) const {
    Match::GameInfo* info = gameMgr->GetGameInfo();
    return static_cast<int>(IsPitcher(player) ? info->pitchDirection() : info->enum_SwingDirection());
}

bool SkillCondition::IsBatterSideArea(const Match::Player& player, int area) const {
    const bool pitcher = IsPitcher(player);
    const Match::Player* hitter =
        pitcher && gameMgr->GetPlayerManager() ? gameMgr->GetPlayerManager()->batter() : &player;
    // With no current batter the hitter counts as right-handed.
    const bool left = hitter && hitter->isLeftHand;
    // Areas 1 and 3 (indices 0 and 2) are the left half; which half is the batter's depends on
    // his hand and on whose view it is.
    const bool leftHalf = area == 0 || area == 2;
    const bool rightHalf = area == 1 || area == 3;
    // Area 0 is in the left half, so it is on the batter's side for a right-handed batter who owns
    // the skill and for a pitcher facing a left-handed one. For the other two pairings the right
    // half is the batter's.
    return pitcher != left ? rightHalf : leftHalf;
}

bool SkillCondition::IsSatisfy_Condition(const SkillConditionData& row, const Match::Player& player) const {
    Match::GameInfo* info = gameMgr ? gameMgr->GetGameInfo() : nullptr;
    // Without game info even the "is not" rows fail.
    if (!info) return false;
    const int v = row.value;
    switch (row.conditionType) {
        case C::RUNNER_1B:
            return IsSatisfy_Runner(P::ePP_RUNNER_1B, v);
        case C::RUNNER_2B:
            return IsSatisfy_Runner(P::ePP_RUNNER_2B, v);
        case C::RUNNER_3B:
            return IsSatisfy_Runner(P::ePP_RUNNER_3B, v);
        case C::IS_RUNNER: {
            const PlayerManager* players = gameMgr->GetPlayerManager();
            const bool any =
                players && (players->GetPlayer(P::ePP_RUNNER_1B) || players->GetPlayer(P::ePP_RUNNER_2B) ||
                            players->GetPlayer(P::ePP_RUNNER_3B));
            return Matches(v, any);
        }
        case C::IS_2B_OVER_RUNNER: {
            const PlayerManager* players = gameMgr->GetPlayerManager();
            const bool any =
                players && (players->GetPlayer(P::ePP_RUNNER_2B) || players->GetPlayer(P::ePP_RUNNER_3B));
            return Matches(v, any);
        }
        case C::PLAYER: {
            const Match::Team* own = gameMgr->GetTeam(player.isHomeTeam);
            return own && own->FindPlayer(v);
        }
        case C::SCORE:
            return IsSatisfy_Score(player, v);
        case C::STAMINA:
            return IsSatisfy_Stamina(player, v);
        case C::IS_STRIKE:
            // "Is not" asks for a ball, not for anything but a strike, so any other result fails
            // both forms.
            return info->hitResult() == (Is(v) ? HitResult::Strike : HitResult::Ball);
        case C::IS_FASTBALL: {
            const Match::Player* thrower =
                gameMgr->GetPlayerManager() ? gameMgr->GetPlayerManager()->pitcher() : nullptr;
            const auto* prediction = info->predictionData();
            // Without a pitcher or a predicted pitch both forms fail, unlike the runner rows,
            // where a missing player satisfies "is not".
            return thrower && prediction &&
                   Matches(v, MatchUtility::IsFastBall(thrower, prediction->pitchTID));
        }
        case C::IS_MISSBALL:
            // As with IS_STRIKE, the two forms name two set values: a careless pitch type other
            // than these fails both.
            return info->pitchInfo.carelessPitch ==
                   (Is(v) ? CarelessPitchType::WildPitch : CarelessPitchType::CenterPitch);
        // This row and the next three ignore the value, so a 0 does not turn them into "is not".
        case C::TOUCH_SWING:
            return info->isSwing;
        case C::THROW:
            return info->isPitchStart;
        case C::DIVING:
            return true;
        case C::STEAL:
            return info->isStealState();
        case C::PROBABILITY:
            // The value counts in ten-thousandths: 2500 holds about one time in four, and 0 or
            // less never does, as the draw starts at 1.
            return engine::Random::Range(1, 10001) <= v;
        case C::IS_THIN_BODY:
        case C::IS_NORMAL_BODY:
        case C::IS_MUSCLE_BODY:
        case C::IS_HEAVY_BODY: {
            const PlayerBodyType body = row.conditionType == C::IS_THIN_BODY     ? PlayerBodyType::thin
                                        : row.conditionType == C::IS_NORMAL_BODY ? PlayerBodyType::normal
                                        : row.conditionType == C::IS_MUSCLE_BODY ? PlayerBodyType::buff
                                                                                 : PlayerBodyType::fat;
            // A player without a card has none of the body types, so "is not" holds for him.
            return Matches(v, player.playerBase && player.playerBase->bodyType() == static_cast<int>(body));
        }
        case C::IS_GAUGE_CONTROL:
            return IsSatisfy_GaugeControl(player, v);
        case C::IS_PREDICT:
            return Matches(v, info->enum_SwingDirection() == info->pitchDirection());
        case C::CHANGE:
            return IsSatisfy_Change(player, v);
        case C::WAY_UP: {
            const int area = OwnerArea(player);
            // Areas 0 and 1 are the upper half, 2 and 3 the lower. Area 4, for none, satisfies
            // neither, and the value is not read.
            return area == 0 || area == 1;
        }
        case C::WAY_DOWN: {
            const int area = OwnerArea(player);
            return area == 2 || area == 3;
        }
        case C::WAY_BATTER:
        case C::WAY_OUT: {
            const int area = OwnerArea(player);
            // Without this check area 4 would count as not on the batter's side, and a WAY_OUT row
            // with value 1 would hold with no area at all.
            if (area < 0 || area > 3) return !Is(v);
            const bool batterSide = IsBatterSideArea(player, area);
            return Matches(v, row.conditionType == C::WAY_BATTER ? batterSide : !batterSide);
        }
        case C::PUSH_BATTING:
            return Matches(v, !info->isPullBatting());
        case C::PULL_BATTING:
            return info->isPullBatting();
        case C::BATTER_COUNT:
            return !IsPitcher(player) && player.batterIdx() == v;
        case C::STRIKE_COUNT:
            // The counts are compared for equality: a value of 2 fails at one strike.
            return info->strikeCount == v;
        case C::BALL_COUNT:
            return info->ballCount == v;
        case C::OUT_COUNT:
            return info->outCount == v;
        default:
            return false;
    }
}
