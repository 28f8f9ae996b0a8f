/*
 * Brings the game's content into memory and rebuilds the app's data on top of it. In patch mode
 * LoadBundles starts one routine per manifest entry; the routines share fCurrent for progress and
 * loadCount for completion, and the last one to succeed calls OnLoaded. Execute meanwhile turns
 * fCurrent into the bar's value. Both modes end in FinalStep, which moves to CONNECT after the
 * store has answered.
 */
#include "screens/login/Login_LoadResc.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>

#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "foundation/AssetLoader.h"
#include "model/Utility.h"
#include "net/Config.h"
#include "platform/ServiceKit.h"
#include "startup/ABConfig.h"
#include "startup/PatchJson.h"
#include "ui/AppMaster.h"

void Login_LoadResc::Enter() {
    LoginScene* s = scene.get();
    if (!s) return;
    // Comes first because FinalStep asks the same purchase service for its product list.
    service::ServiceKit::getPurchase().Init();
    s->UpdateText(999007);
    patching_ = Config::isPatchMode();
    if (!patching_) return FinalStep();
    s->UpdateProgress(0.0f);
    LoadBundles();
}

void Login_LoadResc::Execute() {
    // A zero total means LoadBundles has not set up the progress yet; the test also keeps the
    // division below valid.
    if (!patching_ || fTotal <= 0.0f) return;
    float sum = 0.0f;
    for (float f : fCurrent) sum += f;
    // With four bundles, one loaded, one at half and two not begun, the bar gets 1.5 / 4 = 0.375.
    if (LoginScene* s = scene.get()) s->UpdateProgress(sum / fTotal);
}

void Login_LoadResc::LoadBundles() {
    LoginScene* s = scene.get();
    const std::filesystem::path folder = ABConfig::localPath();
    std::optional<PatchJson> manifest = PatchJson::LoadFile(folder / ABConfig::jsonName);
    // Nothing downloaded and verified: there is nothing the game could run on.
    if (!manifest || manifest->GetList().empty()) return Error(Manage::Utility::GetString(999024));
    const std::vector<PatchData>& list = manifest->GetList();
    fTotal = static_cast<float>(list.size());
    // Sized in full before the first routine starts, since each routine writes to its own slot by
    // index.
    fCurrent.assign(list.size(), 0.0f);
    loadCount = 0;
    const int expected = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // The values are parameters, so they are copied into the routine's frame; the manifest
        // they come from is gone once LoadBundles returns.
        auto load = [](engine::Handle<LoginScene> owner, Login_LoadResc* self, size_t index, std::string name,
                       std::filesystem::path file, int count) -> engine::Routine {
            std::error_code ec;
            std::shared_ptr<engine::AssetBundle> bundle;
            std::string why = "missing";
            if (std::filesystem::is_regular_file(file, ec)) {
                auto request = std::make_unique<engine::AssetBundleCreateRequest>(file);
                while (!request->isDone()) {
                    engine::Log::Debug("[Async LoadBundle] {0} : {1:.1f}%", name,
                                       request->progress() * 100.0f);
                    // The owner is tested before `self` is touched, because this state goes away
                    // with the scene.
                    if (owner.get()) self->fCurrent[index] = request->progress();
                    co_await engine::NextFrame{};
                }
                bundle = request->assetBundle();
                why = request->error();
            }
            if (!owner.get()) co_return;
            // Set for a failed bundle as well, so the bar counts it as finished.
            self->fCurrent[index] = 1.0f;
            if (!bundle) {
                engine::Log::Error("[Async LoadBundle] {0} : {1}", name, why);
                self->Error(fmt::format("{0} bundle Load error", name));
                // Leaves before loadCount is raised. With one failure among five bundles the count
                // stops at 4, OnLoaded is not called and the sequence stays here under the error
                // box.
                co_return;
            }
            engine::Log::Warning("[Async LoadBundle Done] {0} : 100%", name);
            // Registered before it is counted, so that OnLoaded runs with the whole list in the
            // asset loader.
            AssetLoader::LoadBundls(name, std::move(bundle));
            if (++self->loadCount == count) self->OnLoaded();
        };
        s->StartCoroutine(load(scene, this, i, list[i].bundleName, folder / list[i].bundleName, expected));
    }
}

void Login_LoadResc::OnLoaded() {
    if (LoginScene* s = scene.get()) s->ProgressActive(false);
    // Stops Execute from reporting progress to the bar just hidden.
    patching_ = false;
    FinalStep();
}

void Login_LoadResc::FinalStep() {
    LoginScene* s = scene.get();
    if (!s) return;
    // The handle is a parameter, so it lives in the routine's frame, not in the lambda.
    s->StartCoroutine([](engine::Handle<LoginScene> owner) -> engine::Routine {
        co_await engine::WaitForSeconds{0.5f};
        if (!owner.get()) co_return;
        // The old data goes before the new is built, and in patch mode this happens after the
        // bundles are registered. Either hook may be unset.
        if (AppMaster::destroyData) AppMaster::destroyData();
        if (AppMaster::initializeData) AppMaster::initializeData();
        AssetLoader::UnLoadResc();
        // Whatever the store answers, the login goes on.
        service::ServiceKit::getPurchase().ProuctList("kr", [owner](bool, const std::string&) {
            if (LoginScene* self = owner.get()) self->OnMove(static_cast<int>(LoginSequence::CONNECT), 0);
        });
    }(scene));
}
