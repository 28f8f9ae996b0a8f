/*
 * Shows the maintenance notice and fetches it again on request. Apply picks a config record from
 * the app version and the configured file name and starts the fetch; the callback then fills in
 * the description and the time left. Open, Start and the refresh control all go through Apply, so
 * the callback can run several times on one panel and overwrites what it showed before.
 */
#include "ui/MaintenanceUI.h"

#include <cmath>

#include "engine/DeviceClock.h"
#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "foundation/GameSetting.h"
#include "foundation/JsonLoader.h"
#include "model/Utility.h"
#include "net/Config.h"
#include "platform/ServiceKit.h"
#include "startup/CommonData.h"
#include "startup/ConfigRecords.h"
#include "startup/MaintanceData.h"
#include "ui/AppScene.h"
#include "ui/ContentTimerUI.h"
#include "ui/MainUIMake.h"
#include "ui/MessageNotiUI.h"
#include "ui/UIUtil.h"

// The static handle is set only on success and is what Quit uses to find the panel.
MaintenanceUI* MaintenanceUI::Open() {
    auto* ui =
        MainUI::ActiveUI<MaintenanceUI>(eUIRootType::Overlay, UI::MaintenanceUI,
                                        UIResc("Common", "Network", "MaintenanceUI"), 1000, true, false);
    if (!ui) return nullptr;
    maintenanceUI_ = ui;
    ui->Apply();
    return ui;
}

void MaintenanceUI::Quit() {
    if (MaintenanceUI* ui = maintenanceUI_.get()) ui->Close();
}

// The description is blanked so that the template's text does not show while the first fetch is
// under way.
void MaintenanceUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), Manage::Utility::GetString(900961));
    UIUtil::SetText(label_SubTitle.get(), Manage::Utility::GetString(900962));
    UIUtil::SetText(label_Time.get(), Manage::Utility::GetString(900963));
    UIUtil::SetText(label_Refresh.get(), Manage::Utility::GetString(900973));
    UIUtil::SetText(label_Desc.get(), "");
}

void MaintenanceUI::Close() { SetActive(false); }

// Until OnEnd has set bEnd, a refresh only fetches the notice again.
void MaintenanceUI::OnRefresh() {
    if (bEnd)
        AppScene::Load(SceneType::LoginScene, true);
    else
        Apply();
}

// Reads the shared config anew on each call, so a refresh picks up one that was replaced
// meanwhile. Without a config the file name is empty.
void MaintenanceUI::Apply() {
    cfg = Config::commonConfig;
    const std::string name = cfg ? cfg->maintanceJsonName : std::string();
    // The callback holds a handle instead of this, because the panel may be gone by the time the
    // answer arrives.
    engine::Handle<MaintenanceUI> self(this);
    const ConfigRecords::Record record =
        ConfigRecords::Maintance(service::ServiceKit::getEnv().VersionNameShort(), name);
    ConfigRecords::Fetch(
        *this, record, Config::isLocalConfig, [self, name](const ConfigRecords::Answer& answer) {
            MaintenanceUI* ui = self.get();
            if (!ui) return;
            // On a failed fetch the answer's string is the message to show, not JSON. Returning
            // here, as after a parse failure, leaves the description and timer as they were.
            if (!answer.isOk) {
                MessageNotiUI::Active(answer.resultStr, 2.0f, true, nullptr);
                return;
            }
            std::optional<MaintanceData> notice = JsonLoader::TryLoad<MaintanceData>(answer.resultStr);
            if (!notice) {
                MessageNotiUI::Active(fmt::format("format error : {0}", name), 2.0f, true, nullptr);
                return;
            }
            UIUtil::SetText(ui->label_Desc.get(), notice->getText(static_cast<int>(GameSetting::Language())));
            // A notice that yields no remaining time counts as 0. The fraction is cut off, not
            // rounded: 125.9 seconds becomes 125.
            const double remain = notice->getRemainSecond(engine::DeviceClock::UtcNow()).value_or(0.0);
            if (ContentTimerUI* t = ui->timer.get()) t->Apply(static_cast<int>(std::trunc(remain)), 0, false);
        });
}

void MaintenanceUI::Awake() {
    RegisterMethod("OnRefresh", [this] { OnRefresh(); });
}

// Only the authored references are listed; cfg and bEnd are run-time state and stay out.
void MaintenanceUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Desc", label_Desc);
    v.Ref("label_SubTitle", label_SubTitle);
    v.Ref("label_Time", label_Time);
    v.Ref("label_Refresh", label_Refresh);
    v.Ref("timer", timer);
}
