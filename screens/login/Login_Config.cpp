/*
 * Fetches the common record for this app version and market, parses it and stores it for later
 * states: Login_Platform logs its platform, and Login_Connect takes the server record's name from
 * it. A failed fetch or unreadable text opens the error box and leaves the sequence in CONFIG.
 */
#include "screens/login/Login_Config.h"

#include "foundation/EnumName.h"
#include "foundation/JsonLoader.h"
#include "net/Config.h"
#include "platform/ServiceKit.h"
#include "startup/CommonData.h"
#include "startup/ConfigRecords.h"

void Login_Config::Enter() {
    LoginScene* s = scene.get();
    if (!s) return;
    s->UpdateText(999001);
    service::IEnvironment& env = service::ServiceKit::getEnv();
    const ConfigRecords::Record record =
        ConfigRecords::Common(env.VersionNameShort(), EnumToName(env.MarketCode()));
    ConfigRecords::Fetch(
        *s, record, Config::isLocalConfig, Guarded([this](const ConfigRecords::Answer& answer) {
            if (!answer.isOk) return Error(answer.resultStr);
            std::optional<CommonData> cfg = JsonLoader::TryLoad<CommonData>(answer.resultStr);
            if (!cfg) return Error("format error : config");
            // Stored before the move, because the following states read it.
            Config::commonConfig = std::make_shared<const CommonData>(std::move(*cfg));
            Move(LoginSequence::PLATFORM);
        }));
}
