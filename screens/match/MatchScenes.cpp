/*
 * Fills the registries a match is started from: play modules and their HUDs by module type, and
 * scene builders by scene name. Register itself builds no match; it stores functions that run
 * later, when a module, a HUD or a scene is asked for. The match scene makes the ball, the camera
 * and the scene object, while the stadium scenes share one builder that reuses a park already
 * present.
 */
#include "screens/match/MatchScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/Template.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/StadiumCollision.h"
#include "match/characters/StadiumLook.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/PracticeModule.h"
#include "match/flow/SinglePlayModule.h"
#include "match/flow/TutorialPlayModule.h"
#include "screens/content/PracticeModuleUI.h"
#include "screens/match/GameLoadScene.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchControlComponentTypes.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/NetPlayModuleUI.h"
#include "screens/match/SinglePlayModuleUI.h"
#include "tables/StadiumTBL.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/MatchSetup.h"

namespace {

// The practice and the tutorial matches are played through the batter's and the pitcher's panels.
void ActiveControls(GamePlaySceneUI& ui) {
    // The control component types are registered before the panels that are built from them are
    // activated.
    MatchControlComponentTypes::Register();
    ui.ActivePanel<MatchBatterUI>(GamePlaySceneUI::Batter, "BatterUI");
    ui.ActivePanel<MatchPitcherUI>(GamePlaySceneUI::Pitcher, "MatchPitcherUI");
}

}  // namespace

void MatchScenes::Register() {
    engine::ComponentTypes::Register<BallPhysics>("BallPhysics");
    // A headless match played through this scene is handed its set-up as the lobby hands one, its
    // clubs recorded for the boards.
    Match::HeadlessMatch::handToScene = [](std::shared_ptr<DataManager> data) {
        // Null data leaves the set-up null, and that null is still handed over in place of
        // whatever set-up would have been passed.
        std::shared_ptr<MatchSetup> setup;
        if (data) {
            setup = std::make_shared<MatchSetup>();
            // The clubs are read from the data before the next line moves the pointer away; after
            // the move, data is null and could not be dereferenced.
            setup->matchData = GameLoadScene::RecordOfClubs(*data);
            setup->dataMgr = std::move(data);
        }
        MatchSetup::Hand(std::move(setup));
    };
    // Single play is the match scene's test match, entered without the lobby's set-up.
    GameModule::Register(PlayModuleType::SinglePlay,
                         [] { return std::make_unique<Match::SinglePlayModule>(); });
    GameModule::Register(PlayModuleType::PracticePlay,
                         [] { return std::make_unique<Match::PracticeModule>(); });
    GameModule::Register(PlayModuleType::TutorialPlay,
                         [] { return std::make_unique<Match::TutorialPlayModule>(); });
    // The tutorial match shows the practice HUD too.
    for (PlayModuleType type : {PlayModuleType::PracticePlay, PlayModuleType::TutorialPlay})
        GamePlaySceneUI::RegisterModuleUI(type, [](GamePlaySceneUI* ui) {
            // Only the function's address is passed here, so the batter's and pitcher's panels are
            // not activated at registration but when the module UI calls it.
            return std::make_unique<PracticeModuleUI>(ui, &ActiveControls);
        });
    GamePlaySceneUI::RegisterModuleUI(PlayModuleType::SinglePlay, [](GamePlaySceneUI* ui) {
        return std::make_unique<SinglePlayModuleUI>(ui);
    });
    GamePlaySceneUI::RegisterModuleUI(
        PlayModuleType::NetPlay, [](GamePlaySceneUI* ui) { return std::make_unique<NetPlayModuleUI>(ui); });
    // The scene object comes last because its component builds the match as it wakes, and by then
    // the ball and the batter's camera have been instantiated.
    engine::SceneManager::RegisterScene("GamePlayScene", [] {
        engine::Template::Instantiate("Match/BaseBall");
        engine::Template::Instantiate("Match/BatterCamera");
        engine::GameObject::Create("GamePlayScene")->AddComponent<GamePlayScene>();
    });
    // Rows without a resource name are passed over, and a name that already has a scene keeps its
    // first builder, so two rows sharing a resource register it once.
    for (const StadiumData* row : StadiumTBL::GetListData())
        if (row && !row->resource.empty() && !engine::SceneManager::HasScene(row->resource))
            engine::SceneManager::RegisterScene(row->resource, [] {
                // The lookup comes first so that a park kept from an earlier scene is not loaded a
                // second time. Only a newly loaded park needs marking to survive scene changes. If
                // loading fails, park stays null and the steps below are all skipped.
                engine::GameObject* park = engine::GameObject::Find("Stadium");
                if (!park && (park = StadiumCollision::Load())) engine::GameObject::DontDestroyOnLoad(park);
                // The park may be kept from an earlier match, with its look and its strike zone.
                if (park && !park->transform()->Find("Look")) StadiumLook::Build(park->transform());
                // Each part is looked for by its child name, so a kept park gains only what it
                // lacks and nothing is doubled.
                if (park && !park->transform()->Find("Park"))
                    engine::Template::Instantiate("Stadium/Park", park->transform());
                if (park && !park->transform()->Find("StrikeZone3D")) {
                    // ActiveControls makes the same call, but it serves only practice and tutorial
                    // play, so the strike zone cannot count on it having run.
                    MatchControlComponentTypes::Register();
                    engine::Template::Instantiate("Stadium/StrikeZone3D", park->transform());
                }
            });
}
