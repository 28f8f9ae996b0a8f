/*
 * Checks that CallBackManager passes judge reports and the camera target to the installed action,
 * and match notices to the installed sender. Two recorders stand in for those objects and keep
 * what reaches them. The tests cover nothing installed, both installed, and the filter on reports
 * that depends on the control types held by the InfoContainer.
 */
#include <vector>

#include "engine/GameObject.h"
#include "match/fielding/DTagInfo.h"
#include "match/fielding/DThrowCatchInfo.h"
#include "match/fielding/DThrowInfo.h"
#include "match/sim/core/CallBackManager.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tests/support/SimFixture.h"

using namespace Zelt::Mechanism;

namespace {

class RecordingAction : public CallBackManager::IAction {
  public:
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION, MBaseType) override { reports.push_back(report); }
    void OnSetCamTarget(engine::GameObject* target) override { camTarget = target; }
    std::vector<AI_REPORT> reports;
    engine::GameObject* camTarget = nullptr;
};

// Keeps one value from each of three notices, each starting at None so that an arrival shows. The
// empty overrides leave no trace, so a test cannot tell whether those notices came.
class RecordingSender : public CallBackManager::ISender {
  public:
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo Info) override { runner = Info.runnerRole; }
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo&) override {}
    void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo& Info, const DThrowCatchInfo&) override {
        throwBase = Info.TargetBase;
    }
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo&) override {}
    void OnSend_N_MATCH_TAG(const DTagInfo&, BASE_TAG_TYPE type) override { tag = type; }
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour&) override {}
    E_PLAYER_POSITION runner = E_PLAYER_POSITION::ePP_NONE;
    MBaseType throwBase = MBaseType::None;
    BASE_TAG_TYPE tag = BASE_TAG_TYPE::None;
};

class CallBacks : public SimTest {
  protected:
    CallBackManager& callbacks() { return *Instance::CALLBACK_MANAGER(); }
    void ReportAll() {
        // Sends the seven report values 0 to 6, so an unfiltered pass records 7. A report numbered
        // above 6 would need this bound raised.
        for (int r = 0; r <= 6; ++r)
            callbacks().OnJudgeReport(static_cast<AI_REPORT>(r), E_PLAYER_POSITION::ePP_CF, MBaseType::None);
    }
    // The manager is given the addresses of these members, so it must not call them once the
    // fixture is gone.
    RecordingAction action;
    RecordingSender sender;
};

// With neither object set, both calls must simply return. The recorder was never installed, so its
// list stays empty.
TEST_F(CallBacks, NothingInstalledForwardsNothing) {
    callbacks().OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, E_PLAYER_POSITION::ePP_CF, MBaseType::None);
    callbacks().OnSend_N_MATCH_TAG(DTagInfo{}, BASE_TAG_TYPE::Base_Tag_Cast);
    EXPECT_TRUE(action.reports.empty());
}

TEST_F(CallBacks, ReportsAndNoticesReachTheInstalledObjects) {
    callbacks().SetAction(&action);
    callbacks().SetSender(&sender);
    ReportAll();
    EXPECT_EQ(action.reports.size(), 7u);
    engine::GameObject* target = engine::GameObject::Create("Ball");
    callbacks().OnSetCamTarget(target);
    EXPECT_EQ(action.camTarget, target);
    // Only the runner's role, the first value, is checked on arrival.
    callbacks().OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE({E_PLAYER_POSITION::ePP_RUNNER_1B,
                                                       {},
                                                       runDirection::RunTo2B,
                                                       MBaseType::Base2,
                                                       MBaseType::Base1,
                                                       1,
                                                       2});
    EXPECT_EQ(sender.runner, E_PLAYER_POSITION::ePP_RUNNER_1B);
    DThrowInfo throwInfo;
    throwInfo.TargetBase = MBaseType::Base3;
    callbacks().OnSend_N_MATCH_DEFENDER_THROW(throwInfo, DThrowCatchInfo{});
    EXPECT_EQ(sender.throwBase, MBaseType::Base3);
    callbacks().OnSend_N_MATCH_TAG(DTagInfo{}, BASE_TAG_TYPE::Base_Tag_Cancel);
    EXPECT_EQ(sender.tag, BASE_TAG_TYPE::Base_Tag_Cancel);
}

TEST_F(CallBacks, AReplayOfBothSidesPassesOnlyFlyCatches) {
    callbacks().SetAction(&action);
    // Both sides must be playing a replay for the filter to act. Of the seven reports sent, the
    // fly catch alone gets through.
    Instance::INFO_CONTAINER()->SetDefenseControlType(MControlType::Replay_Playing);
    Instance::INFO_CONTAINER()->SetOffenseControlType(MControlType::Replay_Playing);
    ReportAll();
    EXPECT_EQ(action.reports, std::vector<AI_REPORT>{AI_REPORT::eAR_FLY_CATCH});

    // Without this the count below would be 8, the fly catch from before and seven more. The
    // action is not installed again: the control types are looked at when a report comes, so
    // changing one side is enough to let them all pass.
    action.reports.clear();
    Instance::INFO_CONTAINER()->SetOffenseControlType(MControlType::AI);
    ReportAll();
    EXPECT_EQ(action.reports.size(), 7u);
}

}  // namespace
