#include "screens/login/Login_LoadResc.h"

#include "engine/Routine.h"
#include "foundation/AssetLoader.h"
#include "ui/AppMaster.h"

void Login_LoadResc::Enter() {
    LoginScene* s = scene.get();
    if (!s) return;
    s->UpdateText(999007);
    // The handle is a parameter, so it lives in the routine's frame, not in the lambda.
    s->StartCoroutine([](engine::Handle<LoginScene> owner) -> engine::Routine {
        co_await engine::WaitForSeconds{0.5f};
        if (!owner.get()) co_return;
        if (AppMaster::destroyData) AppMaster::destroyData();
        if (AppMaster::initializeData) AppMaster::initializeData();
        AssetLoader::UnLoadResc();
        if (LoginScene* self = owner.get()) self->OnMove(static_cast<int>(LoginSequence::CONNECT), 0);
    }(scene));
}
