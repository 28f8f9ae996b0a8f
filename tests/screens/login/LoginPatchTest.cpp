/*
 * Drives the real login scene through patching against a content server and a lobby server on the
 * local machine, and checks which bundles end up registered or which error box stops the login.
 * Each test publishes bundles or edits the manifest, then calls Run, which steps the engine until
 * a condition holds and closes the download box on the way. Bundles are afterwards looked up
 * through AssetLoader, and the content server's request count shows whether anything was fetched
 * again.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/ABUtil.h"
#include "foundation/AssetLoader.h"
#include "net/Config.h"
#include "net/NetworkManager.h"
#include "screens/login/LoginScene.h"
#include "screens/login/StartScenes.h"
#include "sdk/PlatformPlugin.h"
#include "server/AccountService.h"
#include "startup/ABConfig.h"
#include "startup/PatchJson.h"
#include "tests/support/ContentServer.h"
#include "tests/support/LocalServer.h"
#include "tests/support/World.h"
#include "ui/AppBreak.h"
#include "ui/MessageBoxUI.h"

namespace {

namespace fs = std::filesystem;

// The login road of a new guest in patch mode: the built-in configuration asks for patching, the
// content server serves the manifest and bundles, the lobby server answers the login. The download
// box is answered OK as a player would.
class LoginPatchTest : public testsupport::WorldTest {
  protected:
    LoginPatchTest()
        : local([this](GameServer& server) {
              service = std::make_unique<AccountService>(server, "127.0.0.1");
          }),
          content(local->lobbyPort()) {
        engine::SettingsStore::Reload();
        engine::SettingsStore::SetString("QVSDK_GuestID", "00112233445566778899AABBCCDDEEFF");
        sdk::PlatformPlugin::Reset();
        engine::Application::SetVersion("1.0.0");
        AppBreak::SetBt(BreakType::Break_None);
        engine::Resources::AddText(
            "server/local", fmt::format(R"({{"address": "127.0.0.1", "port": {0}, "certificate": "{1}"}})",
                                        local->lobbyPort(), local->certificateFile().string()));
        std::string config = engine::Resources::LoadText("config").value();
        // The 18 characters replaced are exactly the text searched for: 11 for the quoted key, 2
        // for the colon and space, 5 for false. The configuration must keep this spelling and
        // spacing, since a failed find returns npos and replace then throws.
        config.replace(config.find("\"patchMode\": false"), 18, "\"patchMode\": true");
        engine::Resources::AddText("config", config);
        StartScenes::Register();
        for (const char* name : {"TeamCreateScene", "RosterScene"})
            engine::SceneManager::RegisterScene(name, [] {});
    }
    ~LoginPatchTest() override {
        // These records live in static engine state, not in the fixture, so they have to be
        // removed before another test loads its configuration.
        for (const char* name : {"server/local", "config"}) engine::Resources::RemoveText(name);
        NetworkManager::Inst().Release();
        AssetLoader::Destroy();
    }

    // Returns true once `done` holds, and false after 30 seconds of real time or when an error box
    // appears during the download. The limit is wall-clock time because the downloads depend on
    // real network traffic, not on game time.
    bool Run(const std::function<bool()>& done) {
        engine::SceneManager::LoadScene("LoginScene");
        Frames(1);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            // A box starting with "[state" during the download is an error, not the size question.
            // This check has to precede the next one, which would record the error as the size
            // text and close it.
            if (State() == LoginSequence::PATCH_DOWNLOAD && !BoxText().empty() &&
                BoxText().find("[state") == 0)
                return false;
            if (State() == LoginSequence::PATCH_DOWNLOAD && !BoxText().empty()) {
                sizeText = BoxText();
                MessageBoxUI::Close();
            }
            // The loop gives the network and the content server a little real time before each
            // step, so the engine does not race through game time while a transfer is still under
            // way.
            NetworkManager::Inst().WaitForNetwork(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::Engine::Step(engine::Time::fixedDeltaTime());
        }
        return true;
    }
    // Falls back to none when the login scene or its component is gone, which is normal once the
    // login has moved on to another scene.
    static LoginSequence State() {
        auto* scene = engine::GameObject::Find("LoginScene");
        auto* login = scene ? scene->GetComponent<LoginScene>() : nullptr;
        return login ? login->currentState() : LoginSequence::none;
    }
    static std::string BoxText() {
        MessageBoxUI* box = MessageBoxUI::main();
        if (!box || !box->isActive()) return {};
        auto* text = box->transform()->Find("Box/Message");
        return text ? text->gameObject()->GetComponent<engine::Text>()->text() : std::string();
    }
    static bool In(const char* scene) { return engine::SceneManager::activeSceneName() == scene; }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The download question does not count as an error.
    static bool ErrorBox() { return BoxText().rfind("[state:", 0) == 0; }

    testsupport::TempDataDir data;
    // Declared before `local` because the callback given to `local` assigns it. Members are built
    // in this order and destroyed in reverse, so the service also outlives the server that it was
    // created with.
    std::unique_ptr<AccountService> service;
    testsupport::LocalServer local;
    testsupport::ContentServer content;
    // Text of the last download box that Run closed. Run does not clear it, so a test that runs
    // twice has to do so itself.
    std::string sizeText;
};

TEST_F(LoginPatchTest,
       AFirstStartDownloadsAndRegistersTheBundlesBeforeClubCreationAndTheNextDownloadsNothing) {
    content.Publish("texture_probe", {{"Probe.json", R"({"width": 3, "height": 5})"}});
    content.Publish("tbl_probe", {{"Note.txt", "from the patch"}});
    // The condition also accepts an error box, so a failed login ends the wait at once and the
    // next assertion prints its text instead of the test running into the time limit.
    ASSERT_TRUE(Run([] { return In("TeamCreateScene") || ErrorBox(); })) << BoxText();
    ASSERT_FALSE(ErrorBox()) << BoxText();
    EXPECT_NE(sizeText.find("bytes"), std::string::npos) << "the box names the download size: " << sizeText;
    EXPECT_NE(AssetLoader::FindBundle("Texture/Probe/Probe"), nullptr);
    // The bundle name texture_probe becomes the folder Texture/Probe, and the height of 5 comes
    // from the published Probe.json, which proves that the asset was read from the patch.
    auto probe = AssetLoader::LoadAsset<engine::Texture>("Texture/Probe", "Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->height(), 5);
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/Probe", "Note")->text, "from the patch");
    EXPECT_EQ(content->Requests("texture_probe.g"), 1);

    sizeText.clear();
    ASSERT_TRUE(Run([] { return In("TeamCreateScene") || ErrorBox(); }));
    ASSERT_FALSE(ErrorBox()) << BoxText();
    EXPECT_TRUE(sizeText.empty()) << "nothing to download, so no box";
    // The count is still 1 after the second login, so the bundle came from the local copy, and the
    // lookup below shows that it was registered all the same.
    EXPECT_EQ(content->Requests("texture_probe.g"), 1);
    EXPECT_NE(AssetLoader::FindBundle("TBL/Probe/Note"), nullptr);
}

TEST_F(LoginPatchTest, AManifestNamingAPathOutsideTheFolderStopsAtTheErrorBoxAndWritesNothing) {
    // The valid bundle is there to show that one bad entry refuses the whole manifest: the login
    // stops in the analysis state, before even "fine" is written.
    content.Publish("fine", {{"A.txt", "a"}});
    content.List({"bundles", "../escape", "0123456789abcdef0123456789abcdef", "", 10});
    ASSERT_TRUE(Run(ErrorBox));
    EXPECT_EQ(BoxText(), "[state:PATCH_ANALISYS]\nformat error : patch.json");
    EXPECT_FALSE(fs::exists(data.path() / "escape"));
    EXPECT_FALSE(fs::exists(ABConfig::localPath() / "fine"));
}

TEST_F(LoginPatchTest, ABundleThatCannotBeLoadedShowsItsLoadErrorInLoadResc) {
    PatchData entry = content.Publish("tbl_broken", {{"A.txt", "a"}});
    const std::string broken = "BBPACK1\n not a whole pack";
    content.Corrupt("tbl_broken", broken);
    // Hash and size are recomputed from the damaged bytes so that the manifest agrees with what is
    // served. The failure then belongs to loading the bundle, in LOADRESC, and not to a mismatch
    // found during the download.
    entry.hash1 = ABUtil::FileHash(broken);
    entry.bytes = static_cast<std::int64_t>(broken.size());
    content.List(entry);
    ASSERT_TRUE(Run(ErrorBox));
    EXPECT_EQ(BoxText(), "[state:LOADRESC]\ntbl_broken bundle Load error");
}

TEST_F(LoginPatchTest, OutsideLocalConfigurationModeEveryRecordComesFromTheContentServer) {
    // The built-in records turn patching off and name the lobby's certificate; the served ones
    // patch, and the lobby is trusted as the deployment trusts it.
    engine::Resources::RemoveText("config");
    engine::Resources::RemoveText("server/local");
    ASSERT_TRUE(NetworkManager::Inst().UpdateCertificateAuthority(local->certificateFile()));
    // The flag is static and would leak into later tests. Its destructor restores it even when a
    // failing ASSERT returns from the test early.
    struct Remote {
        Remote() { Config::isLocalConfig = false; }
        ~Remote() { Config::isLocalConfig = true; }
    } remote;
    content.Publish("tbl_remote", {{"Note.txt", "served"}});
    ASSERT_TRUE(Run([] { return In("TeamCreateScene") || ErrorBox(); })) << BoxText();
    ASSERT_FALSE(ErrorBox()) << BoxText();
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/Remote", "Note")->text, "served")
        << "the served configuration patches";
}

}  // namespace
