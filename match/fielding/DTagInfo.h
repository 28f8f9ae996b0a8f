#pragma once
#include "engine/Vector3.h"
#include "match/fielding/TAG_TYPE.h"
#include "match/situation/MBaseType.h"

struct DTagCastMotionInfo;

namespace Zelt::Mechanism {

class DPlayer;
class RunnerAI;

// The planned tag of a runner at a base. Times are defence-clock seconds; heights centimetres.
// One record serves every tag of the match: a new set-up overwrites it field by field.
struct DTagInfo {
    float StartTime = -1;  // when the tag play was set up
    float Time = -1;       // first when the tagger is ready, later when the tag is made
    DPlayer* Player = nullptr;
    engine::Vector3 Start_Pos{};  // the tagger's feet at set-up
    engine::Vector3 End_Pos{};    // the base
    engine::Vector3 tagLookPos{};
    MBaseType Base = MBaseType::None;
    TAG_TYPE Dir = TAG_TYPE::NONE;
    float Height = 0;  // the ball's height at set-up
    RunnerAI* TargetRunner = nullptr;
    const DTagCastMotionInfo* motionInfo = nullptr;
    bool NeedRotate = false;
    bool TagOut = false;  // the tag will beat the runner
    // Signed ground angle from the base-to-runner direction to the tagger's facing, degrees.
    float TagAngle = 0;
};

}  // namespace Zelt::Mechanism
