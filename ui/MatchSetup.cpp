#include "ui/MatchSetup.h"

#include <utility>

#include "match/flow/GameData.h"
#include "ui/AppScene.h"

namespace {

// Between the load that hands a set-up and the match scene that takes it as it starts.
thread_local std::shared_ptr<const MatchSetup> handed;

}  // namespace

std::shared_ptr<MatchSetup> MatchSetup::OfMode(GameMode mode) {
    GameData::OnMatchMode(mode, GameSubMode::None);
    auto setup = std::make_shared<MatchSetup>();
    setup->dataMgr = GameData::matchDataMgr();
    return setup;
}

void MatchSetup::LoadMatch(std::shared_ptr<const MatchSetup> setup, bool force) {
    Hand(std::move(setup));
    AppScene::Load(SceneType::GamePlayScene, force);
}

void MatchSetup::Hand(std::shared_ptr<const MatchSetup> setup) { handed = std::move(setup); }

std::shared_ptr<const MatchSetup> MatchSetup::Take() { return std::exchange(handed, nullptr); }
