#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/support/World.h"

namespace {

using engine::SceneManager;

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
    EXPECT_EQ(engine::GameObject::Find("Kept"), kept);
}

}  // namespace
