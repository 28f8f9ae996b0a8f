/*
 * Brings the shared tables and managers up and down and does their per-frame work. While the
 * program's statics are initialized, a constant's initializer hooks the class into AppMaster and
 * registers the UI component types. A later call through one of those hooks runs Initialize, which
 * in turn hangs Update on g_AppManager. The flag isValid_ tells whether the data is up, and the
 * ensureData hook reads it to avoid a second load.
 */
#include "app/AppData.h"

#include "app/AppTables.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "foundation/AppMove.h"
#include "foundation/ConditionTimer.h"
#include "foundation/GameSetting.h"
#include "foundation/g_AppManager.h"
#include "match/flow/Instance.h"
#include "match/skill/SkillDataManager.h"
#include "model/CardManager.h"
#include "model/CostumeManager.h"
#include "model/InvenManager.h"
#include "model/ItemManager.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "platform/ServiceKit.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/EventManager.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/PracticeManager.h"
#include "screens/content/PracticePopupUI.h"
#include "screens/content/QuestComponentTypes.h"
#include "screens/content/TutorialScripts.h"
#include "screens/login/TeamCreateManager.h"
#include "screens/management/EffectPlayerLevelupUI.h"
#include "screens/match/FieldingComponentTypes.h"
#include "screens/match/MatchBoardComponentTypes.h"
#include "screens/match/SkillComponentTypes.h"
#include "screens/shop/costume/CostumeComponentTypes.h"
#include "screens/shop/items/ItemComponentTypes.h"
#include "screens/shop/items/ItemOpenUI.h"
#include "screens/shop/store/ShopComponentTypes.h"
#include "tables/PlayerDataManager.h"
#include "ui/AppMaster.h"
#include "ui/AppSound.h"
#include "ui/ColorRegister.h"
#include "ui/FuncEventManager.h"
#include "ui/GameNotiManager.h"
#include "ui/MenuBoxUI.h"

namespace {

// The login scene lies below the composition root: it reaches the shared data through the shell.
const bool kDataHooks = [] {
    // The language fixes no order between this initializer and the statics of other source files,
    // so nothing called here may count on one of those being constructed already.
    AppMaster::destroyData = &AppData::Destroy;
    AppMaster::initializeData = &AppData::Initialize;
    // Does nothing while the data is up, whereas initializeData loads everything again whatever
    // the flag says.
    AppMaster::ensureData = [] {
        if (!AppData::isValid()) AppData::Initialize();
    };
    ItemComponentTypes::Register();
    MatchBoardComponentTypes::Register();
    QuestComponentTypes::Register();
    FieldingComponentTypes::Register();
    SkillComponentTypes::Register();
    ItemOpenUI::Bind();
    ShopComponentTypes::Register();
    CostumeComponentTypes::Register();
    EffectPlayerLevelupUI::Bind();
    TutorialScripts::Bind();
    MenuBoxUI::onPractice = [] { PracticePopupUI::Open(); };
    MenuBoxUI::onTutorial = [] { TutorialManager::StartFromMenu(); };
    return true;
}();

}  // namespace

bool AppData::Initialize() {
    // Destroy does not clear this hook; each Initialize sets it to the same function again.
    g_AppManager::onUpdate = &AppData::Update;
    GameSetting::deviceLanguageCode = [] { return service::ServiceKit::getEnv().LanguageCode(); };
    AppTables::Initialize();
    AppSound::Initialize(AppMaster::appMgr()->gameObject());
    ColorRegister::Initialize(GameSetting::skinNo());
    UserInfo::Inst().Initialize();
    ConditionTimer::Inst().Initialize();
    CardManager::Inst().Initialize(100);
    RosterManager::Inst().Initialize();
    LeagueManager::Inst().Initialize();
    PracticeManager::Inst().Initialize();
    TutorialManager::Inst().Initialize();
    ItemManager::Inst().Initialize();
    InvenManager::Inst().Initialize();
    GameNotiManager::Inst().Initialize();
    EventManager::Inst().Initialize();
    TeamCreateManager::Inst().Initialize();
    FuncEventManager::Inst().Initialize();
    CostumeManager::Inst().Initialize();
    // Set last, so ensureData called from inside one of the steps above would still find the data
    // missing.
    isValid_ = true;
    return true;
}

// Not the reverse of Initialize: the managers whose next Initialize resets them are left alone.
void AppData::Destroy() {
    // Cleared first, so code that asks isValid() during the teardown already gets false.
    isValid_ = false;
    AppTables::Destroy();
    AppSound::Destroy();
    ColorRegister::Destroy();
    AppMove::Clear();
    ConditionTimer::Inst().Destroy();
    CardManager::Inst().Destroy();
    RosterManager::Inst().Destroy();
    LeagueManager::Inst().Destroy();
    // AppTables::Destroy has emptied this store and the skill store below by now, so both must
    // bear being destroyed twice in a row.
    PlayerDataManager::Inst().Destory();
    SkillDataManager::Inst().Destroy();
    GameNotiManager::Inst().Destory();
    EventManager::Inst().Destroy();
    TeamCreateManager::Inst().Destroy();
    InvenManager::Inst().Destroy();
}

void AppData::Update() {
    ConditionTimer::Inst().OnUpdate();
    // A development key: it acts in every frame in which it is held, not once per press.
    if (engine::Application::isDevelopmentBuild() && engine::Input::GetKey(engine::KeyCode::F2)) {
        // Destroy has to come first, since it empties the registry that Initialize fills again.
        // The match reload comes last so that it runs on the new tables. The managers are not
        // initialized again and isValid_ stays true throughout.
        AppTables::Destroy();
        AppTables::Initialize();
        Match::Instance::ReloadTBL();
    }
}
