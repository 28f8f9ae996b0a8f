#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "engine/Screen.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "match/ball/BallManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerObject.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/HUDManager.h"
#include "match/flow/Instance.h"
#include "match/presentation/GameCamera.h"
#include "model/PlayerBase.h"
#include "screens/match/HUDNameTag.h"
#include "screens/match/HeadupNameTagItem.h"
#include "tests/screens/match/DrawnMatchSuite.h"
#include "tests/support/Egl.h"
#include "tests/support/PictureMatch.h"

namespace {

using S = GameStateType;
constexpr int kWidth = 1280, kHeight = 720;

// A seeded computer match drawn through the match scene, offscreen.
class MatchFrameTest : public DrawnMatchSuite {
  protected:
    void SetUp() override {
        REQUIRE_EGL_DEVICE();
        engine::LogCapture quiet;
        DrawnMatchSuite::SetUp();
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::Screen::SetFramesDrawn(true);
        ASSERT_TRUE(StartMatch(5));
    }
    void TearDown() override {
        engine::Screen::SetFramesDrawn(false);
        engine::Screen::Reset();
        DrawnMatchSuite::TearDown();
    }
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 50 * 60 * 20 && !match.isOver(); ++i) {
            if (done()) return true;
            match.Step();
        }
        return false;
    }
    // The scene alone: the match's panels would cover the players.
    static engine::ScreenImage Frame() {
        std::vector<engine::GameObject*> hidden;
        for (engine::GameObject* object : engine::World::Objects())
            if (object->activeSelf() && object->GetComponent<engine::Canvas>()) {
                object->SetActive(false);
                hidden.push_back(object);
            }
        engine::ScreenImage frame = engine::render::FrameRenderer::RenderOffscreen(kWidth, kHeight);
        for (engine::GameObject* object : hidden) object->SetActive(true);
        return frame;
    }
    static const engine::Camera& Eye() { return *Match::Instance::Cam::gameCamera()->cam(); }
    // How many pixels of the box around the point's projection (half a side of `half` pixels)
    // differ between the two frames; -1 when the point is not in front of the camera, on screen.
    static int ChangedAround(const engine::ScreenImage& a, const engine::ScreenImage& b,
                             engine::Vector3 world, int half) {
        const engine::Vector3 p = Eye().WorldToScreenPoint(world);
        if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x >= kWidth || p.y >= kHeight) return -1;
        int changed = 0;
        const int cx = static_cast<int>(p.x), cy = kHeight - 1 - static_cast<int>(p.y);
        for (int y = std::max(0, cy - half); y <= std::min(kHeight - 1, cy + half); ++y)
            for (int x = std::max(0, cx - half); x <= std::min(kWidth - 1, cx + half); ++x) {
                const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
                if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                        std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
                    12)
                    ++changed;
            }
        return changed;
    }
    // Whether the object is drawn where the camera projects the point: hidden, the box around the
    // projection changes.
    static int DrawnAt(engine::GameObject* object, engine::Vector3 world, int half) {
        const engine::ScreenImage shown = Frame();
        object->SetActive(false);
        const engine::ScreenImage hidden = Frame();
        object->SetActive(true);
        return ChangedAround(shown, hidden, world, half);
    }
    static engine::GameObject* Model(const Match::Player* player) {
        return player && player->playerObject ? player->playerObject->goPlayer() : nullptr;
    }
    static engine::Vector3 Chest(engine::GameObject* model) {
        return model->transform()->position() + engine::Vector3{0, 1.2f, 0};
    }
};

// At the pitcher's set, from the camera behind the mound: the batter, and every fielder the camera
// has in view, are drawn where the match has them.
TEST_F(MatchFrameTest, AtThePitchersSetTheBatterAndTheFieldersInViewAreDrawnWhereTheyStand) {
    ASSERT_TRUE(StepUntil([&] { return match.gameMgr()->GetGameState() == S::Ready2Hit; }));
    engine::GameObject* batter = Model(match.gameMgr()->attackTeam()->curBatter());
    ASSERT_NE(batter, nullptr);
    EXPECT_GT(DrawnAt(batter, Chest(batter), 4), 20) << "the batter";
    int inView = 0;
    for (int at = 1; at <= 9; ++at) {
        engine::GameObject* fielder =
            Model(match.gameMgr()->defenseTeam()->GetDefender(static_cast<PlayerPosition>(at)));
        ASSERT_NE(fielder, nullptr) << at;
        const int changed = DrawnAt(fielder, Chest(fielder), 2);
        if (changed < 0) continue;
        ++inView;
        EXPECT_GT(changed, 0) << "fielder " << at;
    }
    EXPECT_GE(inView, 2) << "the pitcher and the catcher, from behind the mound";
}

// A batted ball in flight is drawn where it is, on whichever camera follows it.
TEST_F(MatchFrameTest, ABattedBallInFlightIsDrawnWhereItIs) {
    engine::GameObject* ball = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        ball = match.gameMgr()->ballMgr ? match.gameMgr()->ballMgr->ballObject() : nullptr;
        const S state = match.gameMgr()->GetGameState();
        if (!ball || (state != S::Hit && state != S::Control)) return false;
        // Near enough to cover a few pixels.
        const engine::Vector3 p = ball->transform()->position();
        const float depth = Eye().WorldToScreenPoint(p).z;
        return p.y > 2.0f && depth > 0 && depth < 30.0f;
    }));
    engine::Transform* model = ball->transform()->Find("Ball_Axis_Z/Ball_Axis_Y/BallModel");
    ASSERT_NE(model, nullptr);
    EXPECT_GT(DrawnAt(model->gameObject(), model->position(), 3), 0);
}

// While a batted ball is in play every player on the field wears his name tag, and each tag the
// camera sees is drawn over its player.
TEST_F(MatchFrameTest, WhileABattedBallIsInPlayTheNameTagsAreDrawnOverThePlayers) {
    // The tags' maker is the screens' to install; the other tests run without it.
    struct KeptMaker {
        HUDManager::NameTagMaker kept = HUDManager::makeNameTag;
        ~KeptMaker() { HUDManager::makeNameTag = kept; }
    } keep;
    match.Stop();
    Match::HUDNameTag::Install();
    ASSERT_TRUE(StartMatch(5));
    std::vector<HeadupNameTagItem*> shown;
    ASSERT_TRUE(StepUntil([&] {
        shown.clear();
        for (engine::GameObject* object : engine::World::Objects())
            if (auto* tag = object->GetComponent<HeadupNameTagItem>(); tag && object->activeInHierarchy())
                shown.push_back(tag);
        return shown.size() >= 10;
    }));
    int inView = 0;
    for (HeadupNameTagItem* tag : shown) {
        ASSERT_NE(tag->text_Name.get(), nullptr);
        EXPECT_FALSE(tag->text_Name->text.empty());
        const int changed = DrawnAt(tag->text_Name->gameObject(), tag->text_Name->transform()->position(), 2);
        if (changed < 0) continue;
        ++inView;
        EXPECT_GT(changed, 0) << tag->text_Name->text;
    }
    EXPECT_GE(inView, 3);
}

// The stadium's look lights the park: a darker ambient colour and light give a darker frame.
TEST_F(MatchFrameTest, TheLightingChangesTheDrawnFrame) {
    ASSERT_TRUE(StepUntil([&] { return match.gameMgr()->GetGameState() == S::Ready2Hit; }));
    const engine::ScreenImage day = Frame();
    const engine::Color ambient = engine::RenderSettings::ambientLight();
    engine::RenderSettings::SetAmbientLight(ambient * 0.3f);
    const engine::ScreenImage dusk = Frame();
    engine::RenderSettings::SetAmbientLight(ambient);
    long sumDay = 0, sumDusk = 0;
    for (size_t i = 0; i < day.rgba.size(); ++i) {
        sumDay += day.rgba[i];
        sumDusk += dusk.rgba[i];
    }
    EXPECT_LT(sumDusk, sumDay);
}

// Another costume dyes the player's trim (his socks, belt and cap's brim) another colour.
TEST_F(MatchFrameTest, ACostumeChangeChangesThePlayersDrawnColours) {
    ASSERT_TRUE(StepUntil([&] { return match.gameMgr()->GetGameState() == S::Ready2Hit; }));
    Match::Player* batter = match.gameMgr()->attackTeam()->curBatter();
    engine::GameObject* model = Model(batter);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(batter->playerBase, nullptr);
    const engine::ScreenImage before = Frame();
    batter->playerBase->SetCostumeNo(batter->costumeNo() + 1);
    batter->playerObject->Setting(batter, false);
    const engine::ScreenImage after = Frame();
    const engine::Vector3 socks = model->transform()->position() + engine::Vector3{0, 0.25f, 0};
    EXPECT_GT(ChangedAround(before, after, socks, 4), 0);
    EXPECT_EQ(ChangedAround(before, after, model->transform()->position() + engine::Vector3{0, 1.64f, 0}, 1),
              0)
        << "the face keeps its colour";
}

// Through the pitcher's delivery his throwing arm is drawn where his clip's pose puts it, and it
// moves about his shoulder from one frame to the next.
TEST_F(MatchFrameTest, ThroughThePitchersDeliveryHisThrowingArmMovesInTheDrawnFrames) {
    ASSERT_TRUE(StepUntil([&] { return match.gameMgr()->GetGameState() == S::Throw; }));
    engine::GameObject* pitcher = Model(match.gameMgr()->defenseTeam()->pitcher());
    ASSERT_NE(pitcher, nullptr);
    engine::Transform* forearm = pitcher->transform()->Find("Figure/R_Fore");
    ASSERT_NE(forearm, nullptr);
    // The forearm's middle in the body's own frame, as the figure is built.
    const engine::Vector3 middle{0.3f, 1.02f, 0.02f};
    auto inBody = [&] {
        return pitcher->transform()->InverseTransformPoint(forearm->TransformPoint(middle));
    };
    std::vector<engine::Vector3> places;
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        places.push_back(inBody());
        EXPECT_GT(engine::Vector3::Distance(places.back(), middle), 0.05f) << "frame " << frame << " at rest";
        // Later his body stands between the camera and the arm.
        if (frame == 0) {
            EXPECT_GT(DrawnAt(forearm->gameObject(), forearm->TransformPoint(middle), 2), 0);
        }
        for (int i = 0; i < 12; ++i) match.Step();
    }
    EXPECT_GT(engine::Vector3::Distance(places[0], places[2]), 0.2f);
}

// The match's panels at the pitcher's set, the cameras off so nothing lies under them: the GPU draws
// them as the CPU painter paints them.
TEST_F(MatchFrameTest, ThePanelsAreDrawnOnTheGpuAsThePainterPaintsThem) {
    ASSERT_TRUE(StepUntil([&] { return match.gameMgr()->GetGameState() == S::Ready2Hit; }));
    for (engine::GameObject* object : engine::World::Objects())
        if (auto* camera = object->GetComponent<engine::Camera>()) camera->SetEnabled(false);
    EXPECT_TRUE(testsupport::PicturesAgree(engine::UiRenderer::Render(kWidth, kHeight),
                                           engine::render::FrameRenderer::RenderOffscreen(kWidth, kHeight)));
}

}  // namespace
