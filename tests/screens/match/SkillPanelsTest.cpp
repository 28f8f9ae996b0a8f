/*
 * Tests how skills show in a running match and how a user's pitch sets them off. The first fixture
 * builds the title card and the banner under its own canvas and feeds them skill records, one of
 * which it writes into the shared skill table; it also plays on until effects appear on the
 * players. The second gives the home side to the user, equips its pitcher with a made-up throw
 * skill and throws through the pitching panel by pointer input. Both write to tables that outlive
 * a test, so each TearDown puts its entries back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/skill/GameEffect.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillEffectFX.h"
#include "match/skill/SkillManager.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/match/FieldingComponentTypes.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/PitcherSelectUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/SkillComponentTypes.h"
#include "screens/match/SkillCutSceneUI.h"
#include "screens/match/SkillEffectItemUI.h"
#include "tables/PlayerDataManager.h"
#include "tests/screens/match/DrawnMatchSuite.h"
#include "tests/support/PanelModuleUI.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/ColorRegister.h"
#include "ui/JoystickUI.h"
#include "ui/MatchView.h"
#include "ui/UIBaseMake.h"
#include "ui/UIComponentTypes.h"

namespace {

using S = GameStateType;

// The shipped cut-scene skill and an effect skill of two lines.
constexpr int kCutScene = 5101;
// This id is filled in by SetUp and blanked by TearDown; tests may edit it in between.
constexpr int kEffect = 9301;

// The skills' panels over a match entered through the match scene.
class SkillPanelsTest : public DrawnMatchSuite {
  protected:
    void SetUp() override {
        engine::LogCapture quiet;
        DrawnMatchSuite::SetUp();
        SkillComponentTypes::Register();
        ASSERT_TRUE(StartMatch(3));
        canvas = engine::GameObject::Create("Canvas");
        // Panels made by Make hang under this canvas, whose MatchView carries the running match's
        // manager.
        canvas->AddComponent<MatchView>()->gameMgr = match.gameMgr();
        SkillData& data = SkillDataManager::Inst().Edit(kEffect);
        // Starts as a copy of skill 5011, so whatever is not overwritten below, such as the name
        // the banner tests expect, comes from there.
        data = SkillDataManager::Inst().GetData(5011);
        data.TID = kEffect;
        data.listData.fxType = Skill::FXType::Debuff;
        // Two lines in this order: the banner test expects text 941001 first and 941011 second.
        data.effectDatas = {{kEffect, Skill::EffectType::STAT_PLUS_POWER, 5, 941001},
                            {kEffect, Skill::EffectType::STAT_PLUS_SPEED, 5, 941011}};
    }
    void TearDown() override {
        engine::LogCapture quiet;
        // The table is shared between tests, so the made-up entry goes back to an empty record.
        SkillDataManager::Inst().Edit(kEffect) = SkillData{};
        if (engine::GameObject* go = canvas.get()) engine::GameObject::Destroy(go);
        // The suite's world outlives a test: what one turns on is off again for the next.
        engine::Screen::SetFramesDrawn(false);
        DrawnMatchSuite::TearDown();
    }
    template <typename T>
    T* Make(const char* name) {
        return UIBase::MakeUI<T>(canvas->transform(), UIResc("GamePlay", name), true);
    }
    // The match clock's seconds: a long frame of a wait stands for several short ones.
    void Pass(float seconds) {
        // At 0.02 s a frame, 0.4 s is 20 frames and 1.3 s is 65. The small subtraction keeps a
        // float quotient just above a whole number from being rounded up to one frame more.
        const int end = match.frames + static_cast<int>(std::ceil(seconds / 0.02f - 1e-3f));
        // Compares the frame count and not the number of calls, since one Step may add several
        // frames. It also ends when Step returns false.
        while (match.frames < end && match.Step(end)) {
        }
    }
    static Match::Player* Pitcher() { return Match::Instance::homeTeam()->pitcher(); }
    static const SkillData& Data(int id) { return SkillDataManager::Inst().GetData(id); }
    // A missing label reads as "?", so a comparison fails with a readable value instead of
    // dereferencing null.
    static std::string Text(const engine::Handle<engine::Text>& label) { return label ? label->text() : "?"; }

    engine::Handle<engine::GameObject> canvas;
};

// The match is not stepped here: the test itself calls OnEnter and OnExit, so the card's changes
// can be tied to single calls. Requests to show it go through the match's gameInterface, as they
// would in play.
TEST_F(SkillPanelsTest, TheTitleCardShowsTheCutScenesSkillUntilItsDirectingEnds) {
    SkillCutSceneUI* card = Make<SkillCutSceneUI>("SkillCutSceneUI");
    ASSERT_NE(card, nullptr);
    card->Init();
    EXPECT_FALSE(card->isActive()) << "hidden until a step asks for it";
    GameManager* gm = match.gameMgr();
    gm->gameInterface->OnSkillCutSceneUI(SkillCutSceneInfo(nullptr, Data(kCutScene), false));
    EXPECT_FALSE(card->isActive()) << "a record without an owner changes nothing";

    gm->gameInterface->OnSkillCutSceneUI(SkillCutSceneInfo(Pitcher(), Data(kCutScene), false));
    ASSERT_TRUE(card->isActive());
    EXPECT_EQ(Text(card->titleUI.label_Name), Manage::Utility::GetString(941080));
    EXPECT_EQ(Text(card->titleUI.label_Desc), Manage::Utility::GetString(941081));
    ASSERT_NE(card->titleUI.sprite_Icon.get(), nullptr);
    EXPECT_NE(card->titleUI.sprite_Icon->sprite(), nullptr) << "the skill's icon";
    card->OnExit(S::ThrowDirecting);
    EXPECT_TRUE(card->isActive()) << "it stays through the directing";
    card->OnExit(S::ThrowDirectingEnd);
    EXPECT_FALSE(card->isActive());

    // The card is opened anew for each state, because the state before has closed it and the check
    // would otherwise pass without testing anything.
    for (S state : {S::None, S::Interrupt, S::Wait}) {
        gm->gameInterface->OnSkillCutSceneUI(SkillCutSceneInfo(Pitcher(), Data(kCutScene), false));
        card->OnEnter(state);
        EXPECT_FALSE(card->isActive()) << static_cast<int>(state);
    }
    // The end of the hit directing closes the card as the end of the throw directing does. Whether
    // it is still open after Ready2Hit is entered is not checked.
    gm->gameInterface->OnSkillCutSceneUI(SkillCutSceneInfo(Pitcher(), Data(kCutScene), false));
    card->OnEnter(S::Ready2Hit);
    card->OnExit(S::HitDirectingEnd);
    EXPECT_FALSE(card->isActive());
}

TEST_F(SkillPanelsTest, TheBannerRunsThroughItsEffectLinesInTheSkillsColourThenReportsDone) {
    SkillEffectItemUI* banner = Make<SkillEffectItemUI>("SkillEffectItemUI");
    ASSERT_NE(banner, nullptr);
    int done = 0;
    // Set before Apply, so that no completion can be missed; the count shows that it is reported
    // once and not per line.
    banner->onEffectComplete = [&](SkillEffectItemUI& item) {
        EXPECT_EQ(&item, banner);
        ++done;
    };
    ASSERT_NE(banner->label_SkillEffect.get(), nullptr);
    EXPECT_FALSE(banner->label_SkillEffect->gameObject()->activeSelf()) << "the line starts hidden";
    banner->Apply(SkillCommonInfo(Pitcher(), Data(kEffect), true));
    // The key joins the owner's id with the same flag that was passed in the record, so both must
    // match to find this banner.
    EXPECT_EQ(banner->key, SkillInfo::MakeKey(Pitcher()->playerTID(), true));
    EXPECT_EQ(Text(banner->label_SkillName), Manage::Utility::GetString(941000));
    Pass(0.4f);
    ASSERT_TRUE(banner->label_SkillEffect->gameObject()->activeSelf())
        << "the root's tween brings the first line";
    EXPECT_EQ(Text(banner->label_SkillEffect), Manage::Utility::GetString(941001));
    ColorRegister::Initialize(GameSetting::skinNo());
    // Applied again now that the colours are loaded for the current skin. This repeats the current
    // line and does not advance it: the index is expected to be 1 only after the next wait.
    banner->ApplySkillEffect();
    EXPECT_EQ(banner->label_SkillEffect->color(), ColorRegister::GetColor(SkillEffectItemUI::kDebuffColor));
    // Rules out that the two colours above are equal merely because both are plain white.
    EXPECT_NE(banner->label_SkillEffect->color(), engine::Color::white()) << "a drawback's own colour";
    Pass(1.3f);
    EXPECT_EQ(banner->index, 1);
    EXPECT_EQ(Text(banner->label_SkillEffect), Manage::Utility::GetString(941011));
    EXPECT_EQ(done, 0);
    // Advancing past the last line finishes the banner: one report, the index back at 0 and the
    // line hidden.
    Pass(1.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(banner->index, 0);
    EXPECT_FALSE(banner->label_SkillEffect->gameObject()->activeSelf());
}

TEST_F(SkillPanelsTest, ABannerWithoutEffectLinesShowsTheNameAndIsDoneAtTheFirstAdvance) {
    SkillEffectItemUI* banner = Make<SkillEffectItemUI>("SkillEffectItemUI");
    ASSERT_NE(banner, nullptr);
    int done = 0;
    banner->onEffectComplete = [&](SkillEffectItemUI&) { ++done; };
    // Edited before Apply, which is given the record as it then stands in the table. SetUp fills
    // the entry afresh for the next test.
    SkillData& data = SkillDataManager::Inst().Edit(kEffect);
    data.effectDatas.clear();
    data.listData.fxType = Skill::FXType::None;
    banner->Apply(SkillCommonInfo(Pitcher(), Data(kEffect), true));
    EXPECT_EQ(Text(banner->label_SkillName), Manage::Utility::GetString(941000));
    // The same wait that brings up a first line in the test above; with no lines, that advance
    // completes the banner instead.
    Pass(0.4f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(banner->label_SkillEffect->gameObject()->activeSelf());
    EXPECT_EQ(SkillEffectItemUI::EffectColor(Skill::FXType::Buff), 101);
    EXPECT_EQ(SkillEffectItemUI::EffectColor(Skill::FXType::None), 0);
}

TEST_F(SkillPanelsTest, TheShippedSkillsShowTheirEffectsOnThePlayersModels) {
    // Opened before frames are drawn, so that the log checks at the end cover every effect made in
    // this test.
    engine::LogCapture log;
    // Effects are made only where frames are drawn.
    engine::Screen::SetFramesDrawn(true);
    GameManager* gm = match.gameMgr();
    ASSERT_NE(gm->gameEffect, nullptr);
    // Adds up the effects listed under all keys at this moment: one key with 1 and another with 2
    // give 3. It is not a running total of what has fired.
    const auto spawned = [&] {
        int n = 0;
        for (const auto& [key, effects] : gm->gameEffect->dicFXs) n += static_cast<int>(effects.size());
        return n;
    };
    // At most 30000 steps, ten minutes at 0.02 s each, and it stops as soon as two effects are
    // present together.
    for (int frame = 0; frame < 50 * 60 * 10 && spawned() < 2 && !match.isOver(); ++frame) match.Step();
    ASSERT_GE(spawned(), 2) << "skills fired and showed within ten minutes of play";
    for (const auto& [key, effects] : gm->gameEffect->dicFXs)
        for (const auto& fx : effects) {
            ASSERT_NE(fx.get(), nullptr);
            EXPECT_NE(fx->ani.get(), nullptr) << fx->fxName << " has its animation";
            EXPECT_NE(fx->transform()->parent(), nullptr);
        }
    EXPECT_FALSE(log.Contains("[FX] Not exist")) << "every shipped effect has its template";
    EXPECT_FALSE(log.Contains("Not Find FXPosition")) << "every shipped effect has its place on the model";
}

// The pitching panel over a match whose home side is the device's user, pitching the first half.
class UserPitchSkillTest : public DrawnMatchSuite {
  protected:
    void SetUp() override {
        engine::LogCapture quiet;
        DrawnMatchSuite::SetUp();
        FieldingComponentTypes::Register();
        ASSERT_TRUE(StartMatch(4));
        Match::Team* home = match.gameMgr()->homeTeam.get();
        // The side is handed to the user before the panel is made and before the test steps the
        // match.
        home->teamInfo->myTeam = true;
        home->controlType = ControlType::Player;
        canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<MatchView>()->gameMgr = match.gameMgr();
        canvas->AddComponent<engine::Canvas>();
        panel =
            UIBase::MakeUI<MatchPitcherUI>(canvas->transform(), UIResc("GamePlay", "MatchPitcherUI"), true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(testsupport::PanelModuleUI::Install(*match.gameMgr(), {panel}));
        // A throw skill of the home starter, with no conditions.
        SkillData& data = SkillDataManager::Inst().Edit(kThrowSkill);
        // Built from an empty record, unlike the effect skill above, so only the fields set here
        // decide when it fires: thrown by the pitcher, at ThrowDirecting.
        data = SkillData{};
        data.TID = data.listData.TID = kThrowSkill;
        data.listData.directionType = Skill::DirectionType::Effect;
        data.listData.position = Skill::Position::Pitcher;
        data.listData.invokeType = S::ThrowDirecting;
        data.listData.actionType = Skill::ActionType::Throw;
        const Match::Player* pitcher = home->pitcher();
        // Points into the shared player table, at the entry for this pitcher's id and level. The
        // match has already started, so the test relies on the skill list being read from here
        // later on.
        level = &PlayerDataManager::Inst().AddLevelData(pitcher->playerTID(), pitcher->playerBase->level);
        saved = level->skill;
        // Replaces the whole list, leaving the made-up skill as the only one in this entry.
        level->skill = {kThrowSkill};
    }
    void TearDown() override {
        engine::LogCapture quiet;
        // level is still null if SetUp stopped early; then nothing was replaced and there is
        // nothing to put back.
        if (level) level->skill = saved;
        SkillDataManager::Inst().Edit(kThrowSkill) = SkillData{};
        engine::Input::Reset();
        DrawnMatchSuite::TearDown();
        if (engine::GameObject* go = canvas.get()) engine::GameObject::DestroyImmediate(go);
    }
    GameManager& gm() { return *match.gameMgr(); }
    // Sets the pointer and runs one step, so that the match gets to see each position. A drag is a
    // row of these calls with held left true.
    void Finger(engine::Vector2 at, bool held) {
        engine::Input::SetPointer(at, held);
        match.Step();
    }

    static constexpr int kThrowSkill = 9302;
    engine::Handle<engine::GameObject> canvas;
    MatchPitcherUI* panel = nullptr;
    PlayerLevelData* level = nullptr;
    std::vector<int> saved;
};

TEST_F(UserPitchSkillTest, TheUsersPitchFiresHisPitchersThrowSkills) {
    engine::LogCapture log;
    for (int i = 0; i < 50 * 600 && gm().GetGameState() != S::Ready2Hit; ++i) match.Step();
    ASSERT_EQ(gm().GetGameState(), S::Ready2Hit);
    // Counts only the made-up skill, so other skills running in the match do not disturb the
    // result.
    const auto running = [&] {
        return static_cast<int>(
            std::count_if(gm().skillMgr->effectInfos.begin(), gm().skillMgr->effectInfos.end(),
                          [](const auto& info) { return info->skillTID() == kThrowSkill; }));
    };
    EXPECT_EQ(running(), 0) << "nothing fires before the pitch";
    const auto& items = panel->selectUI()->itemUI;
    // Picks the first slot that is shown and has a pitch; -1 means none was found.
    int k = -1;
    for (size_t i = 0; i < items.size() && k < 0; ++i)
        if (items[i]->isActive() && items[i]->hasData()) k = static_cast<int>(i);
    ASSERT_GE(k, 0);
    // Direction of each slot from the stick's centre, in degrees by slot index: every entry is 45
    // less than the one before, wrapping from 22.5 to 337.5.
    static constexpr float angle[] = {67.5f, 22.5f, 337.5f, 292.5f, 247.5f, 202.5f, 157.5f, 112.5f};
    const engine::Vector2 c = panel->joystickUI()->stickCenter();
    // A third of the input area's width: a width of 300 gives 100, so slot 0 at 67.5 degrees lies
    // about 38 across and 92 along y from the centre.
    const float r = panel->joystickUI()->rt_InputArea->size().x / 3.0f;
    const engine::Vector2 at{c.x + r * std::cos(angle[k] * 3.14159265f / 180.0f),
                             c.y + r * std::sin(angle[k] * 3.14159265f / 180.0f)};
    // The press lands on the centre first, so that the next position counts as a drag towards the
    // slot.
    Finger(c, true);
    // Holds the finger on the slot without letting go, for up to 500 steps; the throw shows as the
    // state leaving Ready2Hit.
    for (int i = 0; i < 50 * 10 && gm().GetGameState() == S::Ready2Hit; ++i) Finger(at, true);
    ASSERT_NE(gm().GetGameState(), S::Ready2Hit) << "the bar ran full and threw";
    // Exactly one: a skill fired twice by the same pitch would fail here as well.
    EXPECT_EQ(running(), 1) << "the pitch fired the pitcher's throw skill";
}

}  // namespace
