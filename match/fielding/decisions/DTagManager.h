#pragma once
#include "match/fielding/DTagInfo.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

class DBaseDefenseTimeInfo;
class DefenseManager;

// The one tag play of the defence: who tags at which base, which runner, when the tagger is ready,
// from which side the tag comes and with which motion. The coordinator times it (cast, ready, tag,
// judgement) and cancels it when Update answers false. A forced runner is never tagged: he is out
// when the base is touched.
//
// Nothing resets the record between plays, so the last tag stays readable until the next set-up.
class DTagManager {
  public:
    explicit DTagManager(DefenseManager* cm) : dManager(cm) {}

    // Clears the flags and the tag's verdict; the rest of the record stays.
    void Reset();
    // The tag of the runner heading to the entry's base by its fielder, ready at the entry's
    // arrival: set up from this client's decision. False (and nothing set up) without an entry or
    // fielder, without a runner heading there or with a forced one.
    bool Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime);
    // The peer's tag: takes the peer's times and motion, and works the side and motion out here
    // only when the motion id is unknown. Nothing happens without the fielder or the runner.
    void Setup_By_Network(DPlayer* player, MBaseType targetBase, E_PLAYER_POSITION tagTargetPlayer,
                          float StartTime, float endTime, int motionParameter);
    // The angle between the tagger's facing and the runner's approach, the side, the turn and the
    // motion.
    void SetDetail();
    // Front within Tag_Front_Catch_Angle; otherwise the side the angle falls on for the tagger's
    // hand. A turn is needed for a front tag or beyond Tag_Player_Angle on the positive side.
    void SetTagType(float fAngle, bool& needRotate);
    void SelectMotion();
    // False once the runner heading for the tag base, as the umpire sees it, is not the target.
    bool Update() const;

    bool TagOut() const { return Info.TagOut; }
    void SetTagOut(bool value) { Info.TagOut = value; }
    float Time() const { return Info.Time; }
    DPlayer* Player() const { return Info.Player; }
    MBaseType Base() const { return Info.Base; }
    RunnerAI* TargetRunner() const { return Info.TargetRunner; }

    bool SetupDone = false;
    bool PlayDone = false;
    DefenseManager* dManager;
    DTagInfo Info;
};

}  // namespace Zelt::Mechanism
