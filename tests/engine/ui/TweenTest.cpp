/*
 * Runs tweens against real UI objects, moves the engine on with Seconds and Frames, and compares
 * the targets' properties at chosen moments. Linear easing is used where a halfway value is
 * checked, so that it can be worked out by hand. Callbacks count or flag completion through local
 * variables captured by reference, so a tween with such a callback has to finish or die before its
 * test returns. The last test drives the same machinery from a template, by animation id and by
 * method name.
 */
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

class TweenTest : public uitest::UiTest {
  protected:
    // The downcast holds only because the object is created with RectTransform as its transform
    // type.
    engine::RectTransform* Rect() {
        auto* o = engine::GameObject::Create<engine::RectTransform>("Box");
        return static_cast<engine::RectTransform*>(o->transform());
    }
};

TEST_F(TweenTest, ScaledTweensSlowWithTheTimeScaleAndUnscaledOnesDoNot) {
    engine::RectTransform* scaled = Rect();
    engine::RectTransform* unscaled = Rect();
    int scaledDone = 0, unscaledDone = 0;
    Tweens::AnchorPos(scaled, {100, 0}, 1.0f).SetEase(engine::Ease::Linear).OnComplete([&] { ++scaledDone; });
    Tweens::AnchorPos(unscaled, {100, 0}, 1.0f).SetEase(engine::Ease::Linear).SetUpdate(true).OnComplete([&] {
        ++unscaledDone;
    });
    engine::Time::SetTimeScale(0.5f);
    // Half a second at scale 0.5 is 0.25 scaled seconds, a quarter of the way to 100; the unscaled
    // tween is halfway.
    Seconds(0.5);
    EXPECT_NEAR(scaled->anchoredPosition().x, 25.0f, 0.5f);
    EXPECT_NEAR(unscaled->anchoredPosition().x, 50.0f, 0.5f);
    Seconds(0.5);
    EXPECT_EQ(unscaledDone, 1);
    EXPECT_EQ(scaledDone, 0);
    // The scaled tween has used 0.5 of its one second so far, and this adds the other 0.5.
    Seconds(1.0);
    EXPECT_EQ(scaledDone, 1);
    EXPECT_EQ(scaled->anchoredPosition(), Vector2(100, 0));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DelaysStartFromTheValueAtTheStart) {
    engine::RectTransform* box = Rect();
    Tweens::Scale(box, {2, 2, 2}, 0.5f).SetDelay(0.5f);
    Seconds(0.25);
    box->SetLocalScale({3, 3, 3});  // taken as the start when the delay ends
    // This completes the 0.5 second delay and goes just past it. The tolerance leaves room for the
    // first small step from 3 towards 2.
    Seconds(0.25 + 1.0 / 60.0);
    EXPECT_NEAR(box->localScale().x, 3.0f, 0.1f);
    Seconds(0.5);
    EXPECT_EQ(box->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, YoyoLoopsRunBackAndForthAndKillByTargetStopsThem) {
    engine::RectTransform* box = Rect();
    bool completed = false;
    // A loop count of -1 never runs out, so only Kill ends this tween. Width goes from 100 to 200
    // in the first half second and back in the second.
    Tweens::SizeDelta(box, {200, 100}, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnComplete([&] { completed = true; });
    Seconds(0.5);
    EXPECT_NEAR(box->sizeDelta().x, 200.0f, 0.5f);
    Seconds(0.5);
    EXPECT_NEAR(box->sizeDelta().x, 100.0f, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(box));
    // Kill returns how many tweens it stopped, leaves the size where it was and does not run the
    // completion callback.
    EXPECT_EQ(Tweens::Kill(box), 1);
    Vector2 stopped = box->sizeDelta();
    Seconds(0.25);
    EXPECT_EQ(box->sizeDelta(), stopped);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, SnappedPositionsAndEasesLandOnTheEndValue) {
    engine::RectTransform* box = Rect();
    Tweens::AnchorPos(box, {10.6f, 0}, 0.3f, true).SetEase(engine::Ease::OutBack);
    Frames(3);
    // Snapping applies on the way as well as at the end, so a value in mid-flight is already
    // whole; 10.6 finally rounds to 11.
    EXPECT_EQ(box->anchoredPosition().x, std::round(box->anchoredPosition().x));
    Seconds(0.5);
    EXPECT_EQ(box->anchoredPosition(), Vector2(11, 0));
    // OutQuad is 1 - (1 - t)², so 0.5 gives 0.75. OutBack goes past 1 before it settles.
    EXPECT_NEAR(engine::Evaluate(engine::Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_GT(engine::Evaluate(engine::Ease::OutBack, 0.7f), 1.0f);
}

TEST_F(TweenTest, TextIsTypedOutACharacterAtATimeNeverSplittingOne) {
    auto* label = engine::GameObject::Create<engine::RectTransform>("Label")->AddComponent<engine::Text>();
    label->SetText("old");
    int done = 0;
    // Four characters, the third two bytes long.
    Tweens::Text(label,
                 "ab\xC3\xA9"
                 "d",
                 1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([&] { ++done; });
    Frames(1);
    EXPECT_EQ(label->text(), "");
    Seconds(0.5);
    EXPECT_EQ(label->text(), "ab");
    // At 0.7 of the way, 2.8 of the four characters are due and three show: the count goes to the
    // nearest character, not down.
    Seconds(0.2);
    EXPECT_EQ(label->text(), "ab\xC3\xA9");
    Seconds(0.4);
    // The literal is split because a hex escape takes in every hex digit after it, and d is one.
    EXPECT_EQ(label->text(),
              "ab\xC3\xA9"
              "d");
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
    engine::RectTransform* box = Rect();
    bool completed = false;
    Tweens::Fade(box->gameObject()->AddComponent<engine::Image>(), 0.0f, 1.0f).OnComplete([&] {
        completed = true;
    });
    engine::GameObject::Destroy(box->gameObject());
    // Longer than the fade's one second, so a surviving tween would have completed by now.
    Seconds(1.5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// A game component whose named method the animation's end event calls.
class EndCounter : public engine::Component {
  public:
    int ends = 0;

  protected:
    // The name has to match the method string in the template's onComplete entry.
    void Awake() override {
        RegisterMethod("OnPopEnd", [this] { ++ends; });
    }
};

TEST_F(TweenTest, TemplateAnimationsPlayByIdAndCallNamedMethodsAtTheEnd) {
    // Must come before Make, since the template refers to the component by this string.
    engine::ComponentTypes::Register<EndCounter>("EndCounter");
    engine::GameObject* root = Make("Test/Pop", uitest::Canvas(R"(
        {"name": "Icon", "rect": {"sizeDelta": [50, 50]},
         "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "EndCounter"},
           {"type": "TweenAnimation", "id": "Pop", "animationType": "Scale", "endValue": [2, 2, 1], "duration": 0.5,
            "autoPlay": false, "onComplete": [{"target": "Icon", "method": "OnPopEnd"}]},
           {"type": "TweenAnimation", "id": "Hide", "animationType": "CanvasGroupFade", "endAlpha": 0, "duration": 0.25}]})"));
    ASSERT_NE(root, nullptr);
    engine::GameObject* icon = root->transform()->Find("Icon")->gameObject();
    auto* counter = icon->GetComponent<EndCounter>();
    // Hide does not set autoPlay and runs by itself, finishing in 0.25 seconds, while Pop waits to
    // be started.
    Seconds(0.5);
    EXPECT_EQ(icon->transform()->localScale(), Vector3(1, 1, 1));  // not auto-played
    EXPECT_EQ(icon->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);

    EXPECT_EQ(engine::TweenAnimation::RestartById(icon, "Pop"), 1);
    Seconds(0.5 + 1.0 / 60.0);
    EXPECT_EQ(icon->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(counter->ends, 1);

    EXPECT_EQ(Tweens::PlayBackwardsById("Pop"), 1);
    Seconds(0.6);
    EXPECT_EQ(icon->transform()->localScale(), Vector3(1, 1, 1));
    Tweens::RestartById("Pop");
    Seconds(0.25);
    // No frame runs between the rewind and the check, so the scale must be restored within the
    // call itself.
    Tweens::RewindById("Pop");
    EXPECT_EQ(icon->transform()->localScale(), Vector3(1, 1, 1));
    // Neither the backward run nor the replay cut off halfway counts as an end.
    EXPECT_EQ(counter->ends, 1);
    icon->SendMessage("Restart");  // named methods drive it from template events
    Seconds(0.6);
    EXPECT_EQ(counter->ends, 2);
}

}  // namespace
