#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "match/flow/ActState.h"
#include "match/flow/GameData.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/BattingTypes.h"
#include "match/situation/GameInfo.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "net/Packet.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/LeagueScene.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/content/LeagueStartScene.h"
#include "screens/content/QuestComponentTypes.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/content/TutorialScreens.h"
#include "screens/content/Tutorial_InGame.h"
#include "screens/management/ManagementScenes.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "screens/shop/items/ItemOpenUI.h"
#include "screens/shop/store/ShopComponentTypes.h"
#include "server/LineupService.h"
#include "server/QuestService.h"
#include "server/TutorialService.h"
#include "tests/screens/shop/ItemBoxFixture.h"
#include "ui/AppScene.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/MainUI.h"
#include "ui/MatchSetup.h"
#include "ui/TutorialItemUI.h"

namespace {

using Net::AccountMessages::CardData;
using Net::AccountMessages::GameData;
namespace Sim = Zelt::Mechanism;

// What the chain needs of the server beyond accounts, item boxes and the league: lineups, quests
// and the tutorial's progress; made before the server starts.
struct TutorialServices {
    void Register(GameServer& server, ItemService& items) {
        lineups = std::make_unique<LineupService>(server);
        quests = std::make_unique<QuestService>(server, items);
        tutorials = std::make_unique<TutorialService>(server);
    }
    std::unique_ptr<LineupService> lineups;
    std::unique_ptr<QuestService> quests;
    std::unique_ptr<TutorialService> tutorials;
};

// A new account from its first login through the six tutorials, every screen loaded through the
// app's scene machine as the scripts load them, against the local server.
class TutorialChainTest : protected TutorialServices, public itembox::ItemBoxTest {
  protected:
    TutorialChainTest()
        : ItemBoxTest(true, [this](GameServer& server) {
              Register(server, *items);
              tutorials->onMatchEnd = [this](int key) { records->GrantTutorialWin(key); };
          }) {
        QuestComponentTypes::Register();
        ShopComponentTypes::Register();
        ManagementScenes::Register();
        LeagueScene::Register();
        MatchScenes::Register();
        engine::SceneManager::RegisterScene("LobbyScene", [] {});
        TutorialManager::Inst().Initialize();
    }
    ~TutorialChainTest() override {
        Tutorial_InGame::controls = {};
        TutorialManager::Inst().Initialize();
    }

    static GameManager* Game() { return Match::Instance::gameMgr(); }
    static GamePlayScene* Scene() {
        engine::GameObject* scene = engine::GameObject::Find(Match::HeadlessMatch::kSceneName);
        return scene ? scene->GetComponent<GamePlayScene>() : nullptr;
    }
    static TutorialItemUI* Box() {
        TutorialGroupUI* guide = TutorialGroupUI::Find();
        return guide ? guide->stepItem() : nullptr;
    }
    // Until no request is waiting for its answer (the scripts' screens send several).
    bool Answered() {
        return StepUntil([] { return Packet::Locked().empty(); }, 6000);
    }
    // Taps the guide's box once the screen it works on is up, then lets the answers in and the
    // presentations the tap moved on run for half a second.
    bool Tap(const std::function<bool()>& ready = [] { return true; }) {
        if (!StepUntil([&] { return ready() && Box() && Box()->isActive(); }, 6000)) return false;
        Box()->OnNext();
        if (!Answered()) return false;
        StepUntil([] { return false; }, 25);
        return true;
    }
    bool StepTo(GameStateType state, int frames) {
        return StepUntil([&] { return Game() && Game()->GetGameState() == state; }, frames);
    }
    static bool SceneIs(SceneType type) { return AppScene::sceneType() == type; }
    static LeagueStartScene* SeasonStart() {
        auto* scene = dynamic_cast<LeagueScene*>(AppScene::scene());
        return scene && scene->sceneMgr() ? dynamic_cast<LeagueStartScene*>(scene->sceneMgr()->current())
                                          : nullptr;
    }
    int Stored(const std::function<int(const CardData&)>& read) {
        int value = 0;
        local->Call([&] {
            PacketRead r(local->accounts().FindClub(userKey)->cardData);
            value = read(CardData::Read(r));
        });
        return value;
    }

    // The tutorial match through the practice HUD's real panels: the pitch chosen on the guide, a
    // finger lifted on the gauge's centre for the excellent throw the batter misses, the guess as
    // the batting panel's practice swing, and the swing that goes out.
    void PlayTheTutorialMatch() {
        TutorialManager& tutorial = TutorialManager::Inst();
        tutorial.SetInGameTeamData();
        engine::Random::InitState(1);
        MatchSetup::LoadMatch(MatchSetup::OfMode(GameMode::Tutorial), true);
        ASSERT_TRUE(StepTo(GameStateType::Ready2Hit, 50 * 120));
        ASSERT_TRUE(StepUntil([&] { return tutorial.tutorialStepNo() == Tutorial_InGame::PitchKindClick; }));
        engine::Engine::Step(0.02);
        // The guide's choices are the catcher's offer, named as the pitching panel's slots name it.
        Match::PitchingPredictionList& offer = Game()->gameInfo->pitchingPredictionList();
        ASSERT_GE(offer.Count(), 2);
        ASSERT_GE(Box()->label_Select.size(), 2u);
        EXPECT_EQ(Box()->label_Select[1]->text(), PitcherSlotItemUI::Caption(*offer.GetPredictData(1)));
        for (size_t k = 0; k < Box()->label_Select.size(); ++k)
            EXPECT_EQ(Box()->label_Select[k]->transform()->parent()->gameObject()->activeSelf(),
                      static_cast<int>(k) < offer.Count())
                << "choice " << k << " is shown only for an offered pitch";
        GamePlayScene* scene = Scene();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->sceneUI(), nullptr);
        MatchPitcherUI* pitcher = scene->sceneUI()->At<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
        ASSERT_NE(pitcher, nullptr);
        Box()->OnSelect(1);
        Box()->OnNext();
        Box()->OnNext();
        Box()->OnNext();
        ASSERT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::PitchingGaugeUp);
        const float centre = Game()->gameInfo->pitchingGaugeInfo().centerPos();
        ASSERT_TRUE(StepUntil([&] { return pitcher->gaugeUI()->gaugeRate() >= centre - 0.004f; }, 50 * 10));
        ASSERT_TRUE(pitcher->onEndJoystick);
        pitcher->onEndJoystick();
        ASSERT_TRUE(StepUntil([&] { return tutorial.tutorialStepNo() == Tutorial_InGame::PitchingClick; }));
        Box()->OnNext();
        ASSERT_TRUE(StepTo(GameStateType::ThrowDirecting, 50));
        Game()->SetGameState(GameStateType::ThrowDirectingEnd, true);
        engine::Engine::Step(0.02);
        Sim::EventManager* events = Sim::Instance::EVENT_MANAGER();
        events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
        ASSERT_TRUE(StepUntil([&] { return tutorial.tutorialStepNo() == Tutorial_InGame::PitchingEnd; }));
        EXPECT_FALSE(Game()->gameInfo->isHit()) << "the forced miss";
        Box()->OnNext();
        ASSERT_TRUE(StepUntil([&] { return tutorial.tutorialStepNo() == Tutorial_InGame::HitKindClick; }));
        engine::Engine::Step(0.02);
        // The guess is of the zone's four areas, each by its name.
        ASSERT_EQ(Box()->label_Select.size(), 5u);
        for (size_t k = 0; k < Box()->label_Select.size(); ++k) {
            const bool area = k < static_cast<size_t>(PitchDirectionType::Max);
            EXPECT_EQ(Box()->label_Select[k]->transform()->parent()->gameObject()->activeSelf(), area);
            if (area) {
                EXPECT_EQ(Box()->label_Select[k]->text(),
                          Manage::Utility::GetString(940960 + static_cast<int>(k)));
            }
        }
        EXPECT_EQ(Box()->label_Select[0]->text(), "High left");
        Box()->OnSelect(2);
        Box()->OnNext();
        Box()->OnNext();
        engine::Engine::Step(0.02);
        Box()->OnNext();
        ASSERT_TRUE(StepTo(GameStateType::Throw, 50 * 60));
        ASSERT_TRUE(StepUntil([&] { return tutorial.tutorialStepNo() == Tutorial_InGame::BattingClick; }));
        Box()->OnNext();
        ASSERT_TRUE(StepUntil(
            [] {
                // The hit's directing ends as the presentation would end it.
                if (Game() && Game()->GetGameState() == GameStateType::HitDirecting) {
                    Game()->SetGameState(GameStateType::HitDirectingEnd, true);
                    Match::ActState::OnHitBall();
                }
                return Game() && Game()->GetGameState() == GameStateType::GameEnd;
            },
            50 * 120));
        ASSERT_TRUE(StepUntil([&] { return tutorial.tutorialStepNo() == Tutorial_InGame::InGameEnd; }));
        Box()->OnNext();
        EXPECT_FALSE(Box() && Box()->isActive()) << "the match's last box stays over the league";
    }

    // A new account: its tutorial match is still to play.
    bool LogInBeforeTheTutorialMatch() {
        return LogIn([](GameData& game, CardData&) {
            game.tutorialState = static_cast<std::uint8_t>(TutorialStateType::Wait);
            game.tutorialContents = 0;
            game.tutorialStep = 0;
        });
    }
};

TEST_F(TutorialChainTest, ANewAccountPlaysTheSixTutorialsInTurnAndTheServerKeepsEachStep) {
    engine::LogCapture quiet;
    ASSERT_TRUE(LogInBeforeTheTutorialMatch());
    TutorialManager& tutorial = TutorialManager::Inst();
    ASSERT_EQ(tutorial.contentsType(), TutorialContentsType::InGame);
    ASSERT_NE(CardManager::Inst().Find(111003), nullptr) << "the tutorials' cards come with the account";
    ASSERT_NE(CardManager::Inst().Find(121001), nullptr);
    ASSERT_NE(CardManager::Inst().Find(122001), nullptr);

    // 1: the tutorial match; its end saves the league reward's and leaves for the league.
    PlayTheTutorialMatch();
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::LeagueReward);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(StoredGame().tutorialContents, 2);

    // 2: the league reward the match's end left to take, once the match has left for the league.
    ASSERT_TRUE(StepUntil([] { return SceneIs(SceneType::LeagueScene); }, 50 * 60));
    // The club's first season starts before the league's main screen.
    ASSERT_TRUE(StepUntil([] { return SeasonStart() && SeasonStart()->ui; }, 50 * 20));
    SeasonStart()->OnEnd();
    ASSERT_TRUE(StepUntil([] { return TutorialScreens::LeagueMain() != nullptr; }, 50 * 20));
    // The first tap asks for the reward, the next work through its box's opening.
    for (int tap = 0; tap < 40 && tutorial.contentsType() == TutorialContentsType::LeagueReward; ++tap)
        ASSERT_TRUE(Tap());
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::Pitcher);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(StoredGame().tutorialContents, 3);

    // 3: the pitcher 111003 takes the starter's slot.
    ASSERT_TRUE(Tap());
    for (int step = 2; step <= 7; ++step)
        ASSERT_TRUE(Tap([] { return SceneIs(SceneType::LineUpScene); })) << "pitcher lineup step " << step;
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::Levelup);
    EXPECT_EQ(Stored([](const CardData& cards) {
                  for (const CardData::LineupSlot& s : cards.lineups)
                      if (s.rosterNo == 0 && s.position == 1 && s.index == 0) return s.playerID;
                  return 0;
              }),
              111003);

    // 4: his level-up, its presentations tapped through.
    for (int tap = 0; tap < 20 && tutorial.contentsType() == TutorialContentsType::Levelup; ++tap)
        ASSERT_TRUE(Tap());
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::ShopBuy);
    EXPECT_EQ(CardManager::Inst().Find(111003)->level, 2);
    EXPECT_EQ(StoredGame().tutorialContents, 5);

    // 5: the shop's character goods, bought and opened.
    for (int tap = 0; tap < 200 && tutorial.contentsType() == TutorialContentsType::ShopBuy; ++tap)
        ASSERT_TRUE(Tap());
    ASSERT_EQ(tutorial.contentsType(), TutorialContentsType::Batter)
        << "shop step " << tutorial.tutorialStepNo() << ", box opening shown "
        << (ItemOpenUI::main() && ItemOpenUI::main()->isActive());
    EXPECT_EQ(StoredGame().tutorialContents, 6);

    // 6: the batter 122001 replaces 121001 on the bench, and the league follows.
    for (int tap = 0; tap < 8 && tutorial.isTutorial(); ++tap) ASSERT_TRUE(Tap());
    EXPECT_FALSE(tutorial.isTutorial());
    EXPECT_TRUE(SceneIs(SceneType::LeagueScene));
    EXPECT_EQ(Stored([](const CardData& cards) {
                  for (const CardData::LineupSlot& s : cards.lineups)
                      if (s.rosterNo == 0 && s.index == 8 && s.position == 11) return s.playerID;
                  return 0;
              }),
              122001);

    // The shop tutorial again, as the menu's entry starts it: its goods are sold out, nothing is
    // bought, and with no box to open it hands over all the same.
    tutorial.SetTutorial(TutorialContentsType::ShopBuy, 1);
    TutorialGroupUI::Open(true);
    for (int tap = 0; tap < 20 && tutorial.contentsType() == TutorialContentsType::ShopBuy; ++tap)
        ASSERT_TRUE(Tap());
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::Batter)
        << "shop step " << tutorial.tutorialStepNo();
}

TEST_F(TutorialChainTest, LeavingTheTutorialMatchTakesItsGuideAwayAndLeavesTheMatchToPlay) {
    engine::LogCapture quiet;
    ASSERT_TRUE(LogInBeforeTheTutorialMatch());
    TutorialManager& tutorial = TutorialManager::Inst();
    tutorial.SetInGameTeamData();
    engine::Random::InitState(1);
    MatchSetup::LoadMatch(MatchSetup::OfMode(GameMode::Tutorial), true);
    ASSERT_TRUE(StepUntil(
        [&] {
            return tutorial.tutorialStepNo() == Tutorial_InGame::PitchKindClick && Box() && Box()->isActive();
        },
        50 * 120));
    // The option panel's exit, confirmed.
    Game()->SetGameState(GameStateType::GameExit, true);
    ASSERT_TRUE(StepUntil([] { return SceneIs(SceneType::LeagueScene); }, 50 * 60));
    StepUntil([] { return false; }, 25);
    EXPECT_EQ(TutorialGroupUI::Find(), nullptr) << "no guide over the league";
    EXPECT_TRUE(tutorial.IsTutorial(TutorialContentsType::InGame));
    EXPECT_EQ(StoredGame().tutorialContents, 0) << "no progress saved";
}

}  // namespace
