/*
 * Tests TStateManager, which moves between registered state objects by key, and TSceneManager,
 * which adds a stack of scenes to return to. The test states write each Enter, Execute and Exit
 * into a journal owned by the fixture, so the tests can check the order of calls as well as the
 * result. A change exits the old state before it enters the new one, and Update executes the
 * current one. The current key and the current object are separate: the key can name a state that
 * has no object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "foundation/TSceneManager.h"
#include "foundation/TStateManager.h"

namespace {

// Zero matters as a value: a fresh machine already counts as being at it.
enum class Step { Zero = 0, One = 1, Two = 2, Three = 3 };

// Records every call of every state into one shared journal.
class JournalState : public TSceneManager<Step>::IScene {
  public:
    // The journal is held by reference, so the states of one fixture share a single list and it
    // must still exist whenever a state is called.
    JournalState(std::string name, std::vector<std::string>& journal, bool root = false, bool back = false)
        : name_(std::move(name)), journal_(journal), root_(root), back_(back) {}
    void Enter() override { journal_.push_back(name_ + ".Enter"); }
    void Execute() override { journal_.push_back(name_ + ".Execute"); }
    void Exit() override { journal_.push_back(name_ + ".Exit"); }
    // Entering a root scene empties the return stack.
    bool isRootScene() const override { return root_; }
    // Leaving a back scene for another puts it on the stack, so that Return can find it.
    bool isBackScene() const override { return back_; }

  private:
    std::string name_;
    std::vector<std::string>& journal_;
    bool root_, back_;
};

class StateManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Three is left out on purpose; a test below needs a key without a state.
        for (Step s : {Step::Zero, Step::One, Step::Two})
            mgr.Add(s, std::make_shared<JournalState>(std::to_string(static_cast<int>(s)), journal));
    }
    TStateManager<Step> mgr;
    std::vector<std::string> journal;
};

TEST_F(StateManagerTest, FreshMachineRefusesZeroUnlessForced) {
    // The requested key equals the current one, so nothing is entered until the change is forced.
    EXPECT_FALSE(mgr.ChangeState(Step::Zero, false));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(mgr.currentObject(), nullptr);
    EXPECT_TRUE(mgr.ChangeState(Step::Zero, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"0.Enter"}));
    EXPECT_EQ(mgr.currentObject(), mgr.Find(Step::Zero));
}

TEST_F(StateManagerTest, ForcedChangeToCurrentExitsAndReenters) {
    mgr.ChangeState(Step::One);
    journal.clear();
    EXPECT_TRUE(mgr.ChangeState(Step::One, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"1.Exit", "1.Enter"}));
    // After a forced re-entry the previous and the current state are the same.
    EXPECT_EQ(mgr.previousState, Step::One);
    EXPECT_EQ(mgr.previousObject(), mgr.currentObject());
}

TEST_F(StateManagerTest, ChangeExitsOldEntersNewAndUpdateExecutes) {
    mgr.ChangeState(Step::One);
    mgr.ChangeState(Step::Two);
    mgr.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"1.Enter", "1.Exit", "2.Enter", "2.Execute"}));
    EXPECT_EQ(mgr.previousState, Step::One);
    EXPECT_TRUE(mgr.IsState(Step::Two));
}

TEST_F(StateManagerTest, UnregisteredKeySucceedsWithoutStateObject) {
    mgr.ChangeState(Step::One);
    // The key moves and the old state is exited, but there is nothing to enter, and the Update
    // below has nothing to execute.
    EXPECT_TRUE(mgr.ChangeState(Step::Three));
    EXPECT_TRUE(mgr.IsState(Step::Three));
    EXPECT_EQ(mgr.currentObject(), nullptr);
    mgr.Update();
    EXPECT_EQ(journal.back(), "1.Exit");
}

TEST_F(StateManagerTest, DuplicateAddIsRefusedAndTypedFindChecksClass) {
    engine::LogCapture log;
    // The first state stays registered under the key; the refusal is logged with the key's number.
    EXPECT_FALSE(mgr.Add(Step::One, std::make_shared<JournalState>("dup", journal)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "state(1)"));
    EXPECT_NE(mgr.Find<JournalState>(Step::One), nullptr);
    // Exists only to be the wrong class: the typed lookup returns null when the state is of
    // another type.
    struct Other : IState {
        void Enter() override {}
        void Execute() override {}
        void Exit() override {}
    };
    EXPECT_EQ(mgr.Find<Other>(Step::One), nullptr);
}

TEST_F(StateManagerTest, DestroyExitsCurrentKeepsKeysAndRemovedStateStaysSafe) {
    mgr.ChangeState(Step::One);
    // Removal only takes the state out of the lookup. The machine still holds it as the current
    // object, so Destroy can exit it.
    mgr.Remove(Step::One);
    EXPECT_EQ(mgr.Find(Step::One), nullptr);
    mgr.Destroy();
    EXPECT_EQ(journal.back(), "1.Exit");
    EXPECT_EQ(mgr.currentObject(), nullptr);
    EXPECT_TRUE(mgr.dicState().empty());
    // Destroy drops the objects but leaves the current key as it was.
    EXPECT_TRUE(mgr.IsState(Step::One));
}

class SceneManagerTest : public ::testing::Test {
  protected:
    // Zero: root; One: back scene; Two and Three: plain scenes.
    void SetUp() override {
        mgr.Add(Step::Zero, std::make_shared<JournalState>("root", journal, true, false));
        mgr.Add(Step::One, std::make_shared<JournalState>("A", journal, false, true));
        mgr.Add(Step::Two, std::make_shared<JournalState>("B", journal));
        mgr.Add(Step::Three, std::make_shared<JournalState>("C", journal, false, true));
    }
    TSceneManager<Step> mgr{8};
    std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, BackSceneIsPushedAndReturnPopsIt) {
    mgr.Change(Step::One, true);
    EXPECT_TRUE(mgr.Change(Step::Two));
    EXPECT_EQ(mgr.sceneStack(), (std::vector<Step>{Step::One}));
    // Return goes back to One and takes it off the stack without pushing Two, so the next Return
    // has nowhere to go and fails.
    EXPECT_TRUE(mgr.Return());
    EXPECT_EQ(mgr.currentScene(), Step::One);
    EXPECT_EQ(mgr.stackCount(), 0);
    EXPECT_FALSE(mgr.Return());
}

TEST_F(SceneManagerTest, RootEmptiesStackAndNonBackScenePushesNothing) {
    mgr.Change(Step::One, true);
    mgr.Change(Step::Three);
    EXPECT_EQ(mgr.stackCount(), 1);
    mgr.Change(Step::Zero);
    EXPECT_EQ(mgr.stackCount(), 0);
    // Neither the root scene nor Two is a back scene, so leaving them adds nothing to the stack.
    mgr.Change(Step::Two);
    mgr.Change(Step::Three);
    EXPECT_EQ(mgr.stackCount(), 0);
}

TEST_F(SceneManagerTest, SceneOnStackIsRemovedBeforePreviousIsPushed) {
    mgr.Change(Step::One, true);
    mgr.Change(Step::Three);  // stack: One
    mgr.Change(Step::One);    // One removed, Three pushed
    // A scene is never on the stack while it is current, so going back and forth between two
    // scenes doesn't make the stack grow.
    EXPECT_EQ(mgr.sceneStack(), (std::vector<Step>{Step::Three}));
}

TEST_F(SceneManagerTest, UnregisteredKeyFailsButMachineMoved) {
    mgr.Remove(Step::Two);
    mgr.Change(Step::One, true);
    // False here doesn't mean that nothing happened: A has been exited and the key is now Two.
    // Asking again also fails, because there is still no scene object.
    EXPECT_FALSE(mgr.Change(Step::Two));
    EXPECT_EQ(mgr.currentScene(), Step::Two);
    EXPECT_EQ(journal.back(), "A.Exit");
    EXPECT_FALSE(mgr.Change(Step::Two));
    mgr.Destroy();
    EXPECT_EQ(mgr.stackCount(), 0);
}

}  // namespace
