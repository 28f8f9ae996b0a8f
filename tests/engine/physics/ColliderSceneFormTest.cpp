#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ContentStamp.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderScene.h"
#include "engine/physics/LayerMask.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using engine::ColliderScene;
using engine::GameObject;

// A scene of every shape, with entries that fail at each step of their reading.
const char* kScene = R"({"name": "Park", "objects": [
    {"name": "Ground", "layer": "Floor", "plane": {"center": [0, 0, 5], "size": [100, 90]},
     "properties": {"kind": "grass", "n": 3}},
    {"name": "Wall", "layer": "VisCollision", "position": [0, 0.5, 50], "rotation": [0, 45, 0],
     "scale": [1, 2, 1], "box": {"center": [0, 1, 0], "size": [100, 4, 1]}},
    {"name": "Tri", "mesh": {"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0.25], "indices": [0, 1, 2]}},
    3,
    {"name": "Odd", "layer": "Space", "box": {}},
    {"layer": 7, "box": {}},
    {"name": 7, "box": {}},
    {"name": "Shapeless", "properties": {"a": [1, "b"]}},
    {"name": "BadPlane", "plane": {"size": [1e39, 1]}},
    {"name": "BadBox", "box": {"size": [1, 1, 1e39]}},
    {"name": "BadMesh", "mesh": {"vertices": [0, 0, 0], "indices": [0, 1, 2]}}]})";

// The objects a load made and the lines it logged, with the asset's name taken out.
std::string Built(GameObject* root, const engine::LogCapture& log, std::string_view asset) {
    std::string text = root ? root->name() : "none";
    for (int i = 0; root && i < root->transform()->childCount(); ++i) {
        engine::Transform* child = root->transform()->GetChild(i);
        GameObject* o = child->gameObject();
        const engine::Vector3 p = child->localPosition(), r = child->localEulerAngles();
        text += fmt::format("\n{} {} {},{},{} {},{},{}", o->name(), o->layer(), p.x, p.y, p.z, r.x, r.y, r.z);
        if (auto* plane = o->GetComponent<engine::PlaneCollider>())
            text += fmt::format(" plane {} {} {}", plane->center().z, plane->size().x, plane->size().y);
        if (auto* box = o->GetComponent<engine::BoxCollider>())
            text += fmt::format(" box {} {}", box->center().y, box->size().x);
        if (auto* mesh = o->GetComponent<engine::MeshCollider>())
            text += fmt::format(" mesh {}", mesh->triangleCount());
    }
    for (const engine::LogLine& line : log.lines()) {
        std::string said = line.text;
        if (size_t at = said.find(asset); at != std::string::npos) said.replace(at, asset.size(), "~");
        text += "\n" + said;
    }
    if (root) GameObject::DestroyImmediate(root);
    return text;
}

class ColliderSceneForm : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::AddText(engine::LayerMask::kAssetName, "0 Default\n10 Floor\n13 VisCollision\n");
        engine::LayerMask::Reload();
        previousRoot_ = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(root_);
        fs::create_directories(file_.parent_path());
    }
    void TearDown() override {
        engine::Resources::SetContentRoot(previousRoot_);
        fs::remove(ColliderScene::PreparsedPathOf(asset_));
        fs::remove_all(root_);
        WorldTest::TearDown();
        engine::LayerMask::Reload();
    }
    void WriteText(const std::string& text) { ASSERT_TRUE(engine::Files::WriteAtomic(file_, text)); }
    // The form as the build writes it for the text file as it is now.
    void Build(const std::string& text) {
        const std::optional<engine::ContentStamp> stamp = engine::ContentStamp::Of(file_);
        ASSERT_TRUE(stamp);
        ASSERT_TRUE(engine::Files::WriteAtomic(ColliderScene::PreparsedPathOf(asset_),
                                               stamp->Bytes() + ColliderScene::Preparse(text)));
    }
    void Touch() { fs::last_write_time(file_, fs::last_write_time(file_) + std::chrono::seconds(2)); }
    std::string Loaded() {
        engine::LogCapture log;
        return Built(ColliderScene::Load(asset_), log, asset_);
    }
    std::string FromText(const std::string& text) {
        engine::LogCapture log;
        return Built(ColliderScene::LoadText(asset_, text), log, asset_);
    }

    const fs::path root_ = fs::temp_directory_path() / fmt::format("collider-form-{}", ::getpid());
    const std::string asset_ = fmt::format("Stadium/FormTest{}", ::getpid());
    const fs::path file_ = root_ / (asset_ + ".json");
    fs::path previousRoot_;
};

// The form builds what the text builds and logs what it logs, for a good scene, one with bad
// entries, and texts that are no scene.
TEST_F(ColliderSceneForm, BuildsWhatItsTextBuilds) {
    for (const std::string& text : {std::string(kScene), std::string(R"({"objects": [{"box": {}}]})"),
                                    std::string("{\"objects\": 3}"), std::string("[1,"), std::string()}) {
        SCOPED_TRACE(text);
        WriteText(text);
        const std::string expected = FromText(text);
        Build(text);
        // A text no parser would take shows the form was read: the stamp still holds.
        const auto written = fs::last_write_time(file_);
        WriteText(std::string(text.size(), '#'));
        fs::last_write_time(file_, written);
        EXPECT_EQ(Loaded(), expected);
    }
    const std::string built = FromText(kScene);
    EXPECT_NE(built.find("\nWall 13 0,0.5,50 "), std::string::npos) << built;
    EXPECT_NE(built.find("object 10 skipped: index 1 does not name"), std::string::npos) << built;
    EXPECT_EQ(std::count(built.begin(), built.end(), '\n'), 3 + 8) << built;
}

// A text changed since the form was made, a form damaged anywhere, cut short or headed by no
// stamp, are passed over for the text; a missing text is reported.
TEST_F(ColliderSceneForm, IsPassedOverWhenStaleOrDamaged) {
    const std::string one = R"({"objects": [{"name": "A", "box": {}}]})";
    const std::string two = R"({"objects": [{"name": "A", "box": {}}, {"name": "B", "box": {}}]})";
    const std::string other = R"({"objects": [{"name": "C", "box": {}}, {"name": "B", "box": {}}]})";
    WriteText(one);
    Build(one);
    WriteText(two);
    Touch();
    EXPECT_EQ(Loaded(), FromText(two)) << "a changed text";
    Build(two);
    // Another text under the stamp the form was made for: which of the two is built shows which
    // was read.
    const auto written = fs::last_write_time(file_);
    WriteText(other);
    fs::last_write_time(file_, written);
    EXPECT_EQ(Loaded(), FromText(two));
    const fs::path form = ColliderScene::PreparsedPathOf(asset_);
    const std::string good = *engine::Files::ReadAll(form);
    const size_t stamp = engine::ContentStamp::Of(file_)->Bytes().size();
    const std::string fromText = FromText(other);
    for (size_t at = 0; at < good.size(); ++at) {
        std::string damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x41);
        std::ofstream(form, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_EQ(Loaded(), fromText) << at;
    }
    for (const std::string& bad :
         {good.substr(0, good.size() - 1), good.substr(stamp), good.substr(0, stamp)}) {
        ASSERT_TRUE(engine::Files::WriteAtomic(form, bad));
        EXPECT_EQ(Loaded(), FromText(other)) << bad.size();
    }
    fs::remove(file_);
    engine::LogCapture log;
    EXPECT_EQ(ColliderScene::Load(asset_), nullptr);
    EXPECT_TRUE(log.Contains(fmt::format("collider scene {} is missing", asset_)));
}

}  // namespace
