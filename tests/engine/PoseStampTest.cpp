/*
 * Checks that world poses kept between reads, and the stamps that tell of their changes, follow
 * edits to the transform tree. The fixture builds one small tree, and the tables of named cases
 * apply a change to it. The usual course is to read poses so that they are kept, note a stamp, run
 * the change, then compare the stamp and the freshly read pose. The first read matters: a pose
 * that nobody has read since its last change has nothing kept, and a further change above it need
 * not renew its stamp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/World.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// A chain top -> mid -> leaf, with a side branch under top and a stranger elsewhere.
class PoseStamp : public testsupport::WorldTest {
  protected:
    // The tree starts without turns or scales, so the leaf's world position is (1, 0, 0) + (0, 0,
    // 1) = (1, 0, 1).
    void SetUp() override {
        WorldTest::SetUp();
        top = engine::GameObject::Create("T")->transform();
        mid = engine::GameObject::Create("M", top)->transform();
        leaf = engine::GameObject::Create("L", mid)->transform();
        side = engine::GameObject::Create("S", top)->transform();
        stranger = engine::GameObject::Create("X")->transform();
        mid->SetLocalPosition({1, 0, 0});
        leaf->SetLocalPosition({0, 0, 1});
    }

  public:
    // Public because the tables' lambdas are outside the class and reach the transforms through a
    // PoseStamp reference.
    Transform* top = nullptr;
    Transform* mid = nullptr;
    Transform* leaf = nullptr;
    Transform* side = nullptr;
    Transform* stranger = nullptr;
};

// A row of the table: name becomes the test's suffix, and change gets the running fixture, so it
// works on the transforms built for that very test.
struct StampCase {
    const char* name;
    std::function<void(PoseStamp&)> change;
    bool moves;  // whether the leaf's world pose may have changed
};

// Joins the tree with a table row; GetParam() gives the row.
class PoseStampEvents : public PoseStamp, public ::testing::WithParamInterface<StampCase> {};

// Whatever moves the leaf in the world must change its stamp; what cannot move it must not.
TEST_P(PoseStampEvents, TheStampChangesExactlyWhenTheWorldPoseMay) {
    // Position and rotation are both read before the stamp is taken, so there are kept poses for a
    // change to drop. Without a read, a change above could leave the stamp as it is.
    const Vector3 before = leaf->position();
    leaf->rotation();
    const auto stamp = leaf->poseStamp();
    GetParam().change(*this);
    // Compared as two truth values, so a row fails both when a needed renewal is missing and when
    // a needless one happens.
    EXPECT_EQ(leaf->poseStamp() != stamp, GetParam().moves);
    if (!GetParam().moves) {
        EXPECT_EQ(leaf->position(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoseStampEvents,
    ::testing::Values(
        StampCase{"OwnLocalPosition",
                  [](PoseStamp& f) {
                      f.leaf->SetLocalPosition({0, 2, 1});
                  },
                  true},
        StampCase{"OwnLocalRotation",
                  [](PoseStamp& f) {
                      f.leaf->SetLocalEulerAngles({0, 30, 0});
                  },
                  true},
        StampCase{"OwnLocalScale",
                  [](PoseStamp& f) {
                      // The leaf's own scale shifts neither its position nor its rotation, but it
                      // does shift what hangs below, and the stamp counts it as a change.
                      f.leaf->SetLocalScale({2, 2, 2});
                  },
                  true},
        StampCase{"OwnWorldPosition",
                  [](PoseStamp& f) {
                      f.leaf->SetPosition({5, 5, 5});
                  },
                  true},
        StampCase{"ParentPosition",
                  [](PoseStamp& f) {
                      f.mid->SetLocalPosition({3, 0, 0});
                  },
                  true},
        StampCase{"GrandparentRotation",
                  [](PoseStamp& f) {
                      f.top->SetLocalEulerAngles({0, 90, 0});
                  },
                  true},
        StampCase{"GrandparentScale",
                  [](PoseStamp& f) {
                      // The leaf has y = 0, so a stretch along y leaves it at (1, 0, 1). The stamp
                      // is renewed all the same: it tells that the pose may have changed, not that
                      // the numbers differ.
                      f.top->SetLocalScale({1, 3, 1});
                  },
                  true},
        StampCase{"ReparentedKeepingLocal", [](PoseStamp& f) { f.leaf->SetParent(f.side, false); }, true},
        StampCase{"ParentReparented", [](PoseStamp& f) { f.mid->SetParent(f.stranger, true); }, true},
        StampCase{"MadeARoot", [](PoseStamp& f) { f.leaf->SetParent(nullptr, false); }, true},
        StampCase{"ReadAgain", [](PoseStamp& f) { f.leaf->position(); }, false},
        StampCase{"SameLocalPosition",
                  [](PoseStamp& f) {
                      // The value SetUp already gave. Setting an equal local position counts as no
                      // change.
                      f.leaf->SetLocalPosition({0, 0, 1});
                  },
                  false},
        StampCase{"SiblingMoved",
                  [](PoseStamp& f) {
                      f.side->SetLocalPosition({9, 9, 9});
                  },
                  false},
        StampCase{"StrangerMoved",
                  [](PoseStamp& f) {
                      f.stranger->SetLocalPosition({9, 9, 9});
                  },
                  false},
        StampCase{"ChildAdded", [](PoseStamp& f) { engine::GameObject::Create("C", f.leaf); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A change reaches the stamp even when the poses between the change and the leaf were never read.
TEST_F(PoseStamp, AChangeAboveUnreadPosesStillReachesTheStamp) {
    leaf->position();
    const auto stamp = leaf->poseStamp();
    mid->SetLocalPosition({2, 0, 0});  // forgets the leaf's pose
    const auto afterFirst = leaf->poseStamp();
    EXPECT_NE(afterFirst, stamp);
    // The leaf's pose was dropped by the line above and not read since, so its stamp has already
    // told of a change and does not move again.
    top->SetLocalPosition({0, 0, 4});  // nothing kept below any more
    EXPECT_EQ(leaf->poseStamp(), afterFirst);
    // The steps add up: (0, 0, 4) + (2, 0, 0) + (0, 0, 1) = (2, 0, 5). This read also keeps the
    // pose again, which is why the next change must renew the stamp.
    EXPECT_EQ(leaf->position(), Vector3(2, 0, 5));
    const auto read = leaf->poseStamp();
    top->SetLocalPosition({0, 0, 6});
    EXPECT_NE(leaf->poseStamp(), read);
}

struct ReadOrderCase {
    const char* name;
    std::function<void(PoseStamp&)> readFirst;  // what is read before the leaf's pose
};

class PoseStampReadOrders : public PoseStamp, public ::testing::WithParamInterface<ReadOrderCase> {};

// Poses read above the leaf before it (kept there already) must not stop a later change above from
// reaching the leaf's kept pose, its stamp and its children's.
TEST_P(PoseStampReadOrders, AChangeAboveReachesALeafReadAfterItsParents) {
    // A fourth level, so the change has to travel past the leaf as well.
    Transform* child = engine::GameObject::Create("C", leaf)->transform();
    child->SetLocalPosition({0, 1, 0});
    // Must come before the leaf's own reads: the point is which poses above are already kept when
    // the leaf's is worked out.
    GetParam().readFirst(*this);
    leaf->position();
    leaf->rotation();
    child->position();
    const auto leafStamp = leaf->poseStamp();
    const auto childStamp = child->poseStamp();
    // Turned at the very top, two levels above the leaf, with mid in between either read or unread
    // depending on the row.
    top->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NE(leaf->poseStamp(), leafStamp);
    EXPECT_NE(child->poseStamp(), childStamp);
    // The expected value is worked out anew from the parent, so a stale kept position would
    // differ: before the turn the leaf was at (1, 0, 1), after it at (1, 0, -1).
    EXPECT_EQ(leaf->position(), mid->TransformPoint(leaf->localPosition()));
    // The brackets follow the chain from the top down. Float products depend on their grouping, so
    // another grouping could miss by a last digit and fail this exact comparison.
    EXPECT_EQ(leaf->rotation(), (top->localRotation() * mid->localRotation()) * leaf->localRotation());
    EXPECT_EQ(child->position(), leaf->TransformPoint(child->localPosition()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoseStampReadOrders,
    ::testing::Values(ReadOrderCase{"NothingAbove", [](PoseStamp&) {}},
                      ReadOrderCase{"ParentPosition", [](PoseStamp& f) { f.mid->position(); }},
                      ReadOrderCase{"ParentRotation", [](PoseStamp& f) { f.mid->rotation(); }},
                      ReadOrderCase{"GrandparentPosition", [](PoseStamp& f) { f.top->position(); }},
                      ReadOrderCase{"GrandparentRotation", [](PoseStamp& f) { f.top->rotation(); }},
                      ReadOrderCase{"EveryPoseAbove",
                                    [](PoseStamp& f) {
                                        f.top->position();
                                        f.top->rotation();
                                        f.mid->position();
                                        f.mid->rotation();
                                    }},
                      ReadOrderCase{"ASiblingBelowTheParent", [](PoseStamp& f) { f.side->position(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A kept rotation alone (no position read anywhere) follows a turn above it.
TEST_F(PoseStamp, AKeptRotationAloneFollowsATurnAbove) {
    // Just the rotation is kept here, so the change must be noticed without a kept position to
    // drop.
    leaf->rotation();
    const auto stamp = leaf->poseStamp();
    top->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NE(leaf->poseStamp(), stamp);
    EXPECT_EQ(leaf->rotation(), (top->localRotation() * mid->localRotation()) * leaf->localRotation());
}

// Kept positions must be the very floats the chain gives, bit for bit: the match's results rest on them.
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// No expected value is stored: the test works it out from the tree after the change.
struct ChainCase {
    const char* name;
    std::function<void(PoseStamp&)> change;
};

class KeptPositions : public PoseStamp, public ::testing::WithParamInterface<ChainCase> {};

// Poses that round: every step of the chain turns, scales and moves by amounts floats do not hold.
// The root moves first, as a running player's does, so the positions below are kept in its frame;
// after the change, and after the root moves again, each is the one the chain works out afresh.
TEST_P(KeptPositions, AreTheChainsOwnAfterAnyChange) {
    // The child hangs below the leaf, so errors made by three levels of turning and scaling would
    // show in its position.
    Transform* child = engine::GameObject::Create("C", leaf)->transform();
    child->SetLocalPosition({0.3f, 1.7f, -0.1f});
    top->SetLocalEulerAngles({3.1f, 37.3f, 0.7f});
    top->SetLocalScale({1.1f, 0.9f, 1.3f});
    mid->SetLocalEulerAngles({0.0f, -71.9f, 11.0f});
    mid->SetLocalScale({0.7f, 1.0f, 1.0f});
    leaf->SetLocalEulerAngles({5.5f, 0.0f, -13.1f});
    stranger->SetLocalPosition({-2.2f, 0.4f, 8.6f});
    stranger->SetLocalEulerAngles({0.0f, 101.0f, 0.0f});
    // Works out a position from the parent's TransformPoint, or takes the local one for a
    // transform without parent, as mid is after MiddleMadeARoot, and compares the bits with what
    // position() gives. The label and the object's name say which round failed.
    const auto expectChain = [&](const char* when) {
        // In the starting tree this goes from the top down, so the first name reported is the one
        // closest to where the chain went wrong.
        for (Transform* t : {mid, leaf, child, side}) {
            const Vector3 fresh =
                t->parent() ? t->parent()->TransformPoint(t->localPosition()) : t->localPosition();
            EXPECT_TRUE(SameBits(t->position(), fresh)) << when << " " << t->gameObject()->name();
        }
    };
    // Two moves: the second finds positions that the first round of reads has kept, so it tests
    // their reuse and not just a first calculation.
    for (float x : {0.1f, 3.7f}) {
        top->SetLocalPosition({x, 0.2f, -x});
        expectChain("root moving");
    }
    GetParam().change(*this);
    expectChain("changed");
    // The change may have altered what was kept relative to the root. Another move and then a turn
    // of the root would bring out leftovers from before it.
    top->SetLocalPosition({-9.3f, 0.1f, 4.4f});
    expectChain("root moved after");
    top->SetLocalEulerAngles({0.0f, 200.3f, 0.0f});
    expectChain("root turned after");
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptPositions,
    ::testing::Values(
        ChainCase{"Nothing", [](PoseStamp&) {}},
        ChainCase{"RootScaled",
                  [](PoseStamp& f) {
                      f.top->SetLocalScale({2.3f, 1.0f, 0.6f});
                  }},
        ChainCase{"RootWorldPositionSet",
                  [](PoseStamp& f) {
                      f.top->SetPosition({1.3f, 2.9f, -0.3f});
                  }},
        ChainCase{"MiddleMovedUnread",
                  [](PoseStamp& f) {
                      f.top->SetLocalPosition({0.5f, 0.0f, 0.0f});  // forgets the world poses only
                      // Comes straight after the root's move with no read in between, so the world
                      // poses are already dropped when mid changes; what was kept of the chain
                      // below the root has to be dropped as well.
                      f.mid->SetLocalPosition({1.9f, -0.7f, 0.2f});
                  }},
        ChainCase{"MiddleTurned",
                  [](PoseStamp& f) {
                      f.mid->SetLocalEulerAngles({17.0f, 3.3f, 0.0f});
                  }},
        ChainCase{"MiddleScaled",
                  [](PoseStamp& f) {
                      f.mid->SetLocalScale({1.0f, 1.4f, 0.8f});
                  }},
        ChainCase{"LeafMoved",
                  [](PoseStamp& f) {
                      f.leaf->SetLocalPosition({0.2f, 0.0f, 1.6f});
                  }},
        ChainCase{"LeafWorldPositionSet",
                  [](PoseStamp& f) {
                      // Sets a world position, so the local one is worked out from it by the
                      // leaf's parent. The check then uses that rounded local value, not the
                      // numbers given here.
                      f.leaf->SetPosition({4.1f, 0.3f, 2.2f});
                  }},
        ChainCase{"RootUnderAnother", [](PoseStamp& f) { f.top->SetParent(f.stranger, false); }},
        ChainCase{"RootUnderAnotherKeepingItsPose", [](PoseStamp& f) { f.top->SetParent(f.stranger, true); }},
        ChainCase{"MiddleMadeARoot", [](PoseStamp& f) { f.mid->SetParent(nullptr, false); }},
        ChainCase{"LeafUnderTheSideBranch", [](PoseStamp& f) { f.leaf->SetParent(f.side, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows act on mid alone or on its neighbours, and the flag covers its local stamp, not its
// pose stamp.
struct LocalStampCase {
    const char* name;
    std::function<void(PoseStamp&)> change;
    bool renews;  // whether the middle transform's local pose or parent changed
};

class LocalStampEvents : public PoseStamp, public ::testing::WithParamInterface<LocalStampCase> {};

// The middle's local stamp is renewed exactly when its own local pose or parent changes, and then past
// every stamp issued before, so the newest stamp over a chain tells any change on it.
TEST_P(LocalStampEvents, TheStampIsRenewedExactlyWhenTheLocalPoseOrParentChanges) {
    // Gives mid a turn of its own and leaves kept poses in the chain, so the rows start from a
    // tree that has been used.
    mid->SetLocalEulerAngles({0, 20, 0});
    leaf->position();
    // The largest stamp of both kinds over the five transforms. A renewed stamp must be greater
    // than this, not merely different from mid's old one: that lets a reader keep one maximum for
    // a chain and see a change as a larger value.
    std::uint64_t newest = 0;
    for (Transform* t : {top, mid, leaf, side, stranger})
        newest = std::max({newest, t->localStamp(), t->poseStamp()});
    const auto stamp = mid->localStamp();
    GetParam().change(*this);
    if (GetParam().renews) {
        EXPECT_GT(mid->localStamp(), newest);
    } else {
        // Equality covers rows that change mid's world pose too: a moved parent shifts mid in the
        // world but leaves its local stamp alone.
        EXPECT_EQ(mid->localStamp(), stamp);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LocalStampEvents,
    ::testing::Values(
        LocalStampCase{"LocalPosition",
                       [](PoseStamp& f) {
                           f.mid->SetLocalPosition({1, 2, 0});
                       },
                       true},
        LocalStampCase{"LocalRotation",
                       [](PoseStamp& f) {
                           f.mid->SetLocalEulerAngles({0, 40, 0});
                       },
                       true},
        LocalStampCase{"LocalScale",
                       [](PoseStamp& f) {
                           f.mid->SetLocalScale({1, 2, 1});
                       },
                       true},
        LocalStampCase{"WorldPosition",
                       [](PoseStamp& f) {
                           // A world position is stored as a local one, so it renews the local
                           // stamp like a direct local change.
                           f.mid->SetPosition({4, 0, 4});
                       },
                       true},
        LocalStampCase{"ReparentedKeepingLocal", [](PoseStamp& f) { f.mid->SetParent(f.side, false); }, true},
        LocalStampCase{"ReparentedKeepingWorld", [](PoseStamp& f) { f.mid->SetParent(f.stranger, true); },
                       true},
        LocalStampCase{"MadeARoot", [](PoseStamp& f) { f.mid->SetParent(nullptr, false); }, true},
        LocalStampCase{"SameLocalPosition",
                       [](PoseStamp& f) {
                           // The same position that SetUp gave, so nothing is renewed, just as for
                           // SetParent with the parent mid already has.
                           f.mid->SetLocalPosition({1, 0, 0});
                       },
                       false},
        LocalStampCase{"SameParent", [](PoseStamp& f) { f.mid->SetParent(f.top, false); }, false},
        LocalStampCase{"ParentMoved",
                       [](PoseStamp& f) {
                           // The counterpart of ParentPosition in the first table: there a
                           // parent's move renews the pose stamp of what is below, here the local
                           // stamp stays.
                           f.top->SetLocalPosition({3, 0, 0});
                       },
                       false},
        LocalStampCase{"ParentTurned",
                       [](PoseStamp& f) {
                           f.top->SetLocalEulerAngles({0, 90, 0});
                       },
                       false},
        LocalStampCase{"ChildMoved",
                       [](PoseStamp& f) {
                           // Changes travel down the tree, not up: neither moving the leaf nor
                           // taking it away touches mid.
                           f.leaf->SetLocalPosition({0, 3, 1});
                       },
                       false},
        LocalStampCase{"ChildReparented", [](PoseStamp& f) { f.leaf->SetParent(f.stranger, false); }, false},
        LocalStampCase{"SiblingMoved",
                       [](PoseStamp& f) {
                           f.side->SetLocalPosition({9, 9, 9});
                       },
                       false},
        LocalStampCase{"WorldPoseRead", [](PoseStamp& f) { f.mid->position(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A row names what is read first, as position and rotation are kept by separate reads and either
// alone must be enough for a later change to renew the stamp.
struct RootCase {
    const char* name;
    bool readRotation;  // else its position is what was read
    std::function<void(PoseStamp&)> change;
};

class RootPoses : public PoseStamp, public ::testing::WithParamInterface<RootCase> {};

// A root's world pose is its local one, read without a parent chain: whichever of the two was read,
// a change afterwards renews its stamp and is what both read next, in the world's frame once it
// has a parent.
TEST_P(RootPoses, ARootReadThenChangedRenewsItsStampAndReadsTheChange) {
    // Set before the read, so the read keeps a pose that is neither at the origin nor unturned.
    stranger->SetLocalPosition({1, 2, 3});
    stranger->SetLocalEulerAngles({0, 30, 0});
    // Reads one of the two and leaves the other unread; the change that follows may be to either.
    if (GetParam().readRotation) {
        stranger->rotation();
    } else {
        stranger->position();
    }
    const auto stamp = stranger->poseStamp();
    GetParam().change(*this);
    EXPECT_NE(stranger->poseStamp(), stamp);
    // Null in the rows that leave the transform a root; there the local values are themselves the
    // expected world ones.
    const Transform* parent = stranger->parent();
    EXPECT_EQ(stranger->position(),
              parent ? parent->TransformPoint(stranger->localPosition()) : stranger->localPosition());
    // Parent first, then local: the product in the other order would turn about the wrong axes
    // once a parent is set.
    EXPECT_EQ(stranger->rotation(),
              parent ? parent->rotation() * stranger->localRotation() : stranger->localRotation());
}

INSTANTIATE_TEST_SUITE_P(Table, RootPoses,
                         ::testing::Values(RootCase{"PositionReadThenMoved", false,
                                                    [](PoseStamp& f) {
                                                        f.stranger->SetPosition({4, 5, 6});
                                                    }},
                                           RootCase{
                                               "PositionReadThenTurned", false,
                                               [](PoseStamp& f) {
                                                   f.stranger->SetRotation(Quaternion::Euler({0, 75, 0}));
                                               }},
                                           RootCase{"RotationReadThenMoved", true,
                                                    [](PoseStamp& f) {
                                                        f.stranger->SetLocalPosition({7, 0, 1});
                                                    }},
                                           RootCase{"RotationReadThenTurned", true,
                                                    [](PoseStamp& f) {
                                                        f.stranger->SetLocalEulerAngles({10, 0, 0});
                                                    }},
                                           RootCase{"PositionReadThenPutUnderAParent", false,
                                                    [](PoseStamp& f) {
                                                        // The new parent is moved and turned first, so that
                                                        // world and local differ: the local (1, 2, 3) turns
                                                        // into (3, 2, -1) and, with the parent at (0, 0, 2),
                                                        // lands at (3, 2, 1).
                                                        f.top->SetLocalPosition({0, 0, 2});
                                                        f.top->SetLocalEulerAngles({0, 90, 0});
                                                        f.stranger->SetParent(f.top, false);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows are changes that must go unnoticed by top, so no flag is needed.
struct RootHoldCase {
    const char* name;
    std::function<void(PoseStamp&)> change;
};

class RootStampHolds : public PoseStamp, public ::testing::WithParamInterface<RootHoldCase> {};

// A root reads its pose off its local one and renews its stamp at its own changes only: what leaves
// its local pose and parent as they were leaves its stamp and pose as they were.
TEST_P(RootStampHolds, WhatLeavesARootsLocalPoseLeavesItsStamp) {
    // Must match the numbers in the SameLocalPosition and SameWorldPosition rows, which count on
    // setting an equal value.
    top->SetLocalPosition({1, 2, 3});
    top->SetLocalEulerAngles({0, 30, 0});
    const Vector3 position = top->position();
    const Quaternion rotation = top->rotation();
    // Keeps poses below the root too, so a change there has something to drop while the root
    // itself must stay as it is.
    leaf->position();
    const auto stamp = top->poseStamp();
    GetParam().change(*this);
    EXPECT_EQ(top->poseStamp(), stamp);
    EXPECT_EQ(top->position(), position);
    EXPECT_EQ(top->rotation(), rotation);
    // Checked a second time because the two reads just above must not renew the stamp either.
    EXPECT_EQ(top->poseStamp(), stamp);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RootStampHolds,
    ::testing::Values(
        RootHoldCase{"ReadAgain",
                     [](PoseStamp& f) {
                         f.top->position();
                         f.top->rotation();
                     }},
        RootHoldCase{"SameLocalPosition",
                     [](PoseStamp& f) {
                         f.top->SetLocalPosition({1, 2, 3});
                     }},
        RootHoldCase{"SameWorldPosition",
                     [](PoseStamp& f) {
                         // For a root the world position is the local one, so this equals what the
                         // test has set and counts as no change.
                         f.top->SetPosition({1, 2, 3});
                     }},
        RootHoldCase{"SameWorldRotation", [](PoseStamp& f) { f.top->SetRotation(f.top->localRotation()); }},
        RootHoldCase{"SameParent", [](PoseStamp& f) { f.top->SetParent(nullptr, true); }},
        RootHoldCase{"ChildMoved",
                     [](PoseStamp& f) {
                         // Drops the kept pose of the leaf, two levels below; the root's stamp
                         // must not be drawn in.
                         f.leaf->SetLocalPosition({0, 4, 1});
                     }},
        RootHoldCase{"ChildLeft", [](PoseStamp& f) { f.side->SetParent(f.stranger, false); }},
        RootHoldCase{"ChildAdded", [](PoseStamp& f) { engine::GameObject::Create("C", f.top); }},
        RootHoldCase{"AnotherRootMoved",
                     [](PoseStamp& f) {
                         // Two roots share no chain, so a move of one is no concern of the other.
                         f.stranger->SetLocalPosition({9, 9, 9});
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// No two transforms share a stamp, so a new transform at a freed one's place never passes for it.
TEST_F(PoseStamp, NoTwoTransformsShareAStamp) {
    EXPECT_NE(leaf->poseStamp(), mid->poseStamp());
    EXPECT_NE(side->poseStamp(), stranger->poseStamp());
    const auto old = stranger->poseStamp();
    // Destroy waits for the end of a frame, so the frame must run before the new transform is
    // made, or the old one would still hold its place.
    engine::GameObject::Destroy(stranger->gameObject());
    Frames(1);
    Transform* fresh = engine::GameObject::Create("Y")->transform();
    EXPECT_NE(fresh->poseStamp(), old);
    // The new stamp is not just unlike the old one but greater than one issued earlier, so stamps
    // rise in the order they are given out and a freed one does not come back.
    EXPECT_GT(fresh->poseStamp(), leaf->poseStamp());
}

}  // namespace
