/*
 * Maps a break reason to a pair of string ids and shows their texts on one overlay. Open writes
 * the texts itself, since they depend on its argument, and keeps the panel in a static handle for
 * Quit. A touch leaves for the login scene.
 */
#include "ui/NotAvailableUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "model/Utility.h"
#include "ui/AppScene.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

std::pair<int, int> NotAvailableUI::TextsOf(BreakType bt) {
    switch (bt) {
        case BreakType::Break_LoginOverlap:
            return {900974, 999014};
        case BreakType::Break_NetworkDelay:
            return {900976, 999016};
        case BreakType::Break_BlockUser:
            return {900975, 999015};
        // A reason without a case gets the general pair, so a new BreakType still opens with
        // texts.
        default:
            return {900957, 999017};
    }
}

NotAvailableUI* NotAvailableUI::Open(BreakType bt) {
    auto* ui =
        MainUI::ActiveUI<NotAvailableUI>(eUIRootType::Overlay, UI::NotAvailableUI,
                                         UIResc("Common", "Network", "NotAvailableUI"), 1000, true, false);
    if (!ui) return nullptr;
    notUI_ = ui;
    // Break_NetworkDelay, for example, gives title 900976 and description 999016.
    const auto [title, desc] = TextsOf(bt);
    UIUtil::SetText(ui->label_Title.get(), Manage::Utility::GetString(title));
    UIUtil::SetText(ui->label_Desc.get(), Manage::Utility::GetString(desc));
    return ui;
}

void NotAvailableUI::Quit() {
    if (NotAvailableUI* ui = notUI_.get()) ui->Close();
}

void NotAvailableUI::Close() { SetActive(false); }

void NotAvailableUI::OnClickTouch() { AppScene::Load(SceneType::LoginScene, true); }

void NotAvailableUI::Awake() {
    RegisterMethod("OnClickTouch", [this] { OnClickTouch(); });
}

void NotAvailableUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Desc", label_Desc);
}
