/*
 * Runs whole patches against a local HTTP server and checks what ends up on disk. A patch compares
 * the remote manifest with the local one and with the hashes of the files themselves, then
 * downloads what differs. Tests publish, change, drop, cut or corrupt bundles on the server, run
 * Patch again, and read the server's request counts to see what was fetched. Throughout, the local
 * manifest must list just those bundles whose files carry the right hash, also after a failure.
 * The last part covers the manifest class, size texts, asset keys and reconnecting after a server
 * restart.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Md5.h"
#include "engine/net/HttpRequest.h"
#include "foundation/ABUtil.h"
#include "foundation/JsonLoader.h"
#include "startup/ABConfig.h"
#include "startup/ABDownLoad.h"
#include "startup/ABPatch.h"
#include "startup/ConfigRecords.h"
#include "startup/MaintanceData.h"
#include "startup/PatchJson.h"
#include "tests/support/ContentServer.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

// One start's patch against the local content server, as the login runs it: the manifest fetched,
// compared with the files, and what changed downloaded by the three-slot downloader.
class PatchDownloadTest : public testsupport::WorldTest {
  protected:
    // What one run of Patch shows. When nothing is needed, the fields after downloads keep their
    // defaults, so done is false although nothing went wrong.
    struct Outcome {
        bool needed = false;
        int downloads = 0;
        bool done = false;
        std::string error;
        std::vector<float> progress;
    };

    // Steps frames until the condition holds, since the downloader needs running frames to move
    // on. The short sleep leaves time for the network, and after 20 seconds it gives up with
    // false, so a stuck transfer fails the test without hanging it.
    static bool WaitFor(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Runs one start from manifest to finished download. The callbacks hold references to the
    // local result, so the function must wait for the downloader to end before it returns.
    Outcome Patch() {
        Outcome out;
        std::unique_ptr<engine::HttpRequest> request =
            engine::HttpRequest::Get(content.ManifestUrl(), ConfigRecords::kMaxText);
        EXPECT_TRUE(WaitFor([&] { return request->isDone(); }));
        EXPECT_EQ(request->error(), "");
        std::string why;
        std::optional<PatchJson> remote = PatchJson::Parse(request->text(), why);
        EXPECT_TRUE(remote.has_value()) << why;
        // ASSERT cannot be used in a function that returns a value, so the missing manifest is
        // checked by EXPECT and then left by hand before it is dereferenced.
        if (!remote) return out;
        // On a first start there is no local manifest, and LoadFile passes on an empty optional.
        ABPatch patch = ABPatch::Analisys(PatchJson::LoadFile(Manifest()), *remote, ABConfig::localPath());
        out.needed = patch.isNeedPatch();
        // Both values are read now because the patch is moved into the loader further down.
        out.downloads = patch.downLoadCount();
        if (!out.needed) return out;
        engine::GameObject* holder = engine::GameObject::Create(std::string(ABConfig::goPatchName));
        ABDownLoad* loader = holder->AddComponent<ABDownLoad>();
        loader->Apply(std::move(patch), ABConfig::svrName + "/100/Other");
        loader->onProgress = [&out](float f) { out.progress.push_back(f); };
        loader->onDone = [&out] { out.done = true; };
        loader->onError = [&out](const std::string& e) { out.error = e; };
        loader->StartDownLoad();
        // A run ends in one of two ways, done or a non-empty error; waiting for done alone would
        // sit out the full time limit on each failure test.
        EXPECT_TRUE(WaitFor([&] { return out.done || !out.error.empty(); }));
        // The object is looked for one frame after the end, which gives its destruction time to
        // take effect.
        Frames(1);
        EXPECT_EQ(engine::GameObject::Find(ABConfig::goPatchName), nullptr)
            << "the downloader ends with its object";
        return out;
    }

    static fs::path Manifest() { return ABConfig::localPath() / ABConfig::jsonName; }
    static std::vector<std::string> LocalNames() {
        std::vector<std::string> names;
        if (auto local = PatchJson::LoadFile(Manifest()))
            for (const PatchData& entry : local->GetList()) names.push_back(entry.bundleName);
        return names;
    }
    // Every listed bundle is on disk with the hash the manifest names.
    static void ExpectManifestMatchesDisk() {
        // Without a local manifest there is nothing to compare and the check passes, so it says
        // nothing about whether bundles were recorded.
        std::optional<PatchJson> local = PatchJson::LoadFile(Manifest());
        if (!local) return;
        for (const PatchData& entry : local->GetList())
            EXPECT_EQ(ABUtil::FileHashOf(ABConfig::localPath() / entry.bundleName).value_or(""), entry.hash1)
                << entry.bundleName;
    }

    // The name is packed in as well, so two bundles of equal size still differ in content.
    // Publishing a name again with another size or fill gives it a new hash.
    PatchData PublishSized(const std::string& name, size_t bytes, char fill = 'a') {
        return content.Publish(name, {{"Data.bytes", std::string(bytes, fill)}, {"Name.txt", name}});
    }

    testsupport::TempDataDir data;
    testsupport::ContentServer content;
};

TEST_F(PatchDownloadTest, FirstStartDownloadsEveryBundleWithProgressAndTheNextStartNothing) {
    // Five bundles are more than the three slots, so slots have to be used again. The sizes run
    // from 20000 to 24000 bytes.
    for (int i = 0; i < 5; ++i) PublishSized("tbl_b" + std::to_string(i), 20000 + 1000 * i);
    Outcome first = Patch();
    EXPECT_TRUE(first.done) << first.error;
    EXPECT_EQ(first.downloads, 5);
    ASSERT_FALSE(first.progress.empty());
    for (size_t i = 1; i < first.progress.size(); ++i) EXPECT_GE(first.progress[i], first.progress[i - 1]);
    EXPECT_FLOAT_EQ(first.progress.back(), 1.0f);
    EXPECT_EQ(LocalNames().size(), 5u);
    ExpectManifestMatchesDisk();
    // The server holds each bundle under its name plus ".g". The counts add up over the test, so
    // finding 1 again after the second start proves that nothing was fetched twice.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(content->Requests("tbl_b" + std::to_string(i) + ".g"), 1);

    Outcome second = Patch();
    EXPECT_FALSE(second.needed);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(content->Requests("tbl_b" + std::to_string(i) + ".g"), 1);
}

TEST_F(PatchDownloadTest, AChangedBundleAloneIsFetchedAgainAndADroppedOneIsDeleted) {
    for (const char* name : {"ui_a", "ui_b", "ui_c"}) PublishSized(name, 5000);
    ASSERT_TRUE(Patch().done);
    PublishSized("ui_b", 6000, 'z');
    // Takes the bundle out of the published set; the next patch then removes the local file
    // because the remote manifest no longer names it.
    content.Drop("ui_c");
    Outcome next = Patch();
    EXPECT_TRUE(next.done) << next.error;
    EXPECT_EQ(next.downloads, 1);
    EXPECT_EQ(content->Requests("ui_a.g"), 1);
    EXPECT_EQ(content->Requests("ui_b.g"), 2);
    EXPECT_EQ(content->Requests("ui_c.g"), 1);
    EXPECT_FALSE(fs::exists(ABConfig::localPath() / "ui_c"));
    std::vector<std::string> kept = LocalNames();
    // Sorted so that the comparison does not depend on the order in which entries were recorded.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"ui_a", "ui_b"}));
    ExpectManifestMatchesDisk();
}

TEST_F(PatchDownloadTest, AFileAlteredOnDiskIsFetchedAgainThoughTheManifestListsIt) {
    PublishSized("texture_x", 3000);
    ASSERT_TRUE(Patch().done);
    // The local manifest still has the correct hash. The change is found because the comparison
    // hashes the file on disk and does not trust the list.
    ASSERT_TRUE(engine::Files::WriteAtomic(ABConfig::localPath() / "texture_x", "tampered"));
    Outcome next = Patch();
    EXPECT_TRUE(next.done) << next.error;
    EXPECT_EQ(content->Requests("texture_x.g"), 2);
    ExpectManifestMatchesDisk();
}

TEST_F(PatchDownloadTest, ACutConnectionEndsThePatchAndTheNextStartFetchesOnlyWhatIsMissing) {
    const std::vector<std::string> names = {"p_a", "p_b", "p_c", "p_d", "p_e"};
    for (const std::string& name : names) PublishSized(name, 200000);
    // The connection breaks after 50000 bytes, well inside a bundle built from 200000.
    content->CutAfter("p_c.g", 50000);
    engine::LogCapture log;
    Outcome first = Patch();
    EXPECT_FALSE(first.done);
    // rfind with position 0 looks at the start alone, so this asks whether the error begins with
    // the bundle's name in brackets.
    EXPECT_EQ(first.error.rfind("[p_c] ", 0), 0u) << first.error;
    EXPECT_TRUE(log.Contains("p_c failed")) << "a clear log line names the bundle";
    // How many of the others finished before the cut depends on timing, so the test reads the
    // survivors and does not assume them. If two were kept, the second run must download 5 - 2 =
    // 3.
    std::vector<std::string> kept = LocalNames();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "p_c"), 0);
    EXPECT_FALSE(fs::exists(ABConfig::localPath() / "p_c")) << "no half file is left";
    ExpectManifestMatchesDisk();

    // A limit of -1 lifts the cut.
    content->CutAfter("p_c.g", -1);
    Outcome second = Patch();
    EXPECT_TRUE(second.done) << second.error;
    EXPECT_EQ(second.downloads, static_cast<int>(names.size() - kept.size()));
    for (const std::string& name : kept) EXPECT_EQ(content->Requests(name + ".g"), 1) << name << " was kept";
    EXPECT_EQ(LocalNames().size(), names.size());
    ExpectManifestMatchesDisk();
}

TEST_F(PatchDownloadTest, ACorruptBodyIsRefusedByItsMd5AndDeleted) {
    PublishSized("good", 4000);
    PublishSized("bad", 4000);
    // The manifest keeps the hash of the real bundle while the server sends this text. The
    // transfer itself succeeds, so the mismatch is found by the MD5 check afterwards, and the
    // error has no bracketed name as transfer errors do.
    content.Corrupt("bad", "these are not the bytes the manifest hashed");
    engine::LogCapture log;
    Outcome out = Patch();
    EXPECT_EQ(out.error, "bad file hash Error !");
    EXPECT_TRUE(log.Contains("bad has MD5"));
    EXPECT_FALSE(fs::exists(ABConfig::localPath() / "bad"));
    std::vector<std::string> kept = LocalNames();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "bad"), 0);
    ExpectManifestMatchesDisk();
}

TEST_F(PatchDownloadTest, ABodyLongerThanItsManifestSaysEndsThePatchThereAndLeavesNoFile) {
    PublishSized("fits", 4000);
    const PatchData listed = PublishSized("long", 4000);
    // 16u << 20 is 16777216 bytes, far more than the manifest lists. The transfer must stop at the
    // listed size, as the error shows, and not take in the whole body before judging it.
    content.Corrupt("long", std::string(16u << 20, 'x'));
    engine::LogCapture log;
    Outcome out = Patch();
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.error, fmt::format("[long] the body is longer than the {0} bytes expected", listed.bytes));
    EXPECT_TRUE(log.Contains("long failed"));
    EXPECT_FALSE(fs::exists(ABConfig::localPath() / "long")) << "the partial file is deleted";
    std::vector<std::string> kept = LocalNames();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "long"), 0);
    ExpectManifestMatchesDisk();
}

TEST_F(PatchDownloadTest, ATextLongerThanItsBoundIsAnErrorAndAManifestOfHugeBundlesIsRefused) {
    PublishSized("some", 4000);
    std::unique_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(content.ManifestUrl(), 16);
    ASSERT_TRUE(WaitFor([&] { return request->isDone(); }));
    EXPECT_EQ(request->error(), "the body is longer than the 16 bytes expected");
    // The request fails, but may hold what came in before the limit; that part must not exceed the
    // limit either.
    EXPECT_LE(request->text().size(), 16u);

    // The first value is one byte above the limit, the smallest that must be refused; the others
    // are far larger. The refusal happens while parsing, before any download could start.
    for (std::int64_t bytes :
         {PatchData::kMaxBytes + 1, std::int64_t{1} << 40, std::int64_t{1000000000000000}}) {
        PatchJson huge;
        huge.Add({"bundles", "huge", "0", "", bytes});
        std::string why;
        EXPECT_FALSE(PatchJson::Parse(huge.ToText(), why).has_value()) << bytes;
        EXPECT_NE(why.find("above 1 GiB"), std::string::npos) << why;
    }
}

TEST_F(PatchDownloadTest, AListWithNoBytesShowsFullProgressNotNaN) {
    PatchData entry = PublishSized("empty_size", 1000);
    // With a total of zero bytes, progress as received over total would be 0/0, which is NaN. The
    // hash is that of an empty body, so the download can still verify and complete.
    entry.bytes = 0;
    entry.hash1 = engine::Md5::Hex("");
    content.List(entry);
    content.Corrupt("empty_size", "");
    Outcome out = Patch();
    EXPECT_TRUE(out.done) << out.error;
    ASSERT_FALSE(out.progress.empty());
    for (float f : out.progress) EXPECT_FALSE(std::isnan(f));
    EXPECT_FLOAT_EQ(out.progress.back(), 1.0f);
}

TEST_F(PatchDownloadTest, AManifestNamingAPathOutsideTheFolderIsRefusedWholeAndTouchesNothing) {
    PublishSized("fine", 1000);
    // Puts a real bundle and a valid manifest in place, so that a wrong deletion below would have
    // something to delete.
    ASSERT_TRUE(Patch().done);
    const fs::path outside = data.path() / "x";
    ASSERT_TRUE(engine::Files::WriteAtomic(outside, "keep me"));
    const std::string longName(PatchJson::kMaxBundleName + 1, 'n');
    // The names cover parent folders, absolute paths, both kinds of separator, a drive prefix, the
    // manifest's own file name, and a name one character over the limit.
    for (const std::string& name :
         {std::string("../x"), std::string("/etc/x"), std::string("a/b"), std::string(".."),
          std::string("a\\b"), std::string("C:x"), std::string("patch.json"), longName}) {
        PatchJson bad;
        // The first entry is acceptable, so the refusal shows that one bad name rejects the whole
        // manifest and not just its own entry.
        bad.Add({"bundles", "fine", "0", "", 1});
        bad.Add({"bundles", name, "0", "", 1});
        std::string why;
        EXPECT_FALSE(PatchJson::Parse(bad.ToText(), why).has_value()) << name;
        EXPECT_NE(why.find("refused bundle name"), std::string::npos) << name;
        // A local manifest tampered the same way is read as none: nothing it names is deleted.
        ASSERT_TRUE(engine::Files::WriteAtomic(Manifest(), bad.ToText()));
        // The remote manifest is empty here, so each bundle named by a readable local manifest
        // would count as dropped and be deleted. That "fine" survives shows that the local one was
        // refused whole.
        ABPatch patch =
            ABPatch::Analisys(PatchJson::LoadFile(Manifest()), PatchJson{}, ABConfig::localPath());
        EXPECT_FALSE(patch.localPatchJson.has_value());
        EXPECT_TRUE(fs::exists(outside)) << name;
        EXPECT_TRUE(fs::exists(ABConfig::localPath() / "fine")) << name;
    }
    EXPECT_EQ(engine::Files::ReadAll(outside).value_or(""), "keep me");
}

TEST_F(PatchDownloadTest, AListOfTwoStartsTwoSlotsAndAVerifiedFileNotInTheManifestStaysUnlisted) {
    PatchData a = PublishSized("two_a", 1000);
    PatchData b = PublishSized("two_b", 1000);
    ABPatch patch = ABPatch::Analisys(std::nullopt, content.manifest(), ABConfig::localPath());
    engine::GameObject* holder = engine::GameObject::Create(std::string(ABConfig::goPatchName));
    ABDownLoad* loader = holder->AddComponent<ABDownLoad>();
    loader->Apply(std::move(patch), ABConfig::svrName + "/100/Other");
    bool done = false;
    loader->onDone = [&done] { done = true; };
    loader->StartDownLoad();
    // Counted right after the start, before a frame has run: two bundles fill two of the three
    // slots and the last stays empty.
    EXPECT_EQ(std::count_if(loader->down.begin(), loader->down.end(),
                            [](const auto& slot) { return slot.has_value(); }),
              2);
    ASSERT_TRUE(WaitFor([&] { return done; }));

    // The file of a third bundle is on disk with the right hash, but no download listed it.
    PatchData c = PublishSized("two_c", 1000);
    // Copies the server's own file under its local name, without the ".g", so its hash matches the
    // new manifest.
    std::filesystem::copy_file(content.bundles() / "bundles" / "two_c.g", ABConfig::localPath() / "two_c");
    ABPatch next =
        ABPatch::Analisys(PatchJson::LoadFile(Manifest()), content.manifest(), ABConfig::localPath());
    // The matching file on disk is enough to need no download, though the local manifest lacks the
    // entry. Being verified does not add it to the list; the two downloaded bundles are still
    // there.
    EXPECT_FALSE(next.isNeedPatch());
    EXPECT_EQ(next.localPatchJson->GetData("two_c"), nullptr);
    EXPECT_NE(next.localPatchJson->GetData(a.bundleName), nullptr);
    EXPECT_NE(next.localPatchJson->GetData(b.bundleName), nullptr);
    EXPECT_EQ(c.bundleName, "two_c");
}

TEST(PatchJsonTest, UpdateReplacesInPlaceAndRepeatedRemoteEntriesAreComparedWithOneFile) {
    PatchJson manifest;
    manifest.Add({"d", "a", "1", "", 1});
    manifest.Add({"d", "b", "2", "", 2});
    // An entry with a known name is replaced at its own position, so "a" stays first; an unknown
    // name such as "c" is appended.
    manifest.UpdateData({"d", "a", "9", "", 9});
    ASSERT_EQ(manifest.GetList().size(), 2u);
    EXPECT_EQ(manifest.GetList()[0].hash1, "9");
    manifest.UpdateData({"d", "c", "3", "", 3});
    EXPECT_EQ(manifest.GetList().back().bundleName, "c");
    EXPECT_TRUE(manifest.Delete("b"));
    EXPECT_FALSE(manifest.Delete("b"));

    testsupport::TempDataDir folder;
    PatchJson remote;
    // The folder is empty, so both variants of "same" are missing. The second and third entries
    // are identical and count once, which leaves two downloads of 5 + 7 = 12 bytes.
    remote.Add({"d", "same", "00000000000000000000000000000000", "", 5});
    remote.Add({"d", "same", "11111111111111111111111111111111", "", 7});
    remote.Add({"d", "same", "11111111111111111111111111111111", "", 7});
    ABPatch patch = ABPatch::Analisys(std::nullopt, remote, folder.path());
    EXPECT_EQ(patch.downLoadCount(), 2) << "a repeated entry is listed once";
    EXPECT_EQ(patch.totalDownLoadBytes, 12);
}

TEST(PatchSizeTest, SizeTexts) {
    // A unit is left once its value is above 1000, but each step divides by 1024: 1001 / 1024
    // gives 0.98KB, while 1024000 / 1024 is exactly 1000 and stays in KB. The last case, 2 to the
    // power of 50, is too large for the GB text and is shown as plain bytes.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0bytes"},
                                                          {1000, "1000bytes"},
                                                          {1001, "0.98KB"},
                                                          {1500000, "1.43MB"},
                                                          {1024000, "1,000.00KB"},
                                                          {3LL << 30, "3.00GB"},
                                                          {1LL << 50, "1125899906842624bytes"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(ABUtil::GetPatchSize(bytes), text) << bytes;
}

TEST(PatchKeysTest, KeysOfAssetPaths) {
    // A bundle key drops the last part of the path, lowers the rest and joins it with underscores.
    // A path without a slash has no folder, so the key is empty.
    EXPECT_EQ(ABUtil::MakeBundleKey("Player/Model/P001/Body"), "player_model_p001");
    EXPECT_EQ(ABUtil::MakeBundleKey("Body"), "");
    // A resource key keeps the last part, unlike a bundle key.
    EXPECT_EQ(ABUtil::MakeRescKey("Texture/SlotEvent/E_SLOT_BG_002"), "texture_slotevent_e_slot_bg_002");
    // Only A-Z lower: the bytes beside them and past ASCII stay as they are.
    EXPECT_EQ(ABUtil::MakeRescKey("@AZ[`az{\xC9"), "@az[`az{\xC9");
    EXPECT_EQ(ABUtil::MakeAssetName("Texture/SlotEvent/E_SLOT_BG_002"), "E_SLOT_BG_002");
    // Without a slash there is no value, which is different from an empty name; callers have to
    // check for it.
    EXPECT_EQ(ABUtil::MakeAssetName("Body"), std::nullopt);
}

// The built-in maintenance notice names a fixed end long past; the local content server serves
// it as a maintenance still to run, so the maintenance screen has a time left to show.
// A finished request leaves its connection open for the next one; a connection the server has
// dropped since (it went down and came back on its port) is replaced, not failed on.
TEST_F(PatchDownloadTest, RequestsGoOnThroughTheServersRestart) {
    // Sends a fresh request each time and returns its error text, empty on success.
    const auto fetch = [&] {
        std::unique_ptr<engine::HttpRequest> request =
            engine::HttpRequest::Get(content.ManifestUrl(), ConfigRecords::kMaxText);
        EXPECT_TRUE(WaitFor([&] { return request->isDone(); }));
        return request->error();
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fetch(), "") << "request " << i;
    const std::uint16_t port = content->port();
    content->Stop();
    EXPECT_NE(fetch(), "") << "nothing listens";
    std::string error;
    ASSERT_TRUE(content->Start(error)) << error;
    // The address the requests use contains the port, so the rest of the test makes sense just
    // when the server is back on the same one.
    ASSERT_EQ(content->port(), port);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fetch(), "") << "request " << i << " after the restart";
    // Three requests before the stop and three after the restart make 6. The failed one did not
    // reach the server, and the count carries over the restart.
    EXPECT_EQ(content->Requests("patch.json"), 6);
}

TEST_F(PatchDownloadTest, TheLocalMaintenanceNoticeEndsAfterNow) {
    std::unique_ptr<engine::HttpRequest> request =
        engine::HttpRequest::Get(ABConfig::svrName + "/100/local.json", ConfigRecords::kMaxText);
    ASSERT_TRUE(WaitFor([&] { return request->isDone(); }));
    ASSERT_EQ(request->error(), "");
    std::optional<MaintanceData> notice = JsonLoader::TryLoad<MaintanceData>(request->text());
    ASSERT_TRUE(notice);
    // Measured with the device clock, the end must lie ahead, by no more than one hour. A time
    // that could not be read would have no value and stop the test at the next line.
    const std::optional<double> left = notice->getRemainSecond(engine::DeviceClock::UtcNow());
    ASSERT_TRUE(left);
    EXPECT_GT(*left, 0.0);
    EXPECT_LE(*left, 3600.0);
    EXPECT_NE(notice->getText(1), "");
}

}  // namespace
