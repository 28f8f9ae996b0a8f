/*
 * Checks two item widgets: the icon that turns an item id and a scale number into a scaled object,
 * and the slot that weighs a held amount against a needed one. The icon is added to a bare object
 * in code, while the slot comes from a JSON template whose components are named by string. For
 * that reason the fixture registers the colours and both sets of component types before a test
 * body runs.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "screens/shop/items/ItemComponentTypes.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/items/LevelupNeedItemUI.h"
#include "tests/screens/shop/ItemBoxFixture.h"
#include "ui/ColorRegister.h"
#include "ui/UIComponentTypes.h"

namespace {

// The item icon widget and the level-up material slot on the built-in items and colours.
class ItemIcons : public testsupport::WorldTest {
  protected:
    ItemIcons() {
        // The slot test compares against colours looked up here, and its template can name its
        // components only once their types are registered.
        ColorRegister::Initialize(0);
        UIComponentTypes::Register();
        ItemComponentTypes::Register();
    }
    // As a member it is built before the constructor body above runs, so the tables exist ahead of
    // the registrations.
    itembox::Tables tables;
};

TEST_F(ItemIcons, AnIconTakesTheScaleAskedForAndAnUnknownScaleShowsAtOne) {
    auto* widget = engine::GameObject::Create("Icon")->AddComponent<ItemRescUI>();
    // Each pair is a scale number and the local x scale expected from it: 4 gives 0.65 and 10
    // gives 2, while 12 and 40 fall back to 1. One widget serves all the cases, so a scale must
    // not carry over from the one before.
    const std::pair<int, float> cases[] = {{4, 0.65f}, {0, 1.0f}, {10, 2.0f}, {12, 1.0f}, {40, 1.0f}};
    for (const auto& [scale, shown] : cases) {
        engine::GameObject* icon = widget->Apply(100001, static_cast<ItemResc::RescScale>(scale));
        ASSERT_NE(icon, nullptr) << scale;
        Frames(1);
        EXPECT_FLOAT_EQ(icon->transform()->localScale().x, shown) << scale;
    }
    EXPECT_EQ(widget->GetItemRescType(), ItemEffectType::Gold);
    // A failed Apply also clears the kind left by the item before it, from Gold to None.
    EXPECT_EQ(widget->Apply(424242, ItemResc::RescScale::original), nullptr) << "no row, nothing shown";
    EXPECT_EQ(widget->GetItemRescType(), ItemEffectType::None);
}

TEST_F(ItemIcons, AMaterialSlotIsSatisfiedOnlyWithEnoughHeld) {
    // "Icon" and "Count" in the component's fields must match the names of the children, as the
    // slot finds its parts through them.
    engine::Resources::AddText("Test/NeedItem", R"({"name": "Slot", "rect": {},
        "components": [{"type": "LevelupNeedItemUI", "itemResc": "Icon", "txt_Cnt": "Count"}],
        "children": [{"name": "Icon", "rect": {}, "components": [{"type": "ItemRescUI"}]},
                     {"name": "Count", "rect": {}, "components": [{"type": "UILabel", "text": ""}]}]})");
    engine::GameObject* slot = engine::Template::Instantiate("Test/NeedItem");
    ASSERT_NE(slot, nullptr);
    auto* need = slot->GetComponent<LevelupNeedItemUI>();
    auto* count = slot->transform()->Find("Count")->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(count, nullptr);
    need->Apply(200001, 3, 3);
    EXPECT_TRUE(need->isSatisfy);
    EXPECT_EQ(count->text(), "x3");
    EXPECT_EQ(count->color(), ColorRegister::GetColor(LevelupNeedItemUI::satisfiedColor));
    // The needed amount comes before the held one: 3 of 3 satisfies the slot, 2 of 3 does not.
    // Reusing the slot shows that the flag and the colour go back.
    need->Apply(200001, 3, 2);
    EXPECT_FALSE(need->isSatisfy);
    EXPECT_EQ(count->color(), ColorRegister::GetColor(LevelupNeedItemUI::missingColor));
    // The text was registered under a global name, so it is taken out again for the tests that
    // follow.
    engine::Resources::RemoveText("Test/NeedItem");
}

}  // namespace
