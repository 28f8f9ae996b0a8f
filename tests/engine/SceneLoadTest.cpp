/*
 * Requests scene loads and unloads, steps whole frames and checks in which frame each one takes
 * effect. Two registered scenes each record their name when built and create one object named
 * after them, so tests can tell the build order and which scene is in. Single loads replace what
 * is there, while additive ones sit beside it and can be held back, made active or unloaded.
 * Results are read from the operation handle, the active scene's name and object lookups.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/support/World.h"

namespace {

using engine::SceneManager;

// The registered builders capture this fixture and write to its list, so they may run only while
// the fixture is alive.
class SceneLoadTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (const char* name : {"First", "Second"})
            SceneManager::RegisterScene(name, [this, name] {
                built.push_back(name);
                engine::GameObject::Create(std::string(name) + "Object");
            });
    }
    std::vector<std::string> built;
};

TEST_F(SceneLoadTest, ABackgroundLoadSpendsAWholeFrameBeforeItIsIn) {
    SceneManager::LoadScene("First");
    Frames(1);
    // The request itself changes nothing. The first frame passes with "First" still active, and
    // the second one swaps the scenes and completes the handle.
    auto load = SceneManager::LoadSceneAsync("Second");
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->progress(), 0.0f);
    EXPECT_TRUE(SceneManager::loadPending());
    Frames(1);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "First");
    Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
    EXPECT_EQ(engine::GameObject::Find("FirstObject"), nullptr);
    EXPECT_NE(engine::GameObject::Find("SecondObject"), nullptr);
    EXPECT_FALSE(SceneManager::loadPending());
}

TEST_F(SceneLoadTest, BackgroundLoadsCompleteInTheOrderAsked) {
    auto first = SceneManager::LoadSceneAsync("First");
    auto second = SceneManager::LoadSceneAsync("Second");
    // Both loads finish within the two frames a single one takes, so queued loads do not add a
    // frame each. The last one asked for ends up active.
    Frames(2);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(built, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
}

TEST_F(SceneLoadTest, ObjectsKeptAcrossLoadsSurviveABackgroundLoad) {
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    engine::GameObject::DontDestroyOnLoad(kept);
    SceneManager::LoadSceneAsync("First");
    Frames(2);
    // Comparing pointers shows that the very same object survived, not another one of that name.
    EXPECT_EQ(engine::GameObject::Find("Kept"), kept);
}

}  // namespace

namespace {

TEST_F(SceneLoadTest, AnAdditiveLoadHeldBackStopsAtNineTenthsUntilItMayComeIn) {
    SceneManager::LoadScene("First");
    Frames(1);
    std::shared_ptr<engine::AsyncOperation> load =
        SceneManager::LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
    load->allowSceneActivation = false;
    std::vector<float> progress;
    // Six frames are more than a free load needs, so the progress settles at its ceiling while the
    // load is held.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(load->progress());
    }
    EXPECT_FALSE(load->isDone());
    // EXPECT_EQ compares floats exactly, so the ceiling has to be the float 0.9f itself and not a
    // sum that lands close to it.
    EXPECT_EQ(progress.back(), 0.9f) << "exactly nine tenths, so a caller may test for it";
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);

    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_NE(engine::GameObject::Find("FirstObject"), nullptr)
        << "an additive scene keeps the objects present";
    EXPECT_NE(engine::GameObject::Find("SecondObject"), nullptr);
    // An additive load leaves the active scene as it was. Changing it takes an explicit call,
    // which returns false for a scene that is not loaded.
    EXPECT_EQ(SceneManager::activeSceneName(), "First");
    EXPECT_TRUE(SceneManager::SetActiveScene("Second"));
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
    EXPECT_FALSE(SceneManager::SetActiveScene("Nowhere"));
}

TEST_F(SceneLoadTest, ALoadAskedForAfterAHeldOneWaitsForIt) {
    std::shared_ptr<engine::AsyncOperation> held =
        SceneManager::LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
    held->allowSceneActivation = false;
    auto later = SceneManager::LoadSceneAsync("First");
    // Alone, the second load would be in after two frames, so after six only the held one ahead of
    // it can be keeping it out.
    Frames(6);
    EXPECT_FALSE(later->isDone());
    held->allowSceneActivation = true;
    // Releasing the first load lets both complete in this one frame, still in the order they were
    // asked for.
    Frames(1);
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(later->isDone());
    EXPECT_EQ(built, (std::vector<std::string>{"Second", "First"}));
}

}  // namespace

namespace {

class SceneUnloadTest : public SceneLoadTest {
  protected:
    // Loads "First", then adds "Second" and lets it in.
    void AddSecond() {
        SceneManager::LoadScene("First");
        Frames(1);
        // The returned handle is dropped on purpose of brevity, as the load goes on without it.
        // Four frames are enough for the scene to come in.
        SceneManager::LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
        Frames(4);
    }
};

// Keeps the order of the input and dereferences each entry, so the list must hold no null
// pointers.
std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
    std::vector<std::string> names;
    for (const engine::GameObject* object : objects) names.push_back(object->name());
    return names;
}

TEST_F(SceneUnloadTest, AnAddedScenesObjectsBelongToItAndGoWhenItIsUnloaded) {
    AddSecond();
    ASSERT_NE(engine::GameObject::Find("SecondObject"), nullptr);
    EXPECT_EQ(Names(SceneManager::GetRootGameObjects("Second")), std::vector<std::string>{"SecondObject"});
    EXPECT_EQ(Names(SceneManager::GetRootGameObjects("First")), std::vector<std::string>{"FirstObject"});
    EXPECT_TRUE(SceneManager::GetRootGameObjects("Nowhere").empty());

    // Objects made from here on belong to "Second" and go with it. The one marked to survive loads
    // leaves that ownership and must outlast the unload too.
    ASSERT_TRUE(SceneManager::SetActiveScene("Second"));
    engine::GameObject::Create("MadeWhileSecondIsActive");
    engine::GameObject* kept = engine::GameObject::Create("KeptFromSecond");
    engine::GameObject::DontDestroyOnLoad(kept);

    std::shared_ptr<const engine::AsyncOperation> unload = SceneManager::UnloadSceneAsync("Second");
    ASSERT_NE(unload, nullptr);
    Frames(1);
    EXPECT_FALSE(unload->isDone()) << "the frame after the request still runs with the scene in";
    EXPECT_NE(engine::GameObject::Find("SecondObject"), nullptr);
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(engine::GameObject::Find("SecondObject"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("MadeWhileSecondIsActive"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("KeptFromSecond"), kept);
    EXPECT_NE(engine::GameObject::Find("FirstObject"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "First") << "the first scene is active again";
    EXPECT_FALSE(SceneManager::SetActiveScene("Second"));
}

TEST_F(SceneUnloadTest, OnlyAnAddedSceneThatIsLoadedCanBeUnloaded) {
    SceneManager::LoadScene("First");
    Frames(1);
    // A refused unload is reported by a null handle at the time of the request, so there is no
    // operation to wait for.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("First"), nullptr) << "the scene added to stays";
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Second"), nullptr);
    // Loads "First" afresh before adding "Second", so the successful unload starts from a known
    // pair of scenes. The same request after it must be refused again.
    AddSecond();
    ASSERT_NE(SceneManager::UnloadSceneAsync("Second"), nullptr);
    Frames(2);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Second"), nullptr);
    EXPECT_NE(engine::GameObject::Find("FirstObject"), nullptr);
}

}  // namespace

namespace {

TEST_F(SceneUnloadTest, ASceneAddedBeforeAnySingleLoadGoesBackToTheWorldsOwnScene) {
    // The name is read before any load instead of being written out, so the test does not depend
    // on what the starting scene is called.
    const std::string own = SceneManager::activeSceneName();
    engine::GameObject::Create("OwnObject");
    SceneManager::LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
    Frames(4);
    ASSERT_TRUE(SceneManager::SetActiveScene("Second"));
    ASSERT_NE(SceneManager::UnloadSceneAsync("Second"), nullptr);
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find("SecondObject"), nullptr);
    EXPECT_NE(engine::GameObject::Find("OwnObject"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), own);
}

}  // namespace
