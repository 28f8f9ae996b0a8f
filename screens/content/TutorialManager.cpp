#include "screens/content/TutorialManager.h"

void TutorialManager::Initialize() {
    matchMgr_ = std::make_shared<DataManager>(GameMode::Tutorial, GameSubMode::None);
    matchMgr_->Initialize();
}
