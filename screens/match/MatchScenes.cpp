#include "screens/match/MatchScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/Template.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/StadiumCollision.h"
#include "match/core/GameModule.h"
#include "match/core/PracticeModule.h"
#include "screens/content/PracticeModuleUI.h"
#include "screens/match/GamePlayScene.h"
#include "tables/StadiumTBL.h"
#include "ui/GamePlaySceneUI.h"

void MatchScenes::Register() {
    engine::ComponentTypes::Register<BallPhysics>("BallPhysics");
    GameModule::Register(PlayModuleType::PracticePlay,
                         [] { return std::make_unique<Match::PracticeModule>(); });
    // The tutorial match shows the practice HUD too.
    for (PlayModuleType type : {PlayModuleType::PracticePlay, PlayModuleType::TutorialPlay})
        GamePlaySceneUI::RegisterModuleUI(
            type, [](GamePlaySceneUI* ui) { return std::make_unique<PracticeModuleUI>(ui); });
    engine::SceneManager::RegisterScene("GamePlayScene", [] {
        engine::Template::Instantiate("Match/BaseBall");
        engine::GameObject::Create("GamePlayScene")->AddComponent<GamePlayScene>();
    });
    for (const StadiumData* row : StadiumTBL::GetListData())
        if (row && !row->resource.empty() && !engine::SceneManager::HasScene(row->resource))
            engine::SceneManager::RegisterScene(row->resource, [] {
                if (engine::GameObject::Find("Stadium")) return;
                if (engine::GameObject* park = StadiumCollision::Load())
                    engine::GameObject::DontDestroyOnLoad(park);
            });
}
