/*
 * Casts rays and spheres against the stadium's colliders for the ball, and derives the strike zone
 * and stat ratios from shared tables. Nothing is kept between calls: the zone comes from
 * DefaultCommonTBL and the stat limits from GameGlobal each time they are asked for.
 */
#include "match/core/MatchUtility.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "foundation/GameGlobal.h"
#include "match/ball/Attribute.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/core/DefaultCommonTBL.h"
#include "match/sim/core/Utility.h"

bool MatchUtility::BallOutSide(engine::Vector3 pos) {
    engine::RaycastHit hit;
    return engine::Physics::Linecast({pos.x, pos.y + 1.0f, pos.z}, {pos.x, 0.0f, pos.z}, hit,
                                     BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision));
}

bool MatchUtility::IsBallCollideToObject(int ObjectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                         engine::Vector3& collisionPos, engine::GameObject*& pickObj,
                                         Attribute*& pickAttr, engine::Vector3& v3PickedNormal,
                                         bool CheckSphere) {
    // The outputs are cleared before the cast, so a miss cannot leave the caller with values from
    // an earlier hit.
    collisionPos = v3PickedNormal = {};
    pickObj = nullptr;
    pickAttr = nullptr;
    engine::Vector3 d = endPos - startPos;
    engine::RaycastHit hit;
    bool met = CheckSphere
                   ? engine::Physics::SphereCast(startPos, kBallRadius, d, hit, d.magnitude(), ObjectMask)
                   : engine::Physics::Raycast(startPos, d, hit, d.magnitude(), ObjectMask);
    // A hit that carries no game object counts as a miss, because GetComponent below needs an
    // object.
    if (!met || !hit.gameObject()) return false;
    collisionPos = hit.point;
    pickObj = hit.gameObject();
    pickAttr = pickObj->GetComponent<Attribute>();
    v3PickedNormal = hit.normal;
    return true;
}

engine::Vector3 MatchUtility::strikeZoneCenter() {
    float bottom = DefaultCommonTBL::GetData(DefaultCommonData::Szone_YPos);
    float height = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Height);
    // A bottom of 0.5 and a height of 0.6 give a centre at y = 0.8.
    return {0.0f, bottom + height / 2.0f, 0.0f};
}

engine::Rect MatchUtility::strikeZoneSize() {
    const float width = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width);
    // Starting at minus half the width centres the zone on x = 0: a width of 0.5 spans -0.25 to
    // 0.25.
    return {-width / 2.0f, DefaultCommonTBL::GetData(DefaultCommonData::Szone_YPos), width,
            DefaultCommonTBL::GetData(DefaultCommonData::Szone_Height)};
}

float MatchUtility::Ratio_Stat(float value) {
    const GameGlobal& global = GameGlobal::Inst();
    return Zelt::Mechanism::Utility::Ratio(global.minStatusLimit(), global.maxStatusLimit(), value);
}
