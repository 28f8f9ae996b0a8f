/*
 * Opens one overlay panel for the break reason it is given, and goes back to the login scene when
 * OK is clicked.
 */
#include "ui/BreakSceneUI.h"

#include "ui/AppScene.h"
#include "ui/MaintenanceUI.h"
#include "ui/NetworkFailUI.h"
#include "ui/NewVersionUI.h"
#include "ui/NotAvailableUI.h"

void BreakSceneUI::Apply(BreakType bt) {
    switch (bt) {
        case BreakType::Break_NetworkConnectError:
            NetworkFailUI::Open();
            break;
        case BreakType::Break_Maintaince:
            MaintenanceUI::Open();
            break;
        case BreakType::Break_VersionUpdate:
            NewVersionUI::Open();
            break;
        // The reason is passed on only here, so one panel can serve every value without a case of
        // its own.
        default:
            NotAvailableUI::Open(bt);
            break;
    }
}

void BreakSceneUI::OnClickOK() { AppScene::Load(SceneType::LoginScene, false); }

void BreakSceneUI::Awake() {
    RegisterMethod("OnClickOK", [this] { OnClickOK(); });
}
