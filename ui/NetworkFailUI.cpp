/*
 * Shows the connection-failure popup and remembers it in a static handle, so Quit can hide it
 * without a pointer from the caller. Init writes the two fixed texts, and a touch reaches
 * OnClickTouch through the name registered in Awake.
 */
#include "ui/NetworkFailUI.h"

#include "engine/FieldVisitor.h"
#include "ui/AppScene.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

NetworkFailUI* NetworkFailUI::Open() {
    auto* ui =
        MainUI::ActiveUI<NetworkFailUI>(eUIRootType::Overlay, UI::NetworkFailUI,
                                        UIResc("Common", "Network", "NetworkFailUI"), 1000, true, false);
    // A failed open returns null and leaves the earlier handle as it was.
    if (ui) networFailkUI_ = ui;
    return ui;
}

void NetworkFailUI::Quit() {
    if (NetworkFailUI* ui = networFailkUI_.get()) ui->Close();
}

void NetworkFailUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Disconnect.get(), 900960);
    UIUtil::SetText(label_Desc.get(), 999013);
}

void NetworkFailUI::OnClickTouch() { AppScene::Load(SceneType::LoginScene, true); }

void NetworkFailUI::Close() { SetActive(false); }

void NetworkFailUI::Awake() {
    RegisterMethod("OnClickTouch", [this] { OnClickTouch(); });
}

void NetworkFailUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Disconnect", label_Disconnect);
    v.Ref("label_Desc", label_Desc);
}
