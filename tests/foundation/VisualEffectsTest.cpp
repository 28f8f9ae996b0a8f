/*
 * Checks four components that animate a material: two drivers that copy their fields into it each
 * frame, a scroller that moves an offset at a steady rate, and an animator that alternates between
 * resting and sliding. Objects are built from JSON templates, which also set component fields by
 * name. The tests step frames or seconds and then read the material, because that is where the
 * effect arrives.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GMFX_Anim_Manual.h"
#include "foundation/GUFX_Comp_Manual.h"
#include "foundation/ScrollingUV.h"
#include "tests/support/World.h"
#include "ui/ScrollUVAnimator.h"
#include "ui/UIComponentTypes.h"

namespace {

class VisualEffectsTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The templates name these components by type, so the types have to be registered before
        // the first Instantiate.
        UIComponentTypes::Register();
    }
    // A UI image drawn with a material of its own, carrying the component of the type.
    static engine::GameObject* Effect(const std::string& component, bool withMaterial = true) {
        // Without the material entry the image has none, which is what the tests of idle
        // components need.
        std::string image = withMaterial ? R"({"type": "Image", "material": "FX"})" : R"({"type": "Image"})";
        // Templates are cached by name, so each one gets a name of its own.
        static int made = 0;
        std::string name = "Test/Effect" + std::to_string(++made);
        // The component text is pasted into the array as it is, so a caller can pass several
        // objects separated by commas. The image stands before them in the list.
        engine::Resources::AddText(name, R"({"name": "Effect", "rect": {},
            "components": [)" + image + "," + component +
                                             "]}");
        return engine::Template::Instantiate(name);
    }
    // Dereferences the image and its material without a check, so use it only for effects made
    // with a material.
    static engine::Material& MaterialOf(engine::GameObject* go) {
        return *go->GetComponent<engine::Image>()->material();
    }
};

TEST_F(VisualEffectsTest, TheCompositionDriverWritesItsDefaultsEveryFrame) {
    engine::GameObject* go = Effect(R"({"type": "GUFX_Comp_Manual"})");
    auto* fx = go->GetComponent<GUFX_Comp_Manual>();
    engine::Material& m = MaterialOf(go);
    Frames(1);
    for (const char* one : {"_SubCont3", "_SubCont4", "_VarCont1", "_VarCont2"})
        EXPECT_FLOAT_EQ(m.GetFloat(one), 1.0f);
    for (const char* zero : {"_SubCont1", "_SubCont2", "_SubCont5", "_VarCont8"})
        EXPECT_FLOAT_EQ(m.GetFloat(zero), 0.0f);
    EXPECT_EQ(m.GetColor("_SubCol1"), engine::Color::white());
    EXPECT_EQ(m.GetColor("_VarCol1"), engine::Color::white());

    // Every frame, so a value written to the material directly is overwritten by the field.
    m.SetFloat("_SubCont3", 7.0f);
    // SubtexPosX feeds _SubCont1 and ColorTail feeds _VarCol1. Both are plain fields, so the
    // change reaches the material with the next frame.
    fx->SubtexPosX = 0.25f;
    fx->ColorTail = {1, 0, 0, 0.5f};
    Frames(1);
    EXPECT_FLOAT_EQ(m.GetFloat("_SubCont3"), 1.0f);
    EXPECT_FLOAT_EQ(fx->SubCont1(), 0.25f);
    EXPECT_EQ(fx->VarCol1(), engine::Color(1, 0, 0, 0.5f));
    // The setter writes to the material directly; no frame runs before the check.
    fx->VarCont8(3.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_VarCont8"), 3.0f);
}

TEST_F(VisualEffectsTest, TheBlendDriverFollowsItsAnimatedFields) {
    engine::GameObject* go =
        Effect(R"({"type": "GMFX_Anim_Manual", "AnimPosX": 0.5, "AnimTransparency": 0.25})");
    auto* fx = go->GetComponent<GMFX_Anim_Manual>();
    engine::Material& m = MaterialOf(go);
    Frames(1);
    EXPECT_EQ(fx->graphic(), go->GetComponent<engine::Image>());
    EXPECT_FLOAT_EQ(m.GetFloat("_BldPosX"), 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_MaskOp"), 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_BldScl"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_BldRot"), 0.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        // The flow time is taken from the field and not added up by the component: after each
        // frame it equals the value just set, 0.1, 0.2 and then 0.3.
        fx->AnimFlowtime = 0.1f * static_cast<float>(frame);
        Frames(1);
        EXPECT_FLOAT_EQ(fx->FlowTm(), 0.1f * static_cast<float>(frame));
    }
}

TEST_F(VisualEffectsTest, DriversWithoutMaterialDoNothing) {
    engine::GameObject* go = Effect(R"({"type": "GUFX_Comp_Manual"}, {"type": "GMFX_Anim_Manual"})", false);
    Frames(2);
    auto* comp = go->GetComponent<GUFX_Comp_Manual>();
    auto* anim = go->GetComponent<GMFX_Anim_Manual>();
    EXPECT_EQ(comp->animat(), nullptr);
    // Without a material the getters give zeros and not the defaults; with one, SubCont3 would be
    // 1. A value passed to a setter is dropped.
    EXPECT_FLOAT_EQ(comp->SubCont3(), 0.0f);
    EXPECT_EQ(comp->SubCol1(), engine::Color(0, 0, 0, 0));
    anim->BldScl(2.0f);
    EXPECT_FLOAT_EQ(anim->BldScl(), 0.0f);
}

TEST_F(VisualEffectsTest, TheUiScrollerMovesOnePerSecondAndResetsWhenDisabled) {
    engine::GameObject* go = Effect(R"({"type": "ScrollingUV", "offset": [0.25, 0.5]})");
    auto* scroll = go->GetComponent<ScrollingUV>();
    engine::Material& m = MaterialOf(go);
    ASSERT_TRUE(scroll->mInit());
    EXPECT_FLOAT_EQ(m.GetFloat("_TexScrollX"), 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_TexScrollY"), 0.5f);
    EXPECT_EQ(m.GetVector("_Tiling"), (engine::Vector4{1, 1, 1, 1}));

    Seconds(2.0);
    // The start offset is 0.25 and the default rate 1 per second along x, so two seconds give
    // 2.25. The value is not wrapped into the range 0 to 1.
    EXPECT_NEAR(m.GetFloat("_TexScrollX"), 2.25f, 1e-4);
    EXPECT_FLOAT_EQ(m.GetFloat("_TexScrollY"), 0.5f);

    go->SetActive(false);
    // Disabling writes the start offset back at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(m.GetFloat("_TexScrollX"), 0.25f);
    go->SetActive(true);
    scroll->uvAnimationRate = {0, -0.5f};
    Seconds(1.0);
    EXPECT_FLOAT_EQ(m.GetFloat("_TexScrollX"), 0.25f);
    // Half a unit per second downwards takes y from 0.5 to 0 in one second, while x now has a rate
    // of 0 and stays at its start.
    EXPECT_NEAR(m.GetFloat("_TexScrollY"), 0.0f, 1e-4);
    // ResetData restores the start offset while the component is still enabled.
    scroll->ResetData();
    EXPECT_FLOAT_EQ(m.GetFloat("_TexScrollY"), 0.5f);
}

TEST_F(VisualEffectsTest, TheUiScrollerReportsAMissingMaterialOnceAndStaysIdle) {
    engine::LogCapture log;
    engine::GameObject* go = Effect(R"({"type": "ScrollingUV"})", false);
    auto* scroll = go->GetComponent<ScrollingUV>();
    EXPECT_FALSE(scroll->mInit());
    EXPECT_EQ(log.Count("[ScrollingUV] Not found Material"), 1);
    // A second of further frames must not repeat the message, so the count is taken again on the
    // prefix alone.
    Seconds(1.0);
    EXPECT_EQ(log.Count("[ScrollingUV]"), 1);

    engine::GameObject* bare = engine::GameObject::Create<engine::RectTransform>("Bare");
    // An object with no graphic at all is a separate case: the component is still added, but it
    // logs an error and stays uninitialised.
    EXPECT_FALSE(bare->AddComponent<ScrollingUV>()->mInit());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ScrollingUV] no maskable UI graphic is set"));
}

TEST_F(VisualEffectsTest, TheMeshScrollerRestsThenSlidesOneFrameAtATime) {
    engine::Resources::AddText("Test/Sheet", R"({"name": "Sheet",
        "components": [{"type": "MeshRenderer", "material": "Sheet"},
                       {"type": "ScrollUVAnimator", "verticalCount": 4, "waitTime": 0.5, "scrollTime": 1.0}]})");
    engine::GameObject* go = engine::Template::Instantiate("Test/Sheet");
    auto* anim = go->GetComponent<ScrollUVAnimator>();
    engine::Material& m = *go->GetComponent<engine::MeshRenderer>()->material();
    auto offsetY = [&] { return m.GetTextureOffset("_MainTex").y; };

    // Just short of the waitTime of 0.5 seconds, so the first slide has not begun.
    Seconds(0.45);
    EXPECT_EQ(anim->state(), ScrollUVAnimator::SCROLL_STATE::wait);
    EXPECT_FLOAT_EQ(offsetY(), 0.0f);  // resting: untouched

    // The first slide runs from frame 1 to frame 2: 1 - 1/4 down to 1 - 2/4.
    Seconds(0.1);
    EXPECT_EQ(anim->state(), ScrollUVAnimator::SCROLL_STATE::play);
    EXPECT_EQ(anim->currIndex(), 1);
    // The slide covers 0.25 in one second, so the tolerance of 0.05 stands for 0.2 seconds. That
    // absorbs the 0.05 seconds by which these checks are off the exact start and middle.
    EXPECT_NEAR(offsetY(), 0.75f, 0.05f);
    EXPECT_FLOAT_EQ(m.GetTextureOffset("_MainTex").x, 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(offsetY(), 0.625f, 0.05f);
    Seconds(0.45);
    EXPECT_NEAR(offsetY(), 0.5f, 0.05f);
    float restedAt = offsetY();
    // This reaches 1.7 seconds, 0.2 into the next rest, where the offset has to stay where the
    // slide left it.
    Seconds(0.2);
    EXPECT_EQ(anim->state(), ScrollUVAnimator::SCROLL_STATE::wait);
    EXPECT_FLOAT_EQ(offsetY(), restedAt);

    // Two more slides, then the one from the last frame comes back round to frame 0.
    Seconds(1.5 * 2);
    // One rest and one slide take 0.5 + 1.0 = 1.5 seconds, so two rounds bring the index from 1 to
    // 3. With a verticalCount of 4 the next round gives 0 and not 4. The checks fall 0.2 seconds
    // into a rest, clear of the moment when the index changes.
    EXPECT_EQ(anim->currIndex(), 3);
    Seconds(1.5);
    EXPECT_EQ(anim->currIndex(), 0);
}

}  // namespace
