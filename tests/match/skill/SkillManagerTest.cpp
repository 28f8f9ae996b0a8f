/*
 * Covers the life of a skill in the manager: which owned skills fire at a state, what their
 * conditions and effects do, and when they end. Tests write a skill into the shared store with
 * Define, put it on a card with Own, enter a state with OnEffectSkill and read effectInfos, the
 * list of running skills. Refresh is what ends skills, so tests change the match first and refresh
 * after. Conditions and durations are tables run as parameterised tests. The last part takes
 * skills sent by another client through a queue instead of firing them at a state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Random.h"
#include "match/characters/PlayerAttribute.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/situation/InningType.h"
#include "match/skill/SkillInfo.h"
#include "tables/GameGlobal.h"
#include "tests/match/skill/SkillFixture.h"

namespace {

using GS = GameStateType;
using P = E_PLAYER_POSITION;
using C = Skill::ConditionType;
using E = Skill::EffectType;
using A = Skill::ActionType;
using Pos = Skill::Position;

// The order of the two ids matters: the tests of firing order and of list positions count on
// kSkill being the smaller.
constexpr int kSkill = 9001;
constexpr int kOther = 9002;

// The names below are protected in the fixtures. They are made public because the tables' lambdas
// and the free helper functions are not members and could not reach them otherwise.
class SkillManagerTest : public SkillFixture {
  public:
    // What the cases' set-ups reach.
    using ShippedMatchFixture::away;
    using ShippedMatchFixture::gm;
    using ShippedMatchFixture::home;
    using ShippedMatchFixture::info;
    using SkillFixture::Place;
    using SkillFixture::Runner;
    Match::Player* pitcher() { return home().pitcher(); }
    // Looked up at each call, so it names another player once the batting order has moved on.
    Match::Player* batter() { return away().curBatter(); }
};

TEST_F(SkillManagerTest, ASkillFiresAtItsTriggerStateForAPlayerInAPlaceOfItsKindOnly) {
    Define(kSkill, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    Define(kOther, Pos::Batter, GS::Ready2Hit, A::Throw);
    // A mixed card: 0 for an empty place, a skill of the wrong kind, and the right one listed
    // twice. Of these four entries one may fire.
    Own(*pitcher(), {0, kOther, kSkill, kSkill});
    skills->OnEffectSkill(GS::BatterAdmission);
    EXPECT_EQ(Running(), 0) << "not its trigger state";
    skills->OnEffectSkill(GS::Ready2Hit);
    ASSERT_EQ(Running(), 1) << "the batter's skill stays with a pitcher, the id listed twice fires once";
    EXPECT_EQ(skills->effectInfos[0]->skillTID(), kSkill);
    EXPECT_EQ(skills->effectInfos[0]->skillState, Skill::State::Enable);
    // The count is kept by side, and true asks for the home side, the pitcher's.
    EXPECT_EQ(skills->firedCount(true), 1);
}

TEST_F(SkillManagerTest, SkillsThatHoldTogetherFireInTheirIdOrderNotTheCardsOrder) {
    Define(kSkill, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    Define(kOther, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    // The card lists 9002 before 9001, with a gap and a repeat. The running list must still be
    // 9001, then 9002.
    Own(*pitcher(), {kOther, 0, kSkill, kOther});
    skills->OnEffectSkill(GS::Ready2Hit);
    ASSERT_EQ(Running(), 2);
    EXPECT_EQ(skills->effectInfos[0]->skillTID(), kSkill);
    EXPECT_EQ(skills->effectInfos[1]->skillTID(), kOther);
}

TEST_F(SkillManagerTest, ARunningSkillDoesNotFireAgainUntilItHasEnded) {
    Define(kSkill, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    Own(*pitcher(), {kSkill});
    skills->OnEffectSkill(GS::Ready2Hit);
    // The second entry at the same state must not add the skill again while the first is in force.
    skills->OnEffectSkill(GS::Ready2Hit);
    EXPECT_EQ(Running(), 1);
    // A Throw skill lasts for its pitch. Counting a pitch makes it due, and the Refresh that
    // follows takes it out; without the count it would stay and block the next firing.
    pitcher()->IncPitchCount(1, pitcher()->playerAttribute->GetFirstPitchTID());
    skills->Refresh(GS::Ready2Hit);
    EXPECT_EQ(Running(), 0);
    skills->OnEffectSkill(GS::Ready2Hit);
    EXPECT_EQ(Running(), 1);
}

// A card given other skills, or a skill no table had named yet, is seen at the next entry.
TEST_F(SkillManagerTest, ACardsSkillsChangedBetweenEntriesAreSeenAtTheNext) {
    constexpr int kLate = 9077;
    Define(kOther, Pos::Batter, GS::Ready2Hit, A::Throw);
    // At this point kLate is on the card but has no record in the store, so neither of the two ids
    // can fire for a pitcher.
    Own(*pitcher(), {kOther, kLate});
    skills->OnEffectSkill(GS::Ready2Hit);
    EXPECT_EQ(Running(), 0) << "a batter's skill and an id no table named";
    Define(kLate, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    // The card has not changed since the last entry, only the store has. Anything remembered about
    // a card must therefore be renewed when a skill is defined.
    skills->OnEffectSkill(GS::Ready2Hit);
    ASSERT_EQ(Running(), 1) << "the id named since";
    EXPECT_EQ(skills->effectInfos[0]->skillTID(), kLate);
    Define(kSkill, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    Own(*pitcher(), {kSkill});
    skills->OnEffectSkill(GS::Ready2Hit);
    // No Refresh has run, so kLate is still in force although the card no longer lists it. The new
    // skill joins it at index 1.
    ASSERT_EQ(Running(), 2) << "the card's new skill";
    EXPECT_EQ(skills->effectInfos[1]->skillTID(), kSkill);
}

// The store's first skill for a kind of place at a state, named after an entry at that state
// found none for that kind, fires at the next.
TEST_F(SkillManagerTest, AKindOfPlaceGivenItsFirstSkillAtAStateIsLookedAtFromTheNextEntry) {
    // Puts a skill for another kind of place at this state, so the store knows the state but has
    // nothing there for a defender.
    Define(kOther, Pos::Batter, GS::ThrowWait, A::Throw);
    Own(*home().catcher(), {kSkill});
    skills->OnEffectSkill(GS::ThrowWait);
    EXPECT_EQ(Running(), 0) << "an id no table named";
    Define(kSkill, Pos::Defender, GS::ThrowWait, A::Throw);
    // The first entry found no defender skill at this state. That finding must not be kept once
    // one has been defined.
    skills->OnEffectSkill(GS::ThrowWait);
    ASSERT_EQ(Running(), 1);
    EXPECT_EQ(skills->effectInfos[0]->player, home().catcher());
}

TEST_F(SkillManagerTest, RunnersOnFirstAndSecondFireButNotTheRunnerOnThird) {
    Define(kSkill, Pos::Runner, GS::ThrowWait, A::Throw);
    // Slots 5 and 6 keep the runners apart from the man at bat. Both own the same skill, so their
    // base is all that can make the difference.
    for (P role : {P::ePP_RUNNER_1B, P::ePP_RUNNER_3B}) {
        Match::Player* runner = Runner(role, role == P::ePP_RUNNER_1B ? 5 : 6);
        Own(*runner, {kSkill});
    }
    skills->OnEffectSkill(GS::ThrowWait);
    ASSERT_EQ(Running(), 1);
    EXPECT_EQ(skills->effectInfos[0]->player, away().batters[5]);
}

// One condition row each, tested against the match as the case sets it up: (name, type, value,
// setup, holds).
struct ConditionCase {
    // Shown in the failure message through SCOPED_TRACE, as the test itself is named by index
    // alone.
    const char* name;
    C type;
    int value;
    // May be null, in which case the match is left as the fixture made it.
    std::function<void(SkillManagerTest&)> setup;
    bool holds;
};

// The parameter is an index into the table, so the cases can hold functions and still be run one
// by one.
class SkillConditionTest : public SkillManagerTest, public ::testing::WithParamInterface<int> {};

// Home first, then away: the home side scores in the bottom of an inning. The skill under test is
// the home pitcher's, so 2, 1 means that his side leads.
void Score(SkillManagerTest& t, int home, int away) {
    t.info().AddScore(home, InningType::Bottom);
    t.info().AddScore(away, InningType::Top);
}

// Stamina values are hundredths of a percent and their sign gives the direction: -3000 holds at 30
// % or less and fails at 31 %, while 3000 holds at 30 % or more and fails at 29 %. For the score,
// 0 asks for a tie, 2 holds two runs ahead but not one, and -1 holds one run behind but not in a
// tie. A type the manager does not know fails, so such a skill never fires by accident.
const ConditionCase kConditions[] = {
    {"probability 10000 always", C::PROBABILITY, 10000, nullptr, true},
    {"probability 0 never", C::PROBABILITY, 0, nullptr, false},
    {"stamina -3000 at 30 %", C::STAMINA, -3000,
     [](auto& t) { t.pitcher()->ApplyStamina(t.pitcher()->staminaMaxVal * 0.3f); }, true},
    {"stamina -3000 at 31 %", C::STAMINA, -3000,
     [](auto& t) { t.pitcher()->ApplyStamina(t.pitcher()->staminaMaxVal * 0.31f); }, false},
    {"stamina 3000 at 30 %", C::STAMINA, 3000,
     [](auto& t) { t.pitcher()->ApplyStamina(t.pitcher()->staminaMaxVal * 0.3f); }, true},
    {"stamina 3000 at 29 %", C::STAMINA, 3000,
     [](auto& t) { t.pitcher()->ApplyStamina(t.pitcher()->staminaMaxVal * 0.29f); }, false},
    {"score 0 tied", C::SCORE, 0, [](auto& t) { Score(t, 1, 1); }, true},
    {"score 0 ahead", C::SCORE, 0, [](auto& t) { Score(t, 2, 1); }, false},
    {"score 2 ahead by 2", C::SCORE, 2, [](auto& t) { Score(t, 3, 1); }, true},
    {"score 2 ahead by 1", C::SCORE, 2, [](auto& t) { Score(t, 2, 1); }, false},
    {"score -1 behind", C::SCORE, -1, [](auto& t) { Score(t, 0, 1); }, true},
    {"score -1 tied", C::SCORE, -1, nullptr, false},
    {"runner on first: none", C::RUNNER_1B, 1, nullptr, false},
    {"runner on first", C::RUNNER_1B, 1, [](auto& t) { t.Runner(P::ePP_RUNNER_1B, 5); }, true},
    {"no runner on second", C::RUNNER_2B, 0, [](auto& t) { t.Runner(P::ePP_RUNNER_1B, 5); }, true},
    {"bases not empty", C::IS_RUNNER, 1, [](auto& t) { t.Runner(P::ePP_RUNNER_3B, 5); }, true},
    {"bases empty", C::IS_RUNNER, 0, nullptr, true},
    {"runner in scoring position: first only", C::IS_2B_OVER_RUNNER, 1,
     [](auto& t) { t.Runner(P::ePP_RUNNER_1B, 5); }, false},
    {"two strikes", C::STRIKE_COUNT, 2, [](auto& t) { t.info().SetStrikeCount(2); }, true},
    {"three balls", C::BALL_COUNT, 3, [](auto& t) { t.info().SetBallCount(2); }, false},
    {"one out", C::OUT_COUNT, 1, [](auto& t) { t.info().SetOutCount(1); }, true},
    {"the pitch started", C::THROW, 0, [](auto& t) { t.info().isPitchStart = true; }, true},
    {"no swing", C::TOUCH_SWING, 0, nullptr, false},
    {"diving always", C::DIVING, 0, nullptr, true},
    {"no steal under way", C::STEAL, 0, nullptr, false},
    {"not changing at his station", C::CHANGE, 0, nullptr, true},
    {"changing at his station", C::CHANGE, 1, nullptr, false},
    {"unknown type", static_cast<C>(99), 1, nullptr, false},
};

TEST_P(SkillConditionTest, ARowHoldsAsItsTypeSays) {
    const ConditionCase& c = kConditions[GetParam()];
    SCOPED_TRACE(c.name);
    // A fixed seed makes a case that draws a number give the same result on every run.
    engine::Random::InitState(5);
    Define(kSkill, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    Condition(SkillDataManager::Inst().Edit(kSkill), c.type, c.value);
    // Runs before the state is entered, since the row is tested during that call. An empty
    // std::function must not be called, hence the check.
    if (c.setup) c.setup(*this);
    Own(*pitcher(), {kSkill});
    skills->OnEffectSkill(GS::Ready2Hit);
    EXPECT_EQ(Running(), c.holds ? 1 : 0);
}

// The range ends before the table's size, so a case added to the table is run without a change
// here.
INSTANTIATE_TEST_SUITE_P(Kinds, SkillConditionTest,
                         ::testing::Range(0, static_cast<int>(std::size(kConditions))));

TEST_F(SkillManagerTest, RowsAreTestedInTheirOrderAndTheFirstThatFailsStops) {
    Define(kSkill, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    SkillData& data = SkillDataManager::Inst().Edit(kSkill);
    // Tested first by order, the failing row keeps the probability row from drawing.
    Condition(data, C::PROBABILITY, 10000, 2);
    // Added second but with order 1, so it is tested before the probability row of order 2. Nobody
    // is out, so it fails.
    Condition(data, C::OUT_COUNT, 2, 1);
    Own(*pitcher(), {kSkill});
    // Notes the first number this seed gives and then seeds again. If the state entry drew a
    // number, the draw after it would be the second of the sequence and differ from the one noted.
    engine::Random::InitState(8);
    const int before = engine::Random::Range(0, 1000000);
    engine::Random::InitState(8);
    skills->OnEffectSkill(GS::Ready2Hit);
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(engine::Random::Range(0, 1000000), before);
    // The rows belong to the store and are shared by all owners of the skill, so testing them in
    // order must not sort them in place.
    EXPECT_EQ(data.conditionDatas[0].order, 2) << "the shared rows keep their file order";
}

TEST_F(SkillManagerTest, APitchStatEffectLastsForThePitchItFiredOn) {
    Define(kSkill, Pos::Pitcher, GS::Ready2Hit, A::Throw);
    Effect(SkillDataManager::Inst().Edit(kSkill), E::STAT_PLUS_ALL_CONTROL, 10);
    Own(*pitcher(), {kSkill});
    PlayerBase& card = *pitcher()->playerBase;
    const int pitch = pitcher()->playerAttribute->GetFirstPitchTID();
    // Read before the skill fires, as the value that must come back when it ends.
    const int control = card.GetPitchStat(pitch, PitchStatType::Control);
    skills->OnEffectSkill(GS::Ready2Hit);
    EXPECT_EQ(card.GetPitchStat(pitch, PitchStatType::Control), control + 10);
    // A new state alone does not end the effect. No pitch has been counted yet, so the 10 points
    // stay.
    skills->Refresh(GS::ThrowWait);
    EXPECT_EQ(card.GetPitchStat(pitch, PitchStatType::Control), control + 10) << "the same pitch";
    // The count has to change before the Refresh, which compares it with the pitch the skill fired
    // on.
    pitcher()->IncPitchCount(1, pitch);
    skills->Refresh(GS::ThrowEnd);
    EXPECT_EQ(card.GetPitchStat(pitch, PitchStatType::Control), control);
    EXPECT_EQ(Running(), 0);
}

// (name, position, state, action, effect, what ends it, the stat read back)
struct DurationCase {
    const char* name;
    Pos position;
    A action;
    E effect;
    // Makes the match move past the skill's span. Null means that nothing needs to happen: the
    // next Refresh already ends it.
    std::function<void(SkillManagerTest&)> end;
    // Must keep reading the same player after end has run, even if another one has come to bat.
    std::function<int(SkillManagerTest&)> stat;
};

// Any position other than pitcher and defender gives the current batter, so a runner's case would
// need a branch of its own.
Match::Player* Owner(SkillManagerTest& t, Pos position) {
    return position == Pos::Pitcher    ? t.home().pitcher()
           : position == Pos::Defender ? t.home().catcher()
                                       : t.away().curBatter();
}

// The batter cases read batters[0] rather than the current batter, because the first of them moves
// the batting order and would otherwise read the next man's card.
const DurationCase kDurations[] = {
    {"a batter's power while he bats", Pos::Batter, A::Batter, E::STAT_PLUS_POWER,
     [](auto& t) {
         t.away().IncBattingOrder();
         // The next man has no actor yet when the order moves on, so he is placed as the batter
         // before the Refresh looks at who is batting.
         t.Place(t.away().curBatter(), P::ePP_BATTER);
     },
     [](auto& t) { return t.away().batters[0]->playerBase->GetStat(PlayerDetailStat::B_Power); }},
    {"a fielder's stability for the inning", Pos::Defender, A::Inning, E::STAT_PLUS_DEFENSE_STABLITY,
     [](auto& t) { t.info().SetInning(2); },
     [](auto& t) { return t.home().catcher()->playerBase->GetStat(PlayerDetailStat::D_STABILITY); }},
    {"a batter's swing stamina until he swings", Pos::Batter, A::Swing, E::STAT_PLUS_PHYSICAL_SWING,
     [](auto& t) { t.info().isSwing = true; },
     [](auto& t) { return t.away().batters[0]->playerBase->GetStat(StaminaType::B_StaminaSwing); }},
    {"a pitcher's crisis command for the match state", Pos::Pitcher, A::Match, E::STAT_PLUS_MENTAL_DANGEROUS,
     nullptr,
     [](auto& t) { return t.home().pitcher()->playerBase->GetStat(PlayerDetailStat::P_Command_Crisis); }},
};

class SkillDurationTest : public SkillManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(SkillDurationTest, AnEffectAddsItsValueForExactlyItsActionValue) {
    const DurationCase& c = kDurations[GetParam()];
    SCOPED_TRACE(c.name);
    // Large enough to show through the stat limits.
    Define(kSkill, c.position, GS::Ready2Hit, c.action);
    Effect(SkillDataManager::Inst().Edit(kSkill), c.effect, 7);
    Own(*Owner(*this, c.position), {kSkill});
    // Taken after the card has its skill but before it fires, so the difference is the effect's
    // own 7 points.
    const int before = c.stat(*this);
    skills->OnEffectSkill(GS::Ready2Hit);
    EXPECT_EQ(c.stat(*this), before + 7);
    // With an end to wait for, a first Refresh must leave the value raised. A Match skill has none
    // and is over at its first Refresh, so this part is left out for it.
    if (c.end) {
        skills->Refresh(GS::ThrowWait);
        EXPECT_EQ(c.stat(*this), before + 7) << "still in force";
        c.end(*this);
    }
    skills->Refresh(GS::ThrowStart);
    // Back to exactly the earlier value: the 7 points are taken off once, not left on and not
    // taken twice.
    EXPECT_EQ(c.stat(*this), before);
    EXPECT_EQ(Running(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SkillDurationTest,
                         ::testing::Range(0, static_cast<int>(std::size(kDurations))));

TEST_F(SkillManagerTest, ThrowAndBatterSkillsEndAtAPitchersAdmissionSwingSkillsAtABattersAdmission) {
    Define(kSkill, Pos::Batter, GS::Ready2Hit, A::Swing);
    Own(*batter(), {kSkill});
    skills->OnEffectSkill(GS::Ready2Hit);
    // Nobody has swung, so a pitcher's admission leaves the swing skill running. The batter's
    // admission ends it even without a swing.
    skills->Refresh(GS::PitcherAdmission);
    EXPECT_EQ(Running(), 1);
    skills->Refresh(GS::BatterAdmission);
    EXPECT_EQ(Running(), 0);
}

TEST_F(SkillManagerTest, AStealSkillSendsItsRunnerOff) {
    Define(kSkill, Pos::Runner, GS::ThrowWait, A::Throw);
    // A steal changes no stat. Its result is seen in the match's steal flags, where the runner on
    // first sets the one for first to second and leaves the next base's alone.
    Effect(SkillDataManager::Inst().Edit(kSkill), E::STEAL, 1);
    Own(*Runner(P::ePP_RUNNER_1B, 5), {kSkill});
    skills->OnEffectSkill(GS::ThrowWait);
    EXPECT_TRUE(gm->gameAct->steal.isSteal1Bto2B);
    EXPECT_FALSE(gm->gameAct->steal.isSteal2Bto3B);
}

TEST_F(SkillManagerTest, AnEffectSkillIsShownOnceAndACutSceneSkillSpawnsOnceUntilItIsPicked) {
    std::vector<SkillInfo> shown;
    // Copies each record as it is shown, so the later checks see it as it was at that moment.
    gm->gameInterface->uiDelegaters.AttachDelegate("OnSkillEffectUI", this, [&](const auto& args) {
        shown.push_back(std::any_cast<SkillInfo>(args[0]));
    });
    // Define returns the stored record, so the kind can be changed from effect to cut-scene in the
    // same statement.
    Define(kSkill, Pos::Pitcher, GS::ThrowDirecting, A::Throw).listData.directionType =
        Skill::DirectionType::CutScene;
    Define(kOther, Pos::Pitcher, GS::ThrowDirecting, A::Throw);
    Own(*pitcher(), {kSkill, kOther});
    skills->OnEffectSkill(GS::ThrowDirecting);
    skills->OnEffectSkillFX();
    // A repeated call must add nothing: two skills shown once each leave two records, not four.
    skills->OnEffectSkillFX();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].directionType, Skill::DirectionType::CutScene);
    EXPECT_EQ(shown[1].directionType, Skill::DirectionType::Effect);
    EXPECT_EQ(shown[0].key(), SkillInfo::MakeKey(pitcher()->playerTID(), true));
    // The effect skill, second by id, is in action once shown. The cut-scene skill at index 0
    // still waits to be picked, which the calls below do.
    EXPECT_EQ(skills->effectInfos[1]->skillState, Skill::State::Action);

    SkillCutSceneInfo picked;
    // Asking for another state finds nothing and must leave the waiting skill as it is, or the
    // next call would fail.
    EXPECT_FALSE(skills->OnEffectSkillCutScene(GS::HitDirecting, picked));
    ASSERT_TRUE(skills->OnEffectSkillCutScene(GS::ThrowDirecting, picked));
    EXPECT_EQ(picked.player, pitcher());
    EXPECT_EQ(skills->effectInfos[0]->skillState, Skill::State::Action);
    // Picking moved the skill from Enable to Action, so it is no longer waiting even though it
    // still runs.
    EXPECT_FALSE(skills->OnEffectSkillCutScene(GS::ThrowDirecting, picked)) << "played once";
}

TEST_F(SkillManagerTest, ACutSceneSkillNeverPickedExpiresOnceItsTriggerStateIsPast) {
    Define(kSkill, Pos::Pitcher, GS::ThrowDirecting, A::Throw).listData.directionType =
        Skill::DirectionType::CutScene;
    Own(*pitcher(), {kSkill});
    // The computer pitches: the skill fires when the pitch is chosen, and no throw directing comes.
    skills->OnEffectSkill(GS::ThrowDirecting);
    // The waiting cut-scene outlives these two states, since it could still be picked; the refresh
    // at Throw is the one that drops it. No pitch is counted here, so the pitch count is not what
    // ends it.
    skills->Refresh(GS::ThrowWait);
    skills->Refresh(GS::ThrowStart);
    EXPECT_EQ(Running(), 1);
    skills->Refresh(GS::Throw);
    EXPECT_EQ(Running(), 0);
}

class ReceivedSkillTest : public SkillManagerTest {
  protected:
    void SetUp() override {
        // The base set-up makes the home side the computer's, so the control type has to be
        // changed after it.
        SkillManagerTest::SetUp();
        // The other client plays the home side and decides the states while it fields.
        home().controlType = ControlType::Server;
        GameGlobal::Inst().Initialize();
        Define(kSkill, Pos::Pitcher, GS::Ready2Hit, A::Throw);
        Effect(SkillDataManager::Inst().Edit(kSkill), E::STAT_PLUS_MENTAL_NORMAL, 5);
    }
    // Only queues the message, with the side sent as a byte, 1 for home. Nothing fires until
    // OnEffectRecvSkill reads the queue.
    void Receive(bool home, int playerTID, int skillTID) {
        GameGlobal::Inst().FeatureRecv({static_cast<std::uint8_t>(home ? 1 : 0), playerTID, skillTID});
    }
};

TEST_F(ReceivedSkillTest, ASkillTheCardDoesNotOwnIsRefused) {
    engine::LogCapture log;
    Receive(true, pitcher()->playerTID(), kSkill);
    skills->OnEffectRecvSkill();
    EXPECT_EQ(Running(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not own"));
    // A refused entry is taken off the queue as well, so it is not tried again on the next call.
    EXPECT_TRUE(GameGlobal::Inst().listFeatureRecv->empty());
}

// The other client decides the pitch and fires the skills of both sides in it, this client's own
// batter's among them, which fires nowhere else.
TEST_F(ReceivedSkillTest, AnOwnedSkillIsTakenOnceForEitherSide) {
    engine::LogCapture log;
    Own(*pitcher(), {kSkill});
    Define(kOther, Pos::Batter, GS::Ready2Hit, A::Throw);
    Own(*batter(), {kOther});
    Receive(true, pitcher()->playerTID(), kSkill);
    // The same message twice: by the time the second is read the first has made the skill run, so
    // it is refused as running already.
    Receive(true, pitcher()->playerTID(), kSkill);
    Receive(false, batter()->playerTID(), kOther);
    skills->OnEffectRecvSkill();
    ASSERT_EQ(Running(), 2);
    EXPECT_EQ(skills->effectInfos[0]->player, pitcher());
    // The refusal in between does not stop the reading of the queue: the batter's skill behind it
    // is still taken.
    EXPECT_EQ(skills->effectInfos[1]->player, batter());
    EXPECT_TRUE(log.Contains("running already"));
    EXPECT_EQ(log.Count("refused"), 1) << "only the pitcher's second is refused";
}

TEST_F(ReceivedSkillTest, ASkillOfAStateThisClientDecidesIsRefused) {
    engine::LogCapture log;
    Define(kOther, Pos::Pitcher, GS::ThrowDirecting, A::Throw);
    // The card owns the skill, so a missing owner cannot be the reason for the refusal.
    Own(*pitcher(), {kOther});
    // Turns the home side back from the other client to the computer, which is the one thing that
    // makes this message unacceptable.
    home().controlType = ControlType::AI;
    Receive(true, pitcher()->playerTID(), kOther);
    skills->OnEffectRecvSkill();
    EXPECT_EQ(Running(), 0) << "the computer's pitcher is this client's to decide";
}

TEST_F(SkillManagerTest, RemovingASkillThatIsNotRunningOnlyLogs) {
    engine::LogCapture log;
    // No skill has fired, so there is nothing to take out. The call must return normally and leave
    // an error in the log.
    skills->RemoveSkill(true, pitcher()->playerTID(), kSkill);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ERROR] Fail Skill Remove. Not Exist Skil"));
}

TEST_F(SkillManagerTest, AnUnknownSkillIdIsAnEmptyRecordThatNeverFires) {
    // Asking for an id the tables do not have still gives a record. It carries the id but the
    // state None, which is why no state entry below can fire it.
    const SkillData& data = SkillDataManager::Inst().GetData(123456);
    EXPECT_EQ(data.TID, 123456);
    EXPECT_EQ(data.invokeState(), GS::None);
    Own(*pitcher(), {123456});
    for (GS state : {GS::PitcherAdmission, GS::Ready2Hit, GS::ThrowWait}) skills->OnEffectSkill(state);
    EXPECT_EQ(Running(), 0);
}

}  // namespace
