#include "match/fielding/fielders/DPlayerFunc.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "match/fielding/coordinator/DDefine.h"
#include "match/sim/core/CalculateUtility.h"

namespace Zelt::Mechanism {

namespace {

DEFENSE_DIRECTION Side(bool foreHand) {
    return foreHand ? DEFENSE_DIRECTION::ForeHand : DEFENSE_DIRECTION::BackHand;
}

}  // namespace

float DPlayerFunc::Distance(engine::Vector3 a, engine::Vector3 b) {
    a.y = 0;
    b.y = 0;
    return engine::Vector3::Distance(a, b);
}

DEFENSE_DIRECTION DPlayerFunc::FourWay(float a, float front, float side, bool foreHandPositive) {
    if (-front < a && a < front) return DEFENSE_DIRECTION::Front;
    if (-side < a && a <= -front) return Side(!foreHandPositive);
    if (front <= a && a < side) return Side(foreHandPositive);
    return DEFENSE_DIRECTION::Back;
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection(engine::Vector3 forward, bool isLeftHand, engine::Vector3 target,
                                             float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    return FourWay(fAngle, 45, 135, !isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                             engine::Vector3 target) {
    return FourWay(CalculateUtility::GetAngleXZ(to - from, target), 45, 135, isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_WideForeHand(engine::Vector3 forward, bool isLeftHand,
                                                          engine::Vector3 target) {
    float a = CalculateUtility::GetAngleXZ(forward, target);
    if (isLeftHand) a = -a;
    if (-45 < a && a < 30) return DEFENSE_DIRECTION::Front;
    if (-135 < a && a <= -45) return DEFENSE_DIRECTION::BackHand;
    if (30 <= a && a < 150) return DEFENSE_DIRECTION::ForeHand;
    return DEFENSE_DIRECTION::Back;
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_WideSide(engine::Vector3 forward, bool isLeftHand,
                                                      engine::Vector3 target, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    return FourWay(fAngle, 30, 150, !isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_Narrow_Side(engine::Vector3 forward, bool isLeftHand,
                                                         engine::Vector3 target, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    return FourWay(fAngle, 60, 120, !isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_Tag(engine::Vector3 forward, bool isLeftHand,
                                                 engine::Vector3 target, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    if (std::fabs(fAngle) < DDefine::Tag_Front_Catch_Angle) return DEFENSE_DIRECTION::Front;
    return Side((fAngle >= 0) != isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::EightWay(float a, bool foreHandPositive) {
    using D = DEFENSE_DIRECTION;
    const bool pos = foreHandPositive;
    if (-22.5f < a && a < 22.5f) return D::Front;
    if (22.5f <= a && a < 67.5f) return pos ? D::Front_ForeHand : D::Front_BackHand;
    if (67.5f <= a && a < 112.5f) return pos ? D::ForeHand : D::BackHand;
    if (112.5f <= a && a < 157.5f) return pos ? D::Back_ForeHand : D::Back_BackHand;
    if (-67.5f < a && a <= -22.5f) return pos ? D::Front_BackHand : D::Front_ForeHand;
    if (-112.5f < a && a <= -67.5f) return pos ? D::BackHand : D::ForeHand;
    if (-157.5f < a && a <= -112.5f) return pos ? D::Back_BackHand : D::Back_ForeHand;
    return D::Back;
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection2(engine::Vector3 forward, bool isLeftHand,
                                              engine::Vector3 target, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    return EightWay(fAngle, !isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection2(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                              engine::Vector3 target) {
    return EightWay(CalculateUtility::GetAngleXZ(to - from, target), isLeftHand);
}

engine::Vector3 DPlayerFunc::GetRotateTarget_ByRunType(int runType, engine::Vector3 start,
                                                       engine::Vector3 target, bool isLeftHand) {
    float turn = 0;
    switch (runType) {
        case 31:
        case 32:
        case 134:
        case 204:
            return start * 2 - target;
        case 131:
        case 201:
            turn = 90;
            break;
        case 132:
        case 202:
            turn = -90;
            break;
        default:
            return target;
    }
    if (isLeftHand) turn = -turn;
    return start + CalculateUtility::RotateVectorToAngle(start - target, turn);
}

float DPlayerFunc::GetHeadLookStartTimeByRunType(int runType, float time) {
    bool facesAway = (runType >= 131 && runType <= 134) || runType == 31 || runType == 32;
    return facesAway ? time + 1.2f : time;
}

engine::Vector3 DPlayerFunc::GetMoundCheckPosition(engine::Vector3 point, float fYMod) {
    engine::RaycastHit hit;
    float height = point.y;
    int mask = engine::LayerMask::GetMask({"Floor", "Floor_Mound"});
    if (engine::Physics::Raycast({point.x, 20, point.z}, engine::Vector3::down(), hit, 200, mask))
        height = std::max(0.0001f, hit.point.y);
    return {point.x, height + fYMod, point.z};
}

}  // namespace Zelt::Mechanism
