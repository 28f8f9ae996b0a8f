#include "screens/content/PracticeManager.h"

void PracticeManager::Initialize() {
    matchMgr_ = std::make_shared<DataManager>(GameMode::Practice, GameSubMode::None);
    matchMgr_->Initialize();
}
