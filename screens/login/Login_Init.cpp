#include "screens/login/Login_Init.h"

#include <memory>

#include "engine/Routine.h"
#include "foundation/GameSetting.h"
#include "net/NetworkManager.h"
#include "platform/ServiceKit.h"
#include "ui/AppNetwork.h"

void Login_Init::Enter() {
    LoginScene* s = scene.get();
    if (!s) return;
    s->UpdateText(999001);
    // The handle is a parameter, so it lives in the routine's frame, not in the lambda.
    s->StartCoroutine([](engine::Handle<LoginScene> owner) -> engine::Routine {
        co_await engine::WaitForSeconds{0.5f};
        LoginScene* self = owner.get();
        if (!self) co_return;
        service::ServiceKit::Init();
        GameSetting::Initialize();
        NetworkManager::Inst().Initialize(std::make_shared<AppNetwork>());
        self->OnMove(static_cast<int>(LoginSequence::CONFIG), 0);
    }(scene));
}
