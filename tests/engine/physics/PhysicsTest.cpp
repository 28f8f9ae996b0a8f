/*
 * Checks the physics queries against small worlds built in code: ray, line and sphere casts, layer
 * masks, regions, heights below a point, level segments, collider scenes and bounds. Shape tests
 * compare with numbers worked out by hand, while the region, height and level-segment tests sweep
 * many queries and hold the quicker query to what the plain cast answers. Many tests ask a
 * question, change a collider and ask again, so an answer kept from the old world would show.
 * Changes to a transform are followed by SyncTransforms before the next query; changes to size,
 * layer or enabled state are often queried straight away.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/CastRegion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/support/World.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

// Gives each test a fresh world and a known layer table, so the tests can use layers 10 and 13 as
// bare numbers. Tests that need a richer world derive from it and call its SetUp first.
class PhysicsTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::AddText(engine::LayerMask::kAssetName, "0 Default\n10 Floor\n13 VisCollision\n");
        // The text has to be added before this call, since the names are read from the asset here.
        engine::LayerMask::Reload();
    }
    void TearDown() override {
        WorldTest::TearDown();
        // Read again last, so the layer table reflects what the base teardown leaves behind and
        // not this test's world.
        engine::LayerMask::Reload();
    }
    // The size is the full edge length around the position: a box at z = 5 with size 2 spans z = 4
    // to 6. The expected distances below rest on that.
    static BoxCollider* Box(Vector3 position, Vector3 size, int layer = 0) {
        GameObject* object = GameObject::Create("Box");
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
};

TEST_F(PhysicsTest, LayerNamesComeFromTheAssetAndBuildMasks) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("VisCollision"), 13);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(10), "Floor");
    // An unknown name adds no bit and does not spoil the rest: "Nowhere" is -1 as a layer, yet the
    // mask is just 1024 + 8192 = 9216.
    EXPECT_EQ(engine::LayerMask::GetMask({"Floor", "VisCollision", "Nowhere"}), (1 << 10) | (1 << 13));
}

TEST_F(PhysicsTest, RaycastReportsTheClosestHitFacingTheRay) {
    BoxCollider* near = Box({0, 0, 5}, {2, 2, 2});
    Box({0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    // The direction has length 2 on purpose. The distance must still come out as 4 world units,
    // not as 2 multiples of the direction.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject(), near->gameObject());
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    // From behind, the far box's back face is met first.
    ASSERT_TRUE(Physics::Raycast({0, 0, 20}, {0, 0, -1}, hit));
    EXPECT_NEAR(hit.point.z, 11.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-5f);
    // From inside a box nothing of it is met.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, near);
}

// The wall spans z = 4 to 6, so a reach of 3.9 falls short and 4.1 gets there. After it is
// disabled, deactivated or destroyed, the next cast must miss it without a call to SyncTransforms.
TEST_F(PhysicsTest, MasksReachAndStateFilterHits) {
    BoxCollider* wall = Box({0, 0, 5}, {2, 2, 2}, 13);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 10));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 13));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 3.9f));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.9f}, hit));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 4.1f}, hit));
    // A segment of no length has no direction and must simply meet nothing.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}, hit));
    wall->SetEnabled(false);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit));
    wall->SetEnabled(true);
    wall->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit));
    wall->gameObject()->SetActive(true);
    GameObject::DestroyImmediate(wall->gameObject());
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit));
}

TEST_F(PhysicsTest, ACastLeavingASurfaceDoesNotMeetItAgain) {
    Box({0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    // The start lies exactly on the front face at z = 4 and the ray leaves it, which must not
    // count as a hit at distance 0.
    EXPECT_FALSE(Physics::Raycast({0, 0, 4}, {0, 0, -1}, hit));
}

TEST_F(PhysicsTest, MovedCollidersAreSeenAfterSyncTransforms) {
    BoxCollider* box = Box({0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box->transform()->SetPosition({0, 0, 8});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The moved box spans z = 7 to 9, so its face is now 7 away, where the first cast met it at 4.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-5f);
}

// Repeats casts with the same arguments, so that an answer remembered from an earlier one would be
// caught. None of the changes here moves an existing transform, and no SyncTransforms is called:
// size, layer, enabled state and new colliders must show at once.
TEST_F(PhysicsTest, ACastAskedAgainSeesWhatChangedSince) {
    BoxCollider* box = Box({0, 0, 5}, {2, 2, 2}, 10);
    Box({0, 0, 9}, {2, 2, 2}, 13);
    const int floor = 1 << 10;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, floor));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    // Size 4 around z = 5 brings the front face from z = 4 to z = 3.
    box->SetSize({4, 4, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, floor));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);
    box->gameObject()->SetLayer(13);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, floor));
    // On layer 13 the box competes with the one at z = 9, whose face is at 8, and wins with its
    // own at 3.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 13));
    EXPECT_EQ(hit.collider, box);
    BoxCollider* nearer = Box({0, 0, 2}, {1, 1, 1}, 13);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 13));
    EXPECT_EQ(hit.collider, nearer);
    // Other casts in between change nothing of that.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit, 100.0f, 1 << 13));
    nearer->SetEnabled(false);
    // Runs 5 units up, clear of the box, whose top is at y = 2. It sits between the change and the
    // repeated cast so that the two are not neighbours.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit, 100.0f, 1 << 13));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 13));
    EXPECT_EQ(hit.collider, box);
}

// A region's casts must answer as the full search does, the collider met included.
void ExpectSameAnswer(const engine::CastRegion& region, Vector3 from, Vector3 to, int mask) {
    // Distances are compared for equality, not nearness, and the triangle index counts too, so a
    // region has to settle ties the way the full search does. The length of d is passed as the
    // reach, which ends the cast at the second point. A failed ASSERT leaves this helper, not the
    // test that called it.
    RaycastHit inRegion, everywhere;
    const Vector3 d = to - from;
    const bool met = region.Raycast(from, d, inRegion, d.magnitude());
    ASSERT_EQ(met, Physics::Raycast(from, d, everywhere, d.magnitude(), mask));
    if (!met) return;
    EXPECT_EQ(inRegion.collider, everywhere.collider);
    EXPECT_EQ(inRegion.distance, everywhere.distance);
    EXPECT_EQ(inRegion.triangleIndex, everywhere.triangleIndex);
}

// Grown from an empty box, so the two corners may be given in any order.
engine::Bounds Around(Vector3 a, Vector3 b) {
    engine::Bounds bounds;
    bounds.Encapsulate(a);
    bounds.Encapsulate(b);
    return bounds;
}

TEST_F(PhysicsTest, CastsThroughARegionAnswerAsTheFullSearch) {
    // Two boxes sharing a face (equal distances), a far one and one on another layer.
    Box({0, 0, 5}, {2, 2, 2}, 13);
    // Spans x = 1 to 3 next to the first box's -1 to 1. The cast along x = 1 therefore meets both
    // at distance 4, and the collider reported must be the same in both searches.
    Box({2, 0, 5}, {2, 2, 2}, 13);
    Box({0, 0, 40}, {2, 2, 2}, 13);
    Box({0, 0, 3}, {2, 2, 2}, 10);
    const int vis = 1 << 13;
    const engine::CastRegion region(Around({-3, -3, 0}, {3, 3, 10}), vis);
    EXPECT_FALSE(region.empty());
    const struct {
        Vector3 from, to;
    } casts[] = {
        {{0, 0, 0}, {0, 0, 10}},        // into the near box
        {{1, 0, 0}, {1, 0, 10}},        // onto the face the two boxes share
        {{2.5f, 0, 0}, {0, 0, 9}},      // slanting
        {{-3, 2.9f, 0}, {3, 2.9f, 0}},  // past everything
        {{0, 0, 0}, {0, 0, 60}},        // leaves the region for the far box
        {{0, 0, 60}, {0, 0, 0}},        // from outside, through the far box's back
        {{0, 0, 0}, {0, 0, -5}},        // away from everything
    };
    // A part of the region, and one that reaches past it, answer the same.
    const engine::CastRegion part(region, Around({-3, -3, 0}, {3, 3, 4.5f}));
    // The source region ends at z = 10 but this one asks for 45, which takes in the far box at z =
    // 39 to 41. It must not answer from the source's colliders alone.
    const engine::CastRegion past(region, Around({-3, -3, 0}, {3, 3, 45}));
    for (size_t i = 0; i < std::size(casts); ++i) {
        SCOPED_TRACE(testing::Message() << "cast " << i);
        ExpectSameAnswer(region, casts[i].from, casts[i].to, vis);
        ExpectSameAnswer(part, casts[i].from, casts[i].to, vis);
        ExpectSameAnswer(past, casts[i].from, casts[i].to, vis);
    }
    // The masked boxes begin at z = 4, beyond this part's 3.5. The box spanning z = 2 to 4 does
    // lie inside but is on layer 10, so it does not count.
    EXPECT_TRUE(engine::CastRegion(region, Around({-3, -3, 0}, {3, 3, 3.5f})).empty());
}

TEST_F(PhysicsTest, ARegionListsTheCollidersItCanMeetWhileItCanTell) {
    BoxCollider* near = Box({0, 0, 5}, {2, 2, 2}, 13);
    Box({0, 0, 40}, {2, 2, 2}, 13);
    Box({0, 0, 6}, {2, 2, 2}, 10);
    const engine::CastRegion region(Around({-3, -3, 0}, {3, 3, 10}), 1 << 13);
    // The answer is optional: no value means the region cannot tell, which a caller must keep
    // apart from an empty list. Here the far box is out of bounds and the third is on another
    // layer, which leaves one.
    const auto listed = region.colliders();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ((*listed)[0], near);
    // After a change it cannot say what it would meet now.
    Box({0, 0, 8}, {2, 2, 2}, 13);
    EXPECT_FALSE(region.colliders());
    // Nor when it met more than it keeps.
    for (int i = 0; i < engine::CastRegion::kMaxColliders; ++i)
        Box({0, 0, 1.0f + 0.1f * i}, {1, 1, 0.05f}, 13);
    // The row adds kMaxColliders boxes to the two on layer 13 already inside, so the limit is
    // passed. The row is spaced 0.1 apart from z = 1 and the region ends at 10, so a limit much
    // above ninety would need a closer spacing.
    EXPECT_FALSE(engine::CastRegion(Around({-3, -3, 0}, {3, 3, 10}), 1 << 13).colliders());
}

TEST_F(PhysicsTest, ARegionFarFromEveryColliderIsEmptyUntilOneComes) {
    Box({0, 0, 5}, {2, 2, 2}, 13);
    const engine::Bounds away = Around({-3, -3, 20}, {3, 3, 30});
    const engine::CastRegion region(away, 1 << 13);
    EXPECT_TRUE(region.empty());
    EXPECT_FALSE(engine::CastRegion(Around({-3, -3, 0}, {3, 3, 10}), 1 << 13).empty());
    EXPECT_TRUE(engine::CastRegion(Around({-3, -3, 0}, {3, 3, 10}), 1 << 10).empty());
    // Colliders that came, moved or changed layer since the region was made are met all the same.
    BoxCollider* late = Box({0, 0, 25}, {2, 2, 2}, 13);
    // Emptiness was true when the region was made, but callers may skip a cast on the strength of
    // it, so it has to be withdrawn once a collider arrives.
    EXPECT_FALSE(region.empty());
    ExpectSameAnswer(region, {0, 0, 21}, {0, 0, 29}, 1 << 13);
    const engine::CastRegion again(away, 1 << 13);
    EXPECT_FALSE(again.empty());
    // The region was made while this box was on layer 13. Both searches must now miss it, although
    // the region may have met it when it was made.
    late->gameObject()->SetLayer(10);
    ExpectSameAnswer(again, {0, 0, 21}, {0, 0, 29}, 1 << 13);
    // The layer is put back before the move, so the miss that follows can come from the new
    // position alone.
    late->gameObject()->SetLayer(13);
    late->transform()->SetPosition({0, 0, 50});
    Physics::SyncTransforms();
    ExpectSameAnswer(again, {0, 0, 21}, {0, 0, 29}, 1 << 13);
}

TEST_F(PhysicsTest, ARegionInsideASlopesBoundsButAwayFromItIsEmpty) {
    // A 20 m slope rising along z at 45 degrees: its bounds hold the space under and over it.
    GameObject* object = GameObject::Create("Slope");
    object->SetLayer(13);
    object->transform()->SetLocalEulerAngles({-45, 0, 0});
    // Half the length is 10, which turned by 45 degrees reaches about 7.07 along y and z. The
    // surface follows y = z, so its bounds are far larger than the space it fills.
    object->AddComponent<engine::PlaneCollider>()->SetSize({20, 20});
    // Over z = 4 to 6 the surface is at y = 4 to 6, some 9 m above this box, though the box lies
    // within the slope's bounds. Testing bounds alone would call it not empty.
    const engine::Bounds under = Around({-2, -6, 4}, {2, -5, 6});
    EXPECT_TRUE(engine::CastRegion(under, 1 << 13).empty());
    const engine::Bounds across = Around({-2, -6, -6}, {2, -5, -4});
    const engine::CastRegion region(across, 1 << 13);
    ASSERT_FALSE(region.empty());
    // At y = -5.5 the segment crosses the surface at z = -5.5. This cast starts above the slope
    // and the next one beneath it, so both the front and the back of the plane are compared.
    ExpectSameAnswer(region, {0, -5.5f, -6}, {0, -5.5f, -4}, 1 << 13);
    ExpectSameAnswer(region, {0, -5.5f, -4}, {0, -5.5f, -6}, 1 << 13);
}

TEST_F(PhysicsTest, ARegionMadeAfterASlopeMovesSeesItWhereItIsNow) {
    GameObject* object = GameObject::Create("Slope");
    object->SetLayer(13);
    object->transform()->SetLocalEulerAngles({-45, 0, 0});
    object->AddComponent<engine::PlaneCollider>()->SetSize({20, 20});
    // Asked before the move so that anything worked out for the slope's old place exists and would
    // be noticed if it were used again.
    ASSERT_FALSE(engine::CastRegion(Around({-2, -6, -6}, {2, -5, -4}), 1 << 13).empty());
    // Moved aside and along z, it passes through a box beside the one it was above.
    object->transform()->SetPosition({30, 0, 10.5f});
    Physics::SyncTransforms();
    // With the slope moved by 10.5 along z its surface follows y = z - 10.5, so y = -6 to -5 is
    // crossed at z = 4.5 to 5.5, inside this box.
    const engine::CastRegion region(Around({28, -6, 4}, {32, -5, 6}), 1 << 13);
    ASSERT_FALSE(region.empty());
    ExpectSameAnswer(region, {30, -5.5f, 4}, {30, -5.5f, 6}, 1 << 13);
    EXPECT_TRUE(engine::CastRegion(Around({28, -6, -6}, {32, -5, -4}), 1 << 13).empty());
    EXPECT_TRUE(engine::CastRegion(Around({-2, -6, -6}, {2, -5, -4}), 1 << 13).empty());
}

TEST_F(PhysicsTest, ARegionMeetingMoreCollidersThanItKeepsStillFindsTheClosest) {
    // Boxes are made from the farthest to the nearest, so a region that held on to the first ones
    // alone would miss the closest. The last stands at z = 30 - (kMaxColliders + 3), which must
    // stay in front of the ray's start: with a limit of 27 it would enclose the start and not be
    // met.
    for (int i = 0; i < engine::CastRegion::kMaxColliders + 4; ++i)
        Box({0, 0, 30.0f - static_cast<float>(i)}, {0.5f, 0.5f, 0.5f}, 13);
    const engine::CastRegion region(Around({-1, -1, 0}, {1, 1, 40}), 1 << 13);
    ExpectSameAnswer(region, {0, 0, 0}, {0, 0, 40}, 1 << 13);
    RaycastHit hit;
    ASSERT_TRUE(region.Raycast({0, 0, 0}, {0, 0, 1}, hit, 40.0f));
    EXPECT_NEAR(hit.distance, 30.0f - (engine::CastRegion::kMaxColliders + 3) - 0.25f, 1e-4f);
}

// The ground's heights must be the casts' to the bit, or a player standing on it would move.
void ExpectSameHeights(int mask, float reach) {
    std::vector<Vector3> points;
    // A fine grid over the mound, some 230,000 points, with uneven steps so the samples do not
    // line up with the shapes' edges.
    for (float x = -3.3f; x <= 3.3f; x += 0.0137f)
        for (float z = 14.7f; z <= 22.9f; z += 0.0171f) points.push_back({x, 20, z});
    // A coarse grid reaching past the ground, which spans x = -200 to 200 and z = -140 to 260, so
    // that points with nothing below are compared as well.
    for (float x = -260; x <= 260; x += 3.1f)
        for (float z = -160; z <= 280; z += 2.9f) points.push_back({x, 20, z});
    // The mound's corners and the ground's edges, where triangles meet.
    for (Vector3 p : {Vector3{0, 20, 18.8f}, Vector3{2.5f, 20, 18.8f}, Vector3{0, 20, 16.3f},
                      Vector3{-200, 20, -140}, Vector3{200, 20, 260}, Vector3{0, 20, 60}})
        points.push_back(p);
    // Across the mound's rim, at its corners and halfway along its sides, and along its ridges.
    const float offsets[] = {-0.02f, -1e-3f, -1e-5f, 0, 1e-5f, 1e-3f, 0.02f};
    for (int i = 0; i < 32; ++i) {
        const float a = static_cast<float>(i) * 0.19634954f;
        // The angle step is 11.25 degrees, half of a cone side. Even steps point at a corner, 2.5
        // m out; odd ones at the middle of a side, where the straight edge is nearer by cos 11.25
        // degrees, about 2.452 m out.
        const float rim = i % 2 ? 2.5f * std::cos(0.19634954f) : 2.5f;
        for (float d : offsets) {
            points.push_back({(rim + d) * std::sin(a), 20, 18.8f + (rim + d) * std::cos(a)});
            // Goes 1.2 m out and then d at right angles to that, so for even steps the points
            // straddle a ridge between two slopes.
            points.push_back(
                {1.2f * std::sin(a) + d * std::cos(a), 20, 18.8f + 1.2f * std::cos(a) - d * std::sin(a)});
        }
    }
    // Beyond the sliver's sharp corner and across its long sides.
    for (float d : offsets) {
        points.push_back({-3 + d, 20, 21});
        points.push_back({-3 + 10 * d, 20, 21 + d * 1e-3f});
        // Halfway along, the sliver covers z = 21 to 21.00003, so these points step over its
        // slanting long side.
        points.push_back({0, 20, 21.00003f + d});
    }
    // Counts real hits, so the sweep cannot pass merely because both queries miss everywhere.
    int met = 0;
    for (Vector3 p : points) {
        RaycastHit hit;
        const bool cast = Physics::Raycast(p, Vector3::down(), hit, reach, mask);
        float height = -1;
        // Hit or miss must agree first; the height is read after a hit only.
        ASSERT_EQ(Physics::HeightBelow(p, reach, mask, height), cast) << p.x << " " << p.z;
        if (!cast) continue;
        ++met;
        // Comparing the bits is stricter than comparing floats: it would also tell 0 from -0.
        ASSERT_EQ(std::bit_cast<uint32_t>(height), std::bit_cast<uint32_t>(hit.point.y)) << p.x << " " << p.z;
    }
    EXPECT_GT(met, 0);
}

// A park in small: a wide flat ground, a low cone, a tilted box sunk into its flank, a box on
// another layer and a very thin triangle. The shapes overlap and share edges on purpose, because
// rounding decides there which triangle is met. The mound and the tilted box are kept as members
// so that tests can change them.
class HeightBelowTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(10);
        ground->AddComponent<engine::PlaneCollider>()->SetSize({400, 400});
        ground->transform()->SetPosition({0, 0, 60});
        // A cone of sixteen slopes from a 0.25 m top to the ground, 2.5 m round, 18.8 m out.
        std::vector<Vector3> vertices{{0, 0.25f, 18.8f}};
        std::vector<int> indices;
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * 0.3926991f;
            vertices.push_back({2.5f * std::sin(a), 0, 18.8f + 2.5f * std::cos(a)});
            // The remainder closes the ring: for i = 15 the triangle is 0, 16, 1, which joins the
            // last rim vertex to the first.
            indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % 16});
        }
        mound = GameObject::Create("Mound");
        mound->SetLayer(10);
        mound->AddComponent<engine::MeshCollider>()->SetMesh(vertices, indices);
        // Stands about 1.77 m from the cone's middle with its centre at ground level, so it pokes
        // out through both the slope and the ground.
        tilted = Box({1.2f, 0, 17.5f}, {0.8f, 0.4f, 0.6f}, 10);
        tilted->transform()->SetRotation(engine::Quaternion::Euler(12, 30, 7));
        Box({0, 1, 18.8f}, {1, 1, 1}, 13);  // on a layer the floor leaves out
        // A sliver six metres long and six hundredths of a millimetre wide, facing both ways.
        GameObject* sliver = GameObject::Create("Sliver");
        sliver->SetLayer(10);
        sliver->AddComponent<engine::MeshCollider>()->SetMesh(
            {{-3, 0.05f, 21}, {3, 0.06f, 21}, {3, 0.06f, 21.00006f}}, {0, 1, 2, 0, 2, 1});
        Physics::SyncTransforms();
    }
    GameObject* mound = nullptr;
    BoxCollider* tilted = nullptr;
};

TEST_F(HeightBelowTest, HeightsAreTheDownwardCastsHeights) {
    ExpectSameHeights(1 << 10, 200);
    // Adding layer 13 brings in the box whose top is at y = 1.5, which hides the cone's middle.
    ExpectSameHeights((1 << 10) | (1 << 13), 200);
    // The points start at y = 20, so this reach ends at y = 0.1. The cone stands higher than that
    // within 1.5 m of its middle; the ground and the sliver at 0.05 to 0.06 are out of reach.
    ExpectSameHeights(1 << 10, 19.9f);  // short of the ground, the tops only
    ExpectSameHeights(1 << 13, 200);
}

TEST_F(HeightBelowTest, HeightsFollowTheCollidersWhenTheyChange) {
    const int floor = 1 << 10;
    // Asked once before any change, so heights worked out for the first state would be exposed if
    // they outlived it.
    ExpectSameHeights(floor, 200);
    // The changes add up: each runs on the world the ones before it left, so their order matters.
    // Just the move calls SyncTransforms; the others must be followed without it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved",
         [this] {
             mound->transform()->SetPosition({0.3f, 0.1f, -0.4f});
             Physics::SyncTransforms();
         }},
        {"reshaped",
         [this] {
             tilted->SetSize({2, 1, 2});
         }},
        {"left the layer", [this] { tilted->gameObject()->SetLayer(13); }},
        {"switched off", [this] { mound->SetActive(false); }},
        {"joined",
         [] {
             Box({-1, 0.5f, 19}, {1, 0.6f, 1}, 10);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        ExpectSameHeights(floor, 200);
    }
}

// Equal distances may go to either triangle, the height must not move; a wide triangle above the
// small ones must still cover them.
TEST_F(HeightBelowTest, HeightsHoldWhereTrianglesTieOrTheGroundIsHigher) {
    const int floor = 1 << 10;
    // The vertices run clockwise as seen from above, which makes the pad's front face up. Wound
    // the other way, casts from above would pass through it.
    auto flat = [](float y, float x0, float x1, float z0, float z1) {
        GameObject* pad = GameObject::Create("Pad");
        pad->SetLayer(10);
        pad->AddComponent<engine::MeshCollider>()->SetMesh(
            {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, {0, 1, 2, 0, 2, 3});
    };
    // The first pad ties with the ground over a wide area, the second with the cone at its very
    // top.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a pad on the ground across many cells", [&] { flat(0, -3.2f, -0.4f, 14.8f, 22.8f); }},
        {"a pad level with the mound's top", [&] { flat(0.25f, -0.1f, 0.1f, 18.7f, 18.9f); }},
        {"a roof over the park",
         [] {
             // At y = 0.1 the roof hides the ground, the sliver and the cone's lower flank but not
             // its top. It is 500 m wide, so points beyond the ground's edge that met nothing
             // before now meet it.
             GameObject* roof = GameObject::Create("Roof");
             roof->SetLayer(10);
             roof->AddComponent<engine::PlaneCollider>()->SetSize({500, 500});
             roof->transform()->SetPosition({0, 0.1f, 60});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        Physics::SyncTransforms();
        ExpectSameHeights(floor, 200);
    }
}

// A level segment said to be clear must be one the cast finds clear; most far enough inside the
// walls should be.
void ExpectClearOnlyWhereTheCastMeetsNothing(Vector3 origin, int mask, int minClear) {
    // The check runs one way: a clear answer has to be true, while a refusal is not held against
    // the query, since a caller can still cast. The minimum keeps a query that refuses everything
    // from passing. The grid has about 24,000 ends, so 3000 asks for roughly one in eight.
    int clear = 0;
    for (float x = -70; x <= 70; x += 0.93f) {
        for (float z = -20; z <= 150; z += 1.07f) {
            const Vector3 end{x, origin.y, z};
            if (!Physics::LevelClear(origin, end, mask)) continue;
            ++clear;
            RaycastHit hit;
            ASSERT_FALSE(Physics::Linecast(origin, end, hit, mask)) << x << " " << z;
        }
    }
    EXPECT_GE(clear, minClear);
}

TEST_F(PhysicsTest, LevelSegmentsAreClearOnlyWhereNothingIsMet) {
    const Vector3 origin{0, 0.2f, 65};
    const int walls = 1 << 13;
    // Walls at the origin's height all round, one tilted, one too high to reach and one on a layer
    // left out.
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees, with the wall turned by the same angle so that its broad side faces
        // the origin. The walls are 8 m long and stand about 23 m apart, which leaves gaps for
        // long clear segments.
        const float a = static_cast<float>(i) * 0.5235988f;
        Box({45 * std::sin(a), 1, 65 + 45 * std::cos(a)}, {8, 2, 1}, 13)
            ->transform()
            ->SetRotation(engine::Quaternion::Euler(0, static_cast<float>(i) * 30, 0));
    }
    Box({10, 0.2f, 70}, {0.5f, 0.5f, 0.5f}, 13)
        ->transform()
        ->SetRotation(engine::Quaternion::Euler(20, 35, 10));
    // Spans y = 2 to 4, well above the segments at 0.2.
    Box({-10, 3, 60}, {2, 2, 2}, 13);
    Box({0, 0.2f, 55}, {2, 2, 2}, 10);
    // A sliver across the origin's height.
    GameObject* sliver = GameObject::Create("Sliver");
    sliver->SetLayer(13);
    // Its height goes from 0.1 at x = -20 to 0.3 at x = -5, so it passes 0.2 near x = -12.5. The
    // triangle is listed both ways round because casts meet fronts only.
    sliver->AddComponent<engine::MeshCollider>()->SetMesh(
        {{-20, 0.1f, 80}, {-5, 0.3f, 80}, {-5, 0.3f, 80.00006f}}, {0, 1, 2, 0, 2, 1});
    Physics::SyncTransforms();
    ExpectClearOnlyWhereTheCastMeetsNothing(origin, walls, 3000);
    // Across a segment that was clear, and the answers follow.
    Box({0, 0.2f, 50}, {30, 1, 1}, 13);
    Physics::SyncTransforms();
    // The new wall spans z = 49.5 to 50.5, across the way from 65 to 40. The box at z = 55 is in
    // the way too but is on layer 10.
    EXPECT_FALSE(Physics::LevelClear(origin, {0, 0.2f, 40}, walls));
    ExpectClearOnlyWhereTheCastMeetsNothing(origin, walls, 1000);
    // No wall stands on this short stretch; the end being 0.1 higher is reason enough to refuse.
    EXPECT_FALSE(Physics::LevelClear(origin, {0, 0.3f, 60}, walls));  // not level
}

// The nearest wall bounds every direction's answer: once one comes nearer, or the nearest goes,
// the answers follow.
TEST_F(PhysicsTest, LevelSegmentsFollowTheNearestWall) {
    const Vector3 origin{0, 0.2f, 65};
    const int walls = 1 << 13;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.7853982f;
        Box({30 * std::sin(a), 1, 65 + 30 * std::cos(a)}, {12, 2, 1}, 13)
            ->transform()
            ->SetRotation(engine::Quaternion::Euler(0, static_cast<float>(i) * 45, 0));
    }
    BoxCollider* near = Box({0, 1, 75}, {4, 2, 1}, 13);
    Physics::SyncTransforms();
    // The near wall's face is at z = 74.5, so this segment stops half a metre short. Unlike the
    // sweep, these checks demand a clear answer where there is room.
    EXPECT_TRUE(Physics::LevelClear(origin, {0, 0.2f, 74}, walls));
    EXPECT_FALSE(Physics::LevelClear(origin, {0, 0.2f, 76}, walls));
    EXPECT_TRUE(Physics::LevelClear(origin, {0, 0.2f, 56}, walls));
    near->transform()->SetPosition({0, 1, 60});  // across a segment that was clear
    Physics::SyncTransforms();
    // The wall now spans z = 59.5 to 60.5, so the segment found clear a moment ago is cut.
    EXPECT_FALSE(Physics::LevelClear(origin, {0, 0.2f, 56}, walls));
    ExpectClearOnlyWhereTheCastMeetsNothing(origin, walls, 500);
    near->SetEnabled(false);
    EXPECT_TRUE(Physics::LevelClear(origin, {0, 0.2f, 56}, walls));
    // With the near wall off, the ring's inner faces, 29.5 m out, are the closest, and an 11 m
    // segment has room again.
    EXPECT_TRUE(Physics::LevelClear(origin, {0, 0.2f, 76}, walls));
    ExpectClearOnlyWhereTheCastMeetsNothing(origin, walls, 1000);
    near->SetEnabled(true);
    EXPECT_FALSE(Physics::LevelClear(origin, {0, 0.2f, 56}, walls));
}

TEST_F(PhysicsTest, RotatedAndScaledShapesAreCastInWorldSpace) {
    GameObject* object = GameObject::Create("Ramp");
    object->transform()->SetPosition({0, 0, 10});
    object->transform()->SetLocalScale({2, 1, 2});
    object->transform()->SetEulerAngles({-90, 0, 0});  // the plane's +y now faces -z
    object->AddComponent<engine::PlaneCollider>()->SetSize({1, 1});
    RaycastHit hit;
    // The scale of 2 turns the 1 by 1 plane into one reaching 1 from its middle. Without it the
    // plane would end at 0.5 and this ray would miss; the one at x = 1.1 below is just outside.
    ASSERT_TRUE(Physics::Raycast({0.9f, 0.9f, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.z, 10.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({1.1f, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, MeshTrianglesAreMetOnTheirFrontOnly) {
    GameObject* object = GameObject::Create("Mesh");
    // Index 9 names none of the four vertices. The triangle using it must do no harm, and the good
    // one keeps its index 0.
    object->AddComponent<engine::MeshCollider>()->SetMesh({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {5, 5, 5}},
                                                          {0, 2, 1, 0, 1, 9});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_FALSE(Physics::Raycast({0, -3, 0}, {0, 1, 0}, hit));
    // Inside the triangle's bounds but not the triangle: at z = 0.9 it is just 0.05 wide to either
    // side.
    EXPECT_FALSE(Physics::Raycast({0.9f, 3, 0.9f}, {0, -1, 0}, hit));
}

TEST_F(PhysicsTest, SphereCastsMeetFacesEdgesAndCorners) {
    Box({0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    // The distance is how far the sphere's centre travels: the face is at 4 and the radius is 0.5,
    // so 3.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // Passing beside the box's edge at x = 1: touches it when the gap is below the radius.
    ASSERT_TRUE(Physics::SphereCast({1.3f, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-4f);
    // The centre passes 0.3 beside the edge, so at contact it is sqrt(0.25 - 0.09) = 0.4 short of
    // it: 4 - 0.4 = 3.6. At x = 1.6 the gap of 0.6 exceeds the radius.
    EXPECT_NEAR(hit.distance, 4.0f - std::sqrt(0.25f - 0.09f), 1e-4f);
    EXPECT_FALSE(Physics::SphereCast({1.6f, 0, 0}, 0.5f, {0, 0, 1}, hit));
    // A corner.
    ASSERT_TRUE(Physics::SphereCast({1.2f, 1.2f, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    // A sphere that starts overlapping is not stopped by what it overlaps.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 3.8f}, 0.5f, {0, 0, -1}, hit));
}

TEST_F(PhysicsTest, ColliderScenesBuildObjectsAndSkipBadEntries) {
    const char* json = R"({"name": "Park", "objects": [
        {"name": "Ground", "layer": "Floor", "plane": {"size": [100, 100]}, "properties": {"kind": "grass", "n": 3}},
        {"name": "Wall", "layer": "VisCollision", "position": [0, 0, 50], "box": {"size": [100, 4, 1]}},
        {"name": "Tri", "mesh": {"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2]}},
        {"name": "Odd", "layer": "Space", "box": {}},
        {"name": "Shapeless"},
        {"name": "BadMesh", "mesh": {"vertices": [0, 0, 0], "indices": [0, 1, 2]}}]})";
    engine::LogCapture log;
    std::map<std::string, std::string> kinds;
    GameObject* root = engine::ColliderScene::LoadText(
        "Park.json", json, [&](GameObject& o, const engine::ColliderScene::Properties& p) {
            // Properties arrive as text, the number 3 included, hence "grass3" below. An entry
            // with a kind must have n as well, because at() throws on a missing key.
            kinds[o.name()] = p.count("kind") ? p.at("kind") + p.at("n") : "";
        });
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Park");
    // Three of the six entries are built. The unknown layer, the entry without a shape and the
    // mesh with too few vertices are skipped, with one line logged for each.
    EXPECT_EQ(root->transform()->childCount(), 3);
    EXPECT_EQ(kinds["Ground"], "grass3");
    EXPECT_EQ(log.Count("Park.json: object"), 3);
    EXPECT_TRUE(log.Contains("unknown layer \"Space\""));
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100.0f, engine::LayerMask::GetMask({"VisCollision"})));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    EXPECT_NEAR(hit.point.z, 49.5f, 1e-4f);
    EXPECT_EQ(engine::ColliderScene::LoadText("Broken", "{\"objects\": 3}"), nullptr);
    EXPECT_EQ(engine::ColliderScene::Load("NoSuchStadium"), nullptr);
}

// A scene loaded by name keeps its parse for the next match: a changed asset is read again, and a
// broken one keeps its reason at every load.
TEST_F(PhysicsTest, AColliderSceneLoadedAgainFollowsItsAssetsText) {
    struct Case {
        const char* text;
        int children;  // -1: refused
    };
    // The order is the test: the same text twice, a changed one, a broken one twice, then a good
    // one again. Each load must follow the current text, whatever the load before it found.
    const Case cases[] = {
        {R"({"objects": [{"box": {}}]})", 1},
        {R"({"objects": [{"box": {}}]})", 1},
        {R"({"objects": [{"box": {}}, {"box": {}}]})", 2},
        {"", -1},
        {"", -1},
        {R"({"objects": [{"box": {}}]})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Resources::AddText("Test/Colliders/Again", c.text);
        engine::LogCapture log;
        GameObject* root = engine::ColliderScene::Load("Test/Colliders/Again");
        if (c.children < 0) {
            EXPECT_EQ(root, nullptr);
            EXPECT_TRUE(
                log.Contains(engine::LogLevel::Error, "Test/Colliders/Again: not a collider scene ("));
            continue;
        }
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->transform()->childCount(), c.children);
        GameObject::DestroyImmediate(root);
    }
    // Taken out again so that later loads do not find a scene under this name.
    engine::Resources::RemoveText("Test/Colliders/Again");
}

TEST_F(PhysicsTest, ColliderEntriesWithBadNumbersAreSkippedWithTheReason) {
    struct Case {
        const char* entry;
        const char* reason;
    };
    // The numbers are picked to go wrong quietly if converted first and checked later: 4294967296
    // cut to 32 bits is 0, a valid index, and 1e39 fits a double but not a float, whose largest
    // value is about 3.4e38.
    const Case cases[] = {
        {R"({"mesh": {"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 1e20]}})",
         "index 1e+20 does not name one of the 3 vertices"},
        {R"({"mesh": {"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 4294967296]}})",
         "index 4294967296 does not name one of the 3 vertices"},
        {R"({"mesh": {"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, true, 2]}})",
         "index true does not name one of the 3 vertices"},
        {R"({"mesh": {"vertices": [0, 0, 0, 1, 0, 0, 0, 1e39, 0], "indices": [0, 1, 2]}})",
         "vertex 2 is not three finite numbers in float range"},
        {R"({"position": [0, 1e300, 0], "box": {}})", "\"position\" must be three finite numbers"},
        {R"({"box": {"size": [1, 1, 1e39]}})", "\"size\" must be three finite numbers"},
        {R"({"rotation": [0, -1e39, 0], "box": {}})", "\"rotation\" must be three finite numbers"},
        {R"({"plane": {"size": [1e39, 1]}})", "\"size\" of a plane must be two finite numbers"},
        {R"({"mesh": [0, 0, 0]})", "\"mesh\" must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        engine::LogCapture log;
        // The good entry comes first, so the bad one is object 1 in the log, and the single child
        // shows that one bad entry does not cost the scene its others.
        std::string json = std::string(R"({"objects": [{"name": "Good", "box": {}}, )") + c.entry + "]}";
        GameObject* root = engine::ColliderScene::LoadText("Bad.json", json);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->transform()->childCount(), 1);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, std::string("Bad.json: object 1 skipped: ") + c.reason));
        GameObject::DestroyImmediate(root);
    }
}

TEST_F(PhysicsTest, ADeeplyNestedColliderSceneIsRefused) {
    // The brackets balance, so the text is well formed and its depth alone is the reason to refuse
    // it. Here the whole scene is refused, not just the entry.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    engine::LogCapture log;
    std::string json = R"({"objects": [{"name": "P", "box": {}, "properties": {"deep": )" + deep + "}}]}";
    EXPECT_EQ(engine::ColliderScene::LoadText("Deep.json", json), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Deep.json: not a collider scene"));
    EXPECT_TRUE(log.Contains("nested deeper than 100 levels"));
}

// A box takes in the numbers of a point and leaves out a coordinate that is not one; a box of
// none stays empty.
TEST(Bounds, TakeInNumbersAndLeaveOutNaNs) {
    const float nan = std::nanf("");
    engine::Bounds box;
    box.Encapsulate(Vector3{nan, nan, nan});
    EXPECT_TRUE(box.empty());
    box.Encapsulate(Vector3{1, nan, -2});
    box.Encapsulate(Vector3{nan, 3, 5});
    box.Encapsulate(Vector3{-4, -INFINITY, nan});
    // Traced by axis: x takes 1 and -4, y takes 3 and -INFINITY, z takes -2 and 5. Infinity counts
    // as a number; only NaN is left out, and a NaN in one axis does not stop the others.
    EXPECT_EQ(box.min, (Vector3{-4, -INFINITY, -2}));
    EXPECT_EQ(box.max, (Vector3{1, 3, 5}));
    engine::Bounds wider;
    wider.Encapsulate(Vector3{0, 0, 0});
    // The first box already holds the origin, so the union must equal it exactly, its infinite
    // side included.
    wider.Encapsulate(box);
    EXPECT_EQ(wider.min, (Vector3{-4, -INFINITY, -2}));
    EXPECT_EQ(wider.max, (Vector3{1, 3, 5}));
}

}  // namespace
