/*
 * Checks a pool component that parks idle copies of a template under an inactive holder, hands
 * them out and takes them back. Copies leave in the order they were parked; New and AddChild make
 * more when none is idle, while Remove, Push and Delete park objects again. The fixture gives the
 * pool's owner, the template and a target list, with different layers on owner and list so that a
 * copy's layer shows who set it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/ui/Image.h"
#include "foundation/GameObjectPool.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;

class GameObjectPoolTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        owner = GameObject::Create("Screen");
        owner->SetLayer(5);
        templ = GameObject::Create("Row");
        templ->AddComponent<engine::Image>();
        list = GameObject::Create("List");
        list->SetLayer(14);
    }

    GameObject* owner = nullptr;
    GameObject* templ = nullptr;
    GameObject* list = nullptr;
};

TEST_F(GameObjectPoolTest, StartsWithInitSizeAndGrowsByStepSize) {
    // No sizes are passed, so the defaults apply: 16 copies at the start and 8 for a further step.
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, templ);
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(pool->holder(), nullptr);
    EXPECT_EQ(pool->holder()->name(), "_GoPool_");
    EXPECT_FALSE(pool->holder()->activeSelf());
    EXPECT_EQ(pool->holder()->transform()->childCount(), 16);
    EXPECT_EQ(pool->idleCount(), 16);
    for (int i = 0; i < 16; ++i) ASSERT_NE(pool->New(), nullptr);
    EXPECT_EQ(pool->idleCount(), 0);
    EXPECT_NE(pool->New(), nullptr);
    // The 17th request finds nothing idle; 8 copies are made and one is handed out, which leaves
    // 7.
    EXPECT_EQ(pool->idleCount(), 7);
}

TEST_F(GameObjectPoolTest, IdleCopiesAreInactiveOnThePoolLayer) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, templ, 2, 1);
    GameObject* copy = pool->Pop();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    // The copy carries the owner's layer 5 and not the template's own.
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_NE(copy->GetComponent<engine::Image>(), nullptr);
}

TEST_F(GameObjectPoolTest, AddChildHandsOutAnActiveCopyOnTheParentLayer) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, templ, 1, 1);
    engine::Image* image = pool->AddChild<engine::Image>(list);
    ASSERT_NE(image, nullptr);
    GameObject* copy = image->gameObject();
    EXPECT_EQ(copy->transform()->parent(), list->transform());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->layer(), 14);
    // AddChild flattens the copy's depth scale to 0, which matters to anything with depth placed
    // under it.
    EXPECT_EQ(copy->transform()->localScale().z, 0.0f);
    EXPECT_NE(pool->AddChild(list->transform()), nullptr);
}

TEST_F(GameObjectPoolTest, RemoveParksEveryChildInChildOrder) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, templ, 3, 1);
    GameObject* a = pool->AddChild(list);
    GameObject* b = pool->AddChild(list);
    GameObject* c = pool->AddChild(list);
    EXPECT_EQ(pool->idleCount(), 0);
    EXPECT_TRUE(pool->Remove(list));
    EXPECT_EQ(list->transform()->childCount(), 0);
    // Children are parked first to last and taken out the same way, so rows come back in their
    // former order.
    EXPECT_EQ(pool->New(), a);
    EXPECT_EQ(pool->New(), b);
    EXPECT_EQ(pool->New(), c);
    // The list has no children left, since New does not attach what it hands out; with nothing to
    // park the answer is false.
    EXPECT_FALSE(pool->Remove(list));
}

TEST_F(GameObjectPoolTest, RemoveOfAComponentKeepsTheOtherChildren) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, templ, 1, 1);
    GameObject* row = pool->AddChild(list);
    GameObject* header = GameObject::Create("Header", list->transform());
    // Parks just the children that have the component, so a plain header can share the list with
    // pooled rows.
    EXPECT_TRUE(pool->Remove<engine::Image>(list));
    EXPECT_EQ(row->transform()->parent(), pool->holder()->transform());
    EXPECT_EQ(header->transform()->parent(), list->transform());
    EXPECT_EQ(pool->idleCount(), 1);
}

TEST_F(GameObjectPoolTest, PopIsFirstInFirstOut) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, nullptr, 4, 4);
    // Without a template the initial size of 4 has no effect.
    EXPECT_EQ(pool->idleCount(), 0);
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    pool->Push(a);
    // Delete parks the object like Push and does not destroy it, as the second Pop shows.
    pool->Delete(b);
    EXPECT_EQ(pool->Pop(), a);
    EXPECT_EQ(pool->Pop(), b);
    EXPECT_EQ(pool->Pop(), nullptr);
}

TEST_F(GameObjectPoolTest, WithoutATemplateNothingIsHandedOut) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, nullptr, 4, 4);
    EXPECT_EQ(pool->New(), nullptr);
    EXPECT_EQ(pool->AddChild(list), nullptr);
    EXPECT_EQ(pool->AddChild<engine::Image>(list), nullptr);
    // The failed calls must not leave an empty object behind in the list.
    EXPECT_EQ(list->transform()->childCount(), 0);
}

TEST_F(GameObjectPoolTest, ACopyDestroyedWhileParkedIsSkipped) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, templ, 2, 1);
    // Child 0 was parked first and would be the next one out.
    GameObject* first = pool->holder()->transform()->GetChild(0)->gameObject();
    GameObject* second = pool->holder()->transform()->GetChild(1)->gameObject();
    GameObject::Destroy(first);
    Frames(1);
    // The destroyed copy still had its turn in the queue; Pop has to pass over it and go on to a
    // live one.
    EXPECT_EQ(pool->Pop(), second);
}

TEST_F(GameObjectPoolTest, FailedAddIsReported) {
    engine::LogCapture log;
    // There is no object to carry the component, so the caller gets null and must check for it.
    EXPECT_EQ(GameObjectPool::MakeComponent(nullptr, templ), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " >>> [GameObjectPool] component add failed!!"));
}

TEST_F(GameObjectPoolTest, SettingAgainDoesNotRefillAFilledPool) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, templ, 2, 1);
    pool->Setting(templ, 5, 1);
    // The pool already has idle copies, so the new size of 5 is not applied and the count stays 2.
    EXPECT_EQ(pool->idleCount(), 2);
}

}  // namespace
