#pragma once
#include <filesystem>

#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "match/sim/core/Instance.h"
#include "tests/support/World.h"

// A fresh host world and simulation whose content is the test's character templates: a full rig
// ("Character/ActorFixture", pelvis at (0.2, 0.9, 0.1)) and one without a root dummy.
class ActorTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        savedRoot = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(std::filesystem::path(BASEBALL_TEST_DIR) /
                                          "match/sim/actors/content");
        engine::Template::ClearCache();
        Zelt::Mechanism::Instance::Initialize(false);
    }
    void TearDown() override {
        Zelt::Mechanism::Instance::Destroy();
        engine::Template::ClearCache();
        engine::Resources::SetContentRoot(savedRoot);
        WorldTest::TearDown();
    }
    static engine::GameObject* Character(const char* name = "Character/ActorFixture") {
        return engine::Template::Instantiate(name);
    }
    std::filesystem::path savedRoot;
};
