/*
 * Sorts the login by the configured service state and ends in a move to another login step, an
 * update break, the error box or an opened market address. Enter keeps the configuration in cfg,
 * from which both downloads take their file name. The white list and the market file go through
 * ConfigRecords, and each answer is checked twice: that it arrived and that it parses.
 */
#include "screens/login/Login_Service.h"

#include "engine/Application.h"
#include "foundation/JsonLoader.h"
#include "model/Utility.h"
#include "net/Config.h"
#include "platform/ServiceKit.h"
#include "startup/CommonData.h"
#include "startup/ConfigRecords.h"
#include "startup/MarketData.h"
#include "startup/WhiteListData.h"
#include "ui/AppBreak.h"

void Login_Service::Enter() {
    if (LoginScene* s = scene.get()) s->UpdateText(999004);
    // Shared ownership keeps this configuration alive for OnRecommendUpdate, which runs only after
    // the player has answered the box.
    cfg = Config::commonConfig;
    switch (static_cast<CommonData::Service>(Config::serviceType())) {
        case CommonData::Service::RECOMMENDUPDATE:
            MessageBoxUI::Open(MsgType::OkCancel, Guarded([this](MsgID id) { OnRecommendUpdate(id); }),
                               999011, 900958, 900951, 900952);
            return;
        case CommonData::Service::FORCEUPDATE:
            return AppBreak::UpdateBreakType(BreakType::Break_VersionUpdate);
        // Only this state reaches the maintenance check below; the other cases return from the
        // switch.
        case CommonData::Service::SERVICE:
            break;
        default:
            return Error(Manage::Utility::GetStringFormat(999023, Config::serviceType()));
    }
    if (!Config::isMaintance()) return Move(LoginSequence::PATCH_ANALISYS);
    const std::string name = cfg ? cfg->whitelistJsonName : std::string();
    LoginScene* s = scene.get();
    if (!s) return;
    ConfigRecords::Fetch(*s, ConfigRecords::WhiteList(name), Config::isLocalConfig,
                         [this, name](const ConfigRecords::Answer& a) {
                             // resultStr has two roles: the error text when isOk is false, the
                             // JSON to parse when it is true.
                             if (!a.isOk) return Error(a.resultStr);
                             std::optional<WhiteListData> list =
                                 JsonLoader::TryLoad<WhiteListData>(a.resultStr);
                             if (!list) return Error("format error : " + name);
                             Move(list->isOK(service::ServiceKit::UID()) ? LoginSequence::PATCH_ANALISYS
                                                                         : LoginSequence::MAINTANCE);
                         });
}

void Login_Service::OnRecommendUpdate(MsgID id) {
    // Any answer but Ok declines the update and goes on to the patch step.
    if (id != MsgID::Ok) return Move(LoginSequence::PATCH_ANALISYS);
    const std::string name = cfg ? cfg->marketJsonName : std::string();
    LoginScene* s = scene.get();
    if (!s) return;
    ConfigRecords::Fetch(
        *s, ConfigRecords::Market(name), Config::isLocalConfig, [this, name](const ConfigRecords::Answer& a) {
            if (!a.isOk) return Error(a.resultStr);
            std::optional<MarketData> market = JsonLoader::TryLoad<MarketData>(a.resultStr);
            if (!market) return Error("format error : " + name);
            // No Move follows, so the login stays in this step once the address is opened.
            engine::Application::OpenURL(
                market->getUri(static_cast<int>(service::ServiceKit::getEnv().MarketCode())));
        });
}
