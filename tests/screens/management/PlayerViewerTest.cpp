/*
 * Drives a PlayerLoadUI through its public calls and checks what its model viewer holds
 * afterwards: the model, the backdrop, the animation state and the head control. The fixture
 * builds one viewer and a separate drag zone for each test. Apply asks for a player's costume, and
 * the results are read after a few frames have run. The entrance animation gates the rest:
 * dragging and the head control start working once the model idles, so those tests step to that
 * state first.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "match/characters/CharacterComponentTypes.h"
#include "match/characters/headIK.h"
#include "screens/common/PlayerDragZone.h"
#include "screens/common/PlayerModelViewer.h"
#include "screens/common/lobby.h"
#include "screens/management/ManagementComponentTypes.h"
#include "screens/management/PlayerLoadUI.h"
#include "tests/screens/shop/ItemBoxFixture.h"
#include "ui/MainUI.h"
#include "ui/WaitingUI.h"

namespace {

constexpr int kPlayer = 103;  // a batter with two costumes in the shipped content

// The roster's viewer on a panel of its own, over the shipped models, motions and parts.
class PlayerViewerTest : public testsupport::WorldTest {
  protected:
    PlayerViewerTest() {
        // The loaded templates of an earlier world are gone with it.
        AssetLoader::Destroy();
        CharacterComponentTypes::Register();
        ManagementComponentTypes::Register();
        engine::GameObject* go = engine::GameObject::Create("Viewer");
        look = engine::GameObject::Create("Look");
        view = go->AddComponent<PlayerLoadUI>();
        view->Init();
        zone = engine::GameObject::Create("Zone")->AddComponent<PlayerDragZone>();
    }
    // A derived destructor's body runs before the base's, so the loaded templates go while the
    // WorldTest part still exists.
    ~PlayerViewerTest() override { AssetLoader::Destroy(); }
    PlayerModelViewer& viewer() { return *view->viewer(); }
    // The viewer's model objects under its panel (the backdrop aside).
    int Models() {
        // Children named "Lobby..." are left out as well as the backdrop itself, so the count is
        // the number of models: two costumes left side by side would give 2.
        int count = 0;
        for (engine::GameObject* child : view->gameObject()->childObjects())
            if (child != viewer().bg() && !child->name().starts_with("Lobby")) ++count;
        return count;
    }
    // Sets just the horizontal movement; the other fields keep their defaults.
    static engine::PointerEventData Drag(float dx) {
        engine::PointerEventData data;
        data.delta = {dx, 0};
        return data;
    }
    // The state is tested before each frame, so a model already in it costs no frame. The limit of
    // 600 turns a state that is not reached into a failed test instead of an endless loop, and the
    // last call tells the two endings apart.
    bool StepUntilState(const char* state) {
        for (int frame = 0; frame < 600 && !InState(state); ++frame) Frames(1);
        return InState(state);
    }
    // False as well while there is no animator, so it can be asked before a model has loaded.
    bool InState(const char* state) {
        engine::Animator* animator = viewer().ani();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so it spans the whole life of the viewer set up there.
    itembox::Tables tables;
    engine::GameObject* look = nullptr;
    PlayerLoadUI* view = nullptr;
    PlayerDragZone* zone = nullptr;
};

TEST_F(PlayerViewerTest, TheModelAppearsDressedBeforeTheBackdropOnTheUiLayer) {
    view->Apply(kPlayer, 1, 1);
    Frames(2);
    engine::GameObject* model = viewer().player();
    ASSERT_TRUE(model);
    ASSERT_TRUE(viewer().bg());
    EXPECT_EQ(viewer().modelPath, "Player/Model/P103");
    EXPECT_EQ(model->layer(), 5);
    EXPECT_EQ(viewer().bg()->layer(), 5);
    // This half turn is the angle from which the drag test below counts.
    EXPECT_NEAR(
        engine::Quaternion::Angle(model->transform()->localRotation(), engine::Quaternion::Euler(0, 180, 0)),
        0.0f, 0.01f);
    EXPECT_TRUE(InState("Appearance")) << "the entrance plays first";
    engine::Transform* hand = model->transform()->Find("Parts/Hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->childCount(), 1) << "the hand part of the card's level";
}

TEST_F(PlayerViewerTest, TheBackdropsFineObjectShowsOnlyAtTheHigherQualities) {
    struct Case {
        GameSetting::QUALITY quality;
        bool shown;
    };
    for (Case c : {Case{GameSetting::QUALITY::LOW, false}, Case{GameSetting::QUALITY::HIGH, true}}) {
        GameSetting::UpdateSetting(SettingType::QualitySetting, static_cast<int>(c.quality), false);
        // Each case takes a new viewer after the setting is written, so its backdrop is loaded
        // under that quality and not carried over from the case before.
        PlayerLoadUI* fresh = engine::GameObject::Create("Fresh")->AddComponent<PlayerLoadUI>();
        fresh->Apply(kPlayer, 1, 1);
        Frames(2);
        ASSERT_TRUE(fresh->viewer()->bg());
        lobby* parts = fresh->viewer()->bg()->GetComponent<lobby>();
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->GetObjectActive(4), c.shown) << static_cast<int>(c.quality);
        // Object 0 is the control: it is active at both qualities, so a hidden object 4 cannot
        // come from a backdrop with everything switched off.
        EXPECT_TRUE(parts->GetObjectActive(0));
    }
}

TEST_F(PlayerViewerTest, TwoQuickAppliesShowOnlyTheLastCostumeAndTheBackdropLoadsOnce) {
    view->Apply(kPlayer, 1, 1);
    Frames(2);
    engine::GameObject* backdrop = viewer().bg();
    // No frame runs between these two calls, so the viewer has to settle on the later one: costume
    // 2, with one model and not one for each call.
    view->Apply(kPlayer, 1, 1);
    view->Apply(kPlayer, 2, 1);
    Frames(3);
    ASSERT_TRUE(viewer().player());
    EXPECT_EQ(viewer().costumeNo, 2);
    EXPECT_EQ(Models(), 1);
    // The same pointer as after the first Apply shows that the backdrop was kept, not built again.
    EXPECT_EQ(viewer().bg(), backdrop);
}

TEST_F(PlayerViewerTest, ADragTurnsTheModelOnlyAfterItsEntranceAndATouchReacts) {
    view->Apply(kPlayer, 1, 1);
    Frames(2);
    engine::GameObject* model = viewer().player();
    ASSERT_TRUE(model);
    const engine::Quaternion start = model->transform()->localRotation();
    // The entrance is still playing here, so this drag must leave the rotation as it was.
    view->OnDragRotate(Drag(30));
    EXPECT_NEAR(engine::Quaternion::Angle(model->transform()->localRotation(), start), 0.0f, 0.01f);
    ASSERT_TRUE(StepUntilState("IDEL"));
    view->OnDragRotate(Drag(30));
    const engine::Vector3 turned = model->transform()->localEulerAngles();
    // The model starts at 180, and 180 - 30 = 150. Had the drag during the entrance counted too,
    // the angle would be 120.
    EXPECT_NEAR(turned.y, 150.0f, 0.1f) << "30 pixels to the right turn it 30 degrees the other way";
    view->ApplyTouch();
    Frames(2);
    EXPECT_TRUE(InState("Pose"));
}

TEST_F(PlayerViewerTest, TheHeadFollowsTheLookTargetOnceTheModelIdles) {
    view->Apply(kPlayer, 1, 1);
    Frames(2);
    // The model is already loaded at this point; the head control comes later, after the idle
    // state is reached and one more frame has run.
    EXPECT_FALSE(view->ik());
    ASSERT_TRUE(StepUntilState("IDEL"));
    Frames(1);
    ASSERT_TRUE(view->ik());
    EXPECT_FLOAT_EQ(view->ik()->fweight, 0.6f);
    // No frame follows, so Clear3D itself must drop both the head control and the model.
    view->Clear3D();
    EXPECT_FALSE(view->ik());
    EXPECT_FALSE(viewer().player());
}

TEST_F(PlayerViewerTest, APlayerWithoutCostumeRowsLoadsNothingAndLeavesNoWaitingIndicator) {
    MainUI::SettingUI();
    ASSERT_TRUE(WaitingUI::main());
    // An indicator switched on for this request and not switched off again would still be active
    // below, which is why the test needs the real WaitingUI.
    view->Apply(999, 1, 1);
    Frames(2);
    EXPECT_FALSE(viewer().player());
    EXPECT_FALSE(WaitingUI::main()->isActive());
}

TEST_F(PlayerViewerTest, TheDragZoneDrivesTheViewerOnItsRootAndSaysWhenThereIsNone) {
    engine::LogCapture log;
    engine::PointerEventData drag = Drag(10);
    // The zone sits on an object of its own, apart from the viewer, so the drag finds nothing to
    // turn and reports it. The capture is made first so that it hears errors from either call.
    zone->OnBeginDrag(drag);
    zone->OnDrag(drag);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerLoadUI and Costume3DLoadUI All None Object!!"));
    zone->OnEndDrag(drag);
    // Ending the drag resets the flag even though the drag had no viewer to turn.
    EXPECT_FALSE(zone->bDrag);
}

}  // namespace
