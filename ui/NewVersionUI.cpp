/*
 * Puts up the forced-update panel and, on its button, fetches the market record, opens the page it
 * names and loads the login scene. The work after the fetch sits in one callback with two early
 * exits, a failed answer and a record that does not parse; both show a notice and skip the page
 * and the scene load.
 */
#include "ui/NewVersionUI.h"

#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "foundation/JsonLoader.h"
#include "model/Utility.h"
#include "net/Config.h"
#include "platform/ServiceKit.h"
#include "startup/CommonData.h"
#include "startup/ConfigRecords.h"
#include "startup/MarketData.h"
#include "ui/AppScene.h"
#include "ui/MainUIMake.h"
#include "ui/MessageNotiUI.h"
#include "ui/UIUtil.h"

NewVersionUI* NewVersionUI::Open() {
    auto* ui = MainUI::ActiveUI<NewVersionUI>(eUIRootType::Overlay, UI::NewVersionUI,
                                              UIResc("Common", "Network", "NewVersionUI"), 1000, true, false);
    if (ui) newUI_ = ui;
    return ui;
}

void NewVersionUI::Quit() {
    if (NewVersionUI* ui = newUI_.get()) ui->Close();
}

void NewVersionUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), Manage::Utility::GetString(900978));
    UIUtil::SetText(label_Desc.get(), Manage::Utility::GetString(999019));
    UIUtil::SetText(label_Update.get(), Manage::Utility::GetString(900979));
}

void NewVersionUI::Close() { SetActive(false); }

void NewVersionUI::OnClickUpdate() {
    // The member shares ownership, so this config record stays alive even if Config replaces its
    // own. Without a config the market name is empty and Fetch is still called.
    cfg = Config::commonConfig;
    const std::string name = cfg ? cfg->marketJsonName : std::string();
    // The callback copies name, because the local may be gone when the answer arrives.
    ConfigRecords::Fetch(
        *this, ConfigRecords::Market(name), Config::isLocalConfig,
        [name](const ConfigRecords::Answer& answer) {
            if (!answer.isOk) {
                // On failure resultStr is the text to show; on success it holds the record's JSON.
                MessageNotiUI::Active(answer.resultStr, 2.0f, true, nullptr);
                return;
            }
            std::optional<MarketData> market = JsonLoader::TryLoad<MarketData>(answer.resultStr);
            if (!market) {
                MessageNotiUI::Active(fmt::format("format error : {0}", name), 2.0f, true, nullptr);
                return;
            }
            engine::Application::OpenURL(
                market->getUri(static_cast<int>(service::ServiceKit::getEnv().MarketCode())));
            AppScene::Load(SceneType::LoginScene, true);
        });
}

void NewVersionUI::Awake() {
    RegisterMethod("OnClickUpdate", [this] { OnClickUpdate(); });
}

void NewVersionUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Desc", label_Desc);
    v.Ref("label_Update", label_Update);
}
