#pragma once
#include <filesystem>

#include "BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "match/ball/BallPhysics.h"
#include "match/sim/core/Instance.h"
#include "tests/support/World.h"

// A fresh host world with the match ball and a fresh simulation whose content is the test's: a full
// rig ("Character/ActorFixture", pelvis at (0.2, 0.9, 0.1), with an animator and a head look-at), one
// without a root dummy or animator, the controller "Controller/ActorFixture" and a special clip.
class ActorTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        savedRoot = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(std::filesystem::path(BASEBALL_TEST_DIR) /
                                          "match/sim/actors/content");
        engine::Template::ClearCache();
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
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
