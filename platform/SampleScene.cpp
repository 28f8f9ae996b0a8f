#include "platform/SampleScene.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "foundation/Debug.h"
#include "platform/QVConstants.h"
#include "platform/QVListener.h"
#include "platform/QVSDK.h"

namespace Zelt::Platform {

namespace {

constexpr int kFontSize = 50;
constexpr int kAlpha = static_cast<int>(QVConstants::EServiceMode::EServiceModeAlpha);
constexpr int kBeta = static_cast<int>(QVConstants::EServiceMode::EServiceModeBeta);
constexpr int kReal = static_cast<int>(QVConstants::EServiceMode::EServiceModeReal);
const engine::Color kBlack(0, 0, 0, 1);

engine::GUIStyle ButtonStyle() { return {kFontSize, engine::Color(1, 1, 1, 1), kBlack}; }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Calls the scene's handler while the scene is alive; the slots outlive it.
template <typename F>
auto Bound(SampleScene* scene, F handler) {
    return [scene = engine::Handle<SampleScene>(scene), handler](const auto&... args) {
        if (SampleScene* s = scene.get()) (s->*handler)(args...);
    };
}

}  // namespace

void SampleScene::Register() {
    engine::SceneManager::RegisterScene(
        "SampleScene", [] { engine::GameObject::Create("SampleScene")->AddComponent<SampleScene>(); });
}

engine::GUIStyle SampleScene::ModeStyle(bool highlighted) {
    engine::GUIStyle style = ButtonStyle();
    if (highlighted) {
        style.textColor = engine::Color(1, 0.85f, 0, 1);
        style.background = engine::Color(0.2f, 0.3f, 0.6f, 1);
    }
    return style;
}

void SampleScene::Start() {
    QVSDK::InitSDK();
    QVListener::onFinishedLogin = Bound(this, &SampleScene::finishedLogin);
    QVListener::onFailedLogin = Bound(this, &SampleScene::failedLogin);
    QVListener::onFinishedLogout = Bound(this, &SampleScene::finishedLogout);
    QVListener::onFailedLogout = Bound(this, &SampleScene::failedLogout);
    QVListener::onReceivePushUrl = Bound(this, &SampleScene::receivePushUrl);
    QVListener::onFinishedLoginForLink = Bound(this, &SampleScene::finishedLoginForLink);
    QVListener::onFinishedGetAccountLinkStatus = Bound(this, &SampleScene::finishedGetAccountLinkStatus);
    QVListener::onReceivedBannerLink = Bound(this, &SampleScene::receivedBannerLink);
    QVListener::onAgreedTerms = [before = QVListener::onAgreedTerms,
                                 mine = Bound(this, &SampleScene::agreedTerms)] {
        if (before) before();
        mine();
    };
    Debug::Log("SampleScene [Start]");
}

void SampleScene::finishedLogin() {
    Debug::Log("finishedLogin");
    // The plug-in may have no account to give, even after a login it reported.
    std::optional<QVUser> user = QVSDK::getUser();
    if (!user) return;
    QVSDK::ShowAlertDialog("로그인 성공 - type : " + user->provider + " IDP ID : " + user->uid +
                           " UserKey : " + user->platformUID);
}

void SampleScene::failedLogin(const std::string& code) {
    Debug::Log("failedLogin");
    QVSDK::ShowAlertDialog("로그인 실패 - code : " + code);
}

void SampleScene::finishedLogout() {
    Debug::Log("finishedLogout");
    QVSDK::ShowAlertDialog("로그아웃 성공");
}

void SampleScene::failedLogout() {
    Debug::Log("failedLogout");
    QVSDK::ShowAlertDialog("로그아웃 실패");
}

void SampleScene::receivePushUrl(const std::string& url) {
    QVSDK::ShowToastMessage("didReceivePushUrl : " + url);
    Debug::Log("receivePushUrl : " + url);
}

void SampleScene::finishedLoginForLink() {
    Debug::Log("finishedLoginForLink");
    QVSDK::ShowAlertLinkConfirm();
}

void SampleScene::finishedGetAccountLinkStatus() {
    Debug::Log("finishedGetAccountLinkStatus");
    QVSDK::getUser();
}

void SampleScene::receivedBannerLink(const std::string& url) {
    const std::string text = "receivedBannerLink - linkURL : " + url;
    Debug::Log(text);
    QVSDK::ShowAlertDialog(text);
}

void SampleScene::agreedTerms() { Debug::Log("agreedTerms"); }

void SampleScene::OnPermissionAllowed() { QVSDK::PushLog("WRITE_EXTERNAL_STORAGE is permitted NOW!!"); }

void SampleScene::OnPermissionDenied() { QVSDK::PushLog("WRITE_EXTERNAL_STORAGE is NOT permitted..."); }

void SampleScene::OnPermissionDeniedForGood() {
    QVSDK::PushLog("WRITE_EXTERNAL_STORAGE is NOT permitted and checked never ask again option");
}

void SampleScene::SelectServiceMode(int mode) {
    guiAlpha = ModeStyle(mode == kAlpha);
    guiBeta = ModeStyle(mode == kBeta);
    guiReal = ModeStyle(mode == kReal);
    QVSDK::setServiceMode(mode);
}

void SampleScene::Update() { DrawPanel(); }

void SampleScene::DrawPanel() {
    using engine::GUI;
    using engine::Rect;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const engine::GUIStyle button = ButtonStyle();

    if (isFirst) {
        isFirst = false;
        const std::string mode = Lower(QVSDK::getServiceMode());
        SelectServiceMode(mode == "beta" ? kBeta : mode == "real" ? kReal : kAlpha);
    }

    labelStyle.fontSize = 35;
    labelStyle.textColor = engine::Color(1, 0, 0, 1);
    labelStyle.alignment = engine::TextAnchor::UpperCenter;
    GUI::Label(Rect(0, h * 0.31f, w, h / 14), stringVersion, labelStyle);

    if (GUI::Button(Rect(10, 10, 160, 120), "Alpha", guiAlpha)) SelectServiceMode(kAlpha);
    if (GUI::Button(Rect(160, 10, 160, 120), "Beta", guiBeta)) SelectServiceMode(kBeta);
    if (GUI::Button(Rect(310, 10, 160, 120), "Real", guiReal)) SelectServiceMode(kReal);

    const float row = h / 13;
    if (GUI::Button(Rect(0, h * 0.35f, w, row), "Login", button)) QVSDK::ShowLoginPopup();
    if (GUI::Button(Rect(0, h * 0.42f, w, row), "Logout", button)) QVSDK::Logout();
    if (GUI::Button(Rect(0, h * 0.49f, w, row), "Local Push", button)) Debug::Log("Local Push");
    if (GUI::Button(Rect(0, h * 0.70f, w, row), "Promotion", button)) QVSDK::ShowBannerTestPopup();
    if (GUI::Button(Rect(0, h * 0.77f, w, row), "Support", button)) QVSDK::ShowSupportView();
    if (GUI::Button(Rect(0, h * 0.84f, w, row), "Agreement", button)) QVSDK::ShowAgreementView("");

    if (GUI::Button(Rect(10, h - 170, 300, 70), "Clear Cache", button)) QVSDK::ClearAllCaches();
    if (GUI::Button(Rect(10, h - 80, 300, 70), "LogViewer", button)) QVSDK::ShowLogViewer();
    if (GUI::Button(Rect(w - 138, h - 138, 128, 128), textureSettings, button)) QVSDK::showAccountInfoPopup();
}

}  // namespace Zelt::Platform
