/*
 * Builds the login screen and its state machine, then leaves the work to the states. Start fills
 * the machine and enters INIT, and Update passes each engine tick to the current state. The states
 * hold a reference to the machine and a handle to this scene, and come back through OnMove to
 * change state, OnError to fail, and the text and progress calls to reach the panel. Server
 * messages take another path, through the protocol object, which ends in OnLobby.
 */
#include "screens/login/LoginScene.h"

#include <exception>

#include "engine/Transform.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "model/Utility.h"
#include "net/Config.h"
#include "net/GProtocol.h"
#include "net/GServer.h"
#include "net/Packet.h"
#include "platform/LoginKit.h"
#include "screens/login/AccountDataLoader.h"
#include "screens/login/LoginSceneProtocol.h"
#include "screens/login/Login_Config.h"
#include "screens/login/Login_Connect.h"
#include "screens/login/Login_Init.h"
#include "screens/login/Login_LoadResc.h"
#include "screens/login/Login_Maintance.h"
#include "screens/login/Login_PatchAnalisys.h"
#include "screens/login/Login_PatchDownLoad.h"
#include "screens/login/Login_Platform.h"
#include "screens/login/Login_Service.h"
#include "ui/AppCrash.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/FPS.h"
#include "ui/LoginSceneUI.h"
#include "ui/MainUIMake.h"
#include "ui/MessageBoxUI.h"

// Defined here because the header only forward-declares LoginSceneProtocol, and the unique_ptr
// member needs the complete type to destroy it.
LoginScene::LoginScene() = default;
LoginScene::~LoginScene() = default;

LoginSceneUI* LoginScene::sceneUI() const { return sceneUI_.get(); }

void LoginScene::Start() {
    try {
        StartScene();
    } catch (...) {
        // An exception from any set-up step ends here instead of leaving Start.
        AppCrash::CrashProcess(std::current_exception());
    }
}

void LoginScene::StartScene() {
    // The hook is a callable that may be unset, hence the test before the call.
    if (AppMaster::destroyData) AppMaster::destroyData();
    AssetLoader::isPatchMode = &Config::isPatchMode;
    AssetLoader::Destroy();
    AppScene::Push(this);
    Packet::UnlockAll();
    Net::GServer::OnDefault(Net::GProtocol::loginPacketCount);
    AppMaster::Initialize();
    MainUI::SettingUI();
    sceneUI_ = MainUI::ActiveUI<LoginSceneUI>(eUIRootType::Camera, UI::LoginScene,
                                              UIResc("Login", "LoginSceneUI"), 5000, true, false);
    if (sceneUI_.get() && FPS::IsChosen()) FPS::Active();
    // Assigned before Initialize runs, because the receive callback registered there reaches the
    // protocol through sceneProtocol().
    sceneProtocol_ = std::make_unique<LoginSceneProtocol>();
    sceneProtocol_->Initialize(this);
    // Generic because each make_shared below returns its own pointer type.
    auto add = [this](LoginSequence key, auto state) { loginStateMgr.Add(key, std::move(state)); };
    add(LoginSequence::INIT, std::make_shared<Login_Init>(loginStateMgr, *this));
    add(LoginSequence::CONFIG, std::make_shared<Login_Config>(loginStateMgr, *this));
    add(LoginSequence::PLATFORM, std::make_shared<Login_Platform>(loginStateMgr, *this));
    add(LoginSequence::SERVICE, std::make_shared<Login_Service>(loginStateMgr, *this));
    add(LoginSequence::MAINTANCE, std::make_shared<Login_Maintance>(loginStateMgr, *this));
    add(LoginSequence::PATCH_ANALISYS, std::make_shared<Login_PatchAnalisys>(loginStateMgr, *this));
    add(LoginSequence::PATCH_DOWNLOAD, std::make_shared<Login_PatchDownLoad>(loginStateMgr, *this));
    add(LoginSequence::LOADRESC, std::make_shared<Login_LoadResc>(loginStateMgr, *this));
    add(LoginSequence::CONNECT, std::make_shared<Login_Connect>(loginStateMgr, *this));
    // Entered last, when each key a state may move to has its state in the machine.
    loginStateMgr.ChangeState(LoginSequence::INIT, true);
}

void LoginScene::Update() { loginStateMgr.Update(); }

void LoginScene::OnDestroy() {
    // Platform events that arrive later find no callback of this scene.
    service::LoginKit::ClearCallbacks();
    // Both members are tested because StartScene may have thrown before it made them.
    if (sceneProtocol_) sceneProtocol_->Destroy();
    if (sceneUI_.get()) MainUI::CleanUIs();
}

bool LoginScene::OnMove(int subScene, int) {
    // The number must be a LoginSequence value: OnMove(7, 0) enters LOADRESC.
    loginStateMgr.ChangeState(static_cast<LoginSequence>(subScene));
    return true;
}

bool LoginScene::OnError(const std::string& msg) {
    // A failure in CONFIG with "format error : config" shows "[state:CONFIG]" and that message on
    // the line below. The state is read now, before the box opens.
    const std::string text = fmt::format("[state:{0}]\n{1}", EnumToString(currentState()), msg);
    MessageBoxUI::Open(
        MsgType::Ok, [](MsgID) { AppScene::Load(SceneType::LoginScene, true); }, text,
        Manage::Utility::GetString(900957));
    return true;
}

void LoginScene::OnLobby() { AccountDataLoader::OnLobby(); }

void LoginScene::UpdateText(const std::string& text) {
    // Without a panel the call is dropped, so states may report at any time. The other panel calls
    // follow the same rule.
    if (LoginSceneUI* ui = sceneUI()) ui->UpdateText(text);
}

void LoginScene::UpdateText(int id) { UpdateText(Manage::Utility::GetString(id)); }

void LoginScene::UpdateProgress(float f) {
    if (LoginSceneUI* ui = sceneUI()) ui->UpdateProgress(f);
}

void LoginScene::ProgressActive(bool b) {
    if (LoginSceneUI* ui = sceneUI()) ui->ProgressActive(b);
}

void LoginScene::ChannelActive(bool b) {
    if (LoginSceneUI* ui = sceneUI()) ui->ChannelActive(b);
}
