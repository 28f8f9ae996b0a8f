#include "screens/login/Login_Config.h"

#include "foundation/JsonLoader.h"
#include "net/Config.h"
#include "startup/CommonData.h"
#include "startup/ConfigRecords.h"

void Login_Config::Enter() {
    if (LoginScene* s = scene.get()) s->UpdateText(999001);
    ConfigRecords::Load(ConfigRecords::CommonPath(), Guarded([this](const ConfigRecords::Answer& answer) {
                            if (!answer.isOk) return Error(answer.resultStr);
                            std::optional<CommonData> cfg = JsonLoader::TryLoad<CommonData>(answer.resultStr);
                            if (!cfg) return Error("format error : config");
                            Config::commonConfig = std::make_shared<const CommonData>(std::move(*cfg));
                            Move(LoginSequence::PLATFORM);
                        }));
}
