/*
 * Walks one small tree, an outer canvas, a plain panel and an inner canvas, through a chain of
 * changes and asks the inner canvas for its parent after each. The steps build on one another, so
 * each starts from the tree the last one left.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/World.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::RectTransform;

class CanvasTest : public testsupport::WorldTest {};

// The parent canvas is kept between frames: each change of the tree below must still show in it.
TEST_F(CanvasTest, TheParentCanvasFollowsEveryChangeOfTheTree) {
    GameObject* outer = GameObject::Create<RectTransform>("Outer");
    auto* outerCanvas = outer->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create<RectTransform>("Panel", outer->transform());
    GameObject* inner = GameObject::Create<RectTransform>("Inner", panel->transform());
    auto* innerCanvas = inner->AddComponent<Canvas>();
    // This read comes before any change, so a result kept from here would show up as wrong in the
    // checks that follow.
    EXPECT_EQ(innerCanvas->parentCanvas(), outerCanvas);
    EXPECT_TRUE(outerCanvas->isRootCanvas());

    outerCanvas->SetEnabled(false);
    EXPECT_EQ(innerCanvas->parentCanvas(), nullptr) << "the outer canvas switched off";
    outerCanvas->SetEnabled(true);
    EXPECT_EQ(innerCanvas->parentCanvas(), outerCanvas) << "and on again";

    auto* middle = panel->AddComponent<Canvas>();
    EXPECT_EQ(innerCanvas->parentCanvas(), middle) << "a canvas added between";
    // The two lookups differ here: the parent is the nearest enabled canvas above, the root is the
    // topmost one.
    EXPECT_EQ(innerCanvas->rootCanvas(), outerCanvas);
    // Only the component goes; the panel object stays and takes the inner canvas back further
    // down.
    GameObject::DestroyImmediate(middle);
    EXPECT_EQ(innerCanvas->parentCanvas(), outerCanvas) << "the canvas between destroyed";

    inner->transform()->SetParent(nullptr);
    EXPECT_EQ(innerCanvas->parentCanvas(), nullptr) << "moved out to a root";
    EXPECT_TRUE(innerCanvas->isRootCanvas());
    inner->transform()->SetParent(panel->transform());
    EXPECT_EQ(innerCanvas->parentCanvas(), outerCanvas) << "moved back under the panel";
}

}  // namespace
