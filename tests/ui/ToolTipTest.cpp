/*
 * Checks the tooltip bubble through its public calls: a tooltip is made for an icon, stays hidden
 * until it is activated, and hides again on a touch or the Escape key. The tests share a fixture
 * that puts one icon on a canvas. Placement is read from the background's pivot and local position
 * and from the arrow's rotation, so nothing has to be drawn to check it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/ToolTipUI.h"

namespace {

using Align = ToolTipUI::AlignType;
using testsupport::Pointer;

class ToolTipTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Resources::AddText("Test/Icon", R"({"name": "Screen", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 50}],
            "children": [{"name": "Icon", "rect": {"sizeDelta": [40, 40], "anchoredPosition": [-200, 100]},
                          "components": [{"type": "Image"}]}]})");
        engine::Template::Instantiate("Test/Icon");
        icon = Object("Screen/Icon");
    }
    engine::GameObject* icon = nullptr;
};

struct SideCase {
    Align align;
    engine::Vector2 pivot;
    float arrow;
    engine::Vector3 offset;
};

TEST_F(ToolTipTest, EachSidePlacesTheBubbleAndTurnsTheArrow) {
    // The pivot is the corner or edge of the bubble nearest the icon: DownRight uses (0, 1), the
    // top left, so the bubble grows right and down. The corner sides shift x by the 23 given to
    // Init, while the centred sides move just 2 units away from the icon.
    const SideCase cases[] = {
        {Align::DownRight, {0, 1}, -180, {-23, -2, 0}}, {Align::DownCenter, {0.5f, 1}, -180, {0, -2, 0}},
        {Align::DownLeft, {1, 1}, -180, {23, -2, 0}},   {Align::CenterRight, {0, 0.5f}, -90, {2, 0, 0}},
        {Align::CenterLeft, {1, 0.5f}, 90, {-2, 0, 0}}, {Align::UpRight, {0, 0}, 0, {-23, 2, 0}},
        {Align::UpCenter, {0.5f, 0}, 0, {0, 2, 0}},     {Align::UpLeft, {1, 0}, 0, {23, 2, 0}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(ToolTipUI::AlignTypeNames[static_cast<size_t>(c.align)]);
        ToolTipUI* tip = ToolTipUI::Init(icon, "Power hitter", c.align, true, 23);
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->isActive());
        tip->Active();
        EXPECT_TRUE(tip->isActive());
        EXPECT_EQ(tip->background()->pivot(), c.pivot);
        EXPECT_EQ(tip->background()->localPosition(), c.offset);
        // Angles are compared in the range 0 to 360, so an expected -90 becomes 270 and -180
        // becomes 180.
        EXPECT_NEAR(tip->arrow()->transform()->localEulerAngles().z, std::fmod(c.arrow + 360.0f, 360.0f),
                    1e-3f);
        EXPECT_EQ(tip->transform()->position(), icon->transform()->position());
        EXPECT_EQ(tip->background()
                      ->gameObject()
                      ->transform()
                      ->Find("Desc")
                      ->gameObject()
                      ->GetComponent<engine::Text>()
                      ->text(),
                  "Power hitter");
        tip->Destory();
        Frames(1);
    }
}

TEST_F(ToolTipTest, AnUnknownSideKeepsTheBackgroundAndCentresThePivot) {
    ToolTipUI* tip = ToolTipUI::Init(icon, "x", Align::UpCenter, true, 23);
    engine::Vector3 before = tip->background()->localPosition();
    // Align::Max is no real side: the pivot falls back to the middle while the position from
    // UpCenter stays.
    tip->Adjust("y", Align::Max);
    EXPECT_EQ(tip->background()->pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(tip->background()->localPosition(), before);
}

TEST_F(ToolTipTest, ATouchAnywhereOrTheBackKeyHidesAShownTooltip) {
    ToolTipUI* tip = ToolTipUI::Init(icon, 901193, Align::UpCenter, false, 23);
    ASSERT_NE(tip, nullptr);
    tip->Active();
    Frames(1);
    EXPECT_TRUE(tip->isActive());
    // The press hides the tooltip at once, with no frame in between; the key below is given a
    // frame to be seen.
    Pointer::Press({1000, 600});
    EXPECT_FALSE(tip->isActive());
    Pointer::Release();
    tip->OnPressedToolTip();
    Frames(1);
    EXPECT_TRUE(tip->isActive());
    engine::Input::TapKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(tip->isActive());
}

}  // namespace
