#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/AppTables.h"
#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/LayerMask.h"
#include "engine/templates/Template.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/StadiumCollision.h"
#include "match/characters/CharacterComponentTypes.h"
#include "match/fielding/DThrowRoundingInfo.h"
#include "match/fielding/coordinator/DLoseBallCatchManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "tables/PlayerTypes.h"
#include "tests/match/fielding/FielderActs.h"
#include "tests/support/World.h"

namespace playchain {

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using B = MBaseType;

// One judge report as the simulation sent it.
struct Judged {
    AI_REPORT report;
    P position;
    B base;
    bool operator==(const Judged&) const = default;
};

// Whole plays on the shipped stadium with the shipped tables and the real managers: nine fielders
// with models at their default places, the batter and the runners made on demand, and the match
// layer's part played by the fixture: the events of a batted ball in the match's order, one frame
// of defence, offence and actors at a time, and the judge (a base catch or a tag puts a runner
// out who has not reached the base; a fly catch puts the batter out).
class PlayChainTest : public testsupport::WorldTest,
                      public CallBackManager::IAction,
                      public CallBackManager::ISender {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    // Each test has a fresh world and fresh singletons, so the tables load per test.
    void SetUp() override;
    void TearDown() override {
        Instance::Destroy();
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        engine::Template::ClearCache();
        WorldTest::TearDown();
        engine::LayerMask::Reload();
    }

    static InfoContainer& Info() { return *Instance::INFO_CONTAINER(); }
    static EventManager& Events() { return *Instance::EVENT_MANAGER(); }
    static DefenseManager& Defence() { return *Instance::DEFENSE_MANAGER(); }
    static OffenseManager& Offence() { return *Instance::OFFENSE_MANAGER(); }
    static DPlayer* Fielder(P role) { return Defence().GetDPlayer(role); }

    // A shipped body with its rig (pelvis, hands, feet).
    static engine::GameObject* Body(P role);
    // A fielder of good average speed at his default place, playing the shipped defence controller
    // when the test asks for it.
    void AddFielder(P role) {
        const int id = static_cast<int>(role);
        engine::GameObject* go = Body(role);
        Actor* actor = Instance::CreateActor(true, id, go, role, false, PlayerPitcherHand::R_Over,
                                             withControllers ? &defenceController : nullptr, 0, id, id);
        Instance::SetupAI(actor);
        auto* fielder = static_cast<DPlayer*>(actor->dPlayer.get());
        fielder->Safe_Zone_Start_Speed = 2.5f;
        fielder->Safe_Zone_Speed = 6.5f;
        fielder->Tough_Zone_Start_Speed = 3;
        fielder->Tough_Zone_Speed = 7.5f;
        fielder->Dynamic_Zone_Start_Speed = 3.5f;
        fielder->Dynamic_Zone_Speed = 8;
        fielder->Full_Speed_Reach_Dist = 10;
        fielder->Tough_Zone_Chance = fielder->Dynamic_Zone_Chance = fielder->Linedrive_Chance = 100;
        fielder->Base_Throw_Speed = 33;
        fielder->Throw_Speed_Deviation = 5;
        fielder->Throw_Front_Speed_Rate = 95;
        fielder->Throw_Back_Speed_Rate = 75;
        fielder->Throw_ForeHand_Speed_Rate = 90;
        fielder->Throw_BackHand_Speed_Rate = 70;
        fielder->SetPosition_Force(Utility::GetDefaultPosition(role, false));
    }
    // A batter or runner at the given top speed (m/s), registered as the match layer does.
    RunnerAI* AddRunner(P role, float speed = 7.5f) {
        const int id = static_cast<int>(role);
        engine::GameObject* go = Body(role);
        Actor* actor =
            Instance::CreateActor(false, id, go, role, false, PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        actor->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, speed);
        Instance::SetupAI(actor);
        return actor->aiRunner.get();
    }

    // The state between pitches with the runners on their bases, then the pitch: both clocks run.
    void NewPitch(int outs) {
        Info().SetOutCount(outs);
        Events().OnEvent_Offense(OFFENSE_EVENT_TYPE::Reset, 1);
        Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Reset, -1);
        Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::PitcherThrowWait, -1);
        Offence().StartTimer();
        Events().SetEventParamterVector({0, 0.8f, 0});
        Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
        Step(0.5f);
    }
    // A fair ball in play off the bat (exit speed m/s, launch and spray angles in degrees), sent
    // to both sides in the match's order: contact, the defence set-up, the offence's hit, and the
    // hit rewind with the ball launched again.
    void BattedBall(float speed, float elevation, float heading) {
        Contact(speed, elevation, heading);
        Step(0.1f);
        Rewind();
    }
    void Contact(float speed, float elevation, float heading) {
        hit = {elevation, heading, BallPhysicsUtil::RevertForce(speed * BallPhysicsUtil::cfBallMass)};
        Info().SetHit(true);
        Info().SetFoul(false);
        Info().SetHitResult(HitResult::GroundBall);
        Info().SetHitTime(Offence().curTime);
        Events().OnEvent_Offense(OFFENSE_EVENT_TYPE::BatterHit, -1);
        Launch();
        Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit, -1);
        Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit_Defense_Setup, -1);
        Events().OnEvent_Offense(OFFENSE_EVENT_TYPE::Hit, -1);
    }
    // The match replays the hit from contact.
    void Rewind() {
        Launch();
        Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::HitRewind, -1);
        Events().OnEvent_Offense(OFFENSE_EVENT_TYPE::HitRewind, -1);
    }
    // A pitch that gets past the catcher toward the backstop.
    static void WildPitch() {
        Info().SetWildPitchInfo({0, 0.3f, -0.5f}, 5, 175,
                                BallPhysicsUtil::RevertForce(12 * BallPhysicsUtil::cfBallMass));
        Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::WildPitch, -1);
    }
    void Launch() const {
        BallManager* ball = Instance::BALL_MANAGER();
        ball->OnHit(kContact);
        ball->MakeHitBall(kContact, hit.elevation, hit.heading, hit.force, false, 0, 0);
    }
    // One rendered frame of the match: defence, offence, actors.
    static void Frame() {
        engine::Engine::Step(kFrame);
        Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Update, -1);
        Events().OnEvent_Offense(OFFENSE_EVENT_TYPE::Update, -1);
        Instance::UpdateActor();
    }
    static void Step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
    }
    // Plays until the play is over (the turn may end, no delayed call is waiting and every
    // fielder's acts have played), at most limit seconds; whether it ended.
    static bool PlayToEnd(float limit = 20) {
        for (float t = 0; t < limit; t += kFrame) {
            Frame();
            if (Utility::IsEnableTurnEnd() && !AnyPending() && !AnyActPending()) return true;
        }
        return false;
    }
    static bool AnyActPending() {
        for (int idx = 0; idx < 9; ++idx)
            if (const DPlayer* fielder = Defence().GetDPlayer(idx);
                fielder && fielderacts::PendingActs(fielder))
                return true;
        return false;
    }
    // A delayed call still waiting that belongs to the play (the pitch's own catch and framing
    // calls aside).
    static bool AnyPending() {
        for (const char* key :
             {"OnThrowBallStart", "OnThrowMotionStart", "OnThrowCatch", "OnThrowCatchMiss", "OnHitCatch",
              "OnHitCatchEnd", "OnCatchMoveDone", "OnTempCatch", "OnWildPitchCatch", "OnBaseReach",
              "OnBaseReachNextDefense", "OnReadyTag", "OnTagAction", "OnBaseTag", "OnHold_RunnerRun",
              "offense_OnHit", "offense_OnRun"})
            if (DInvokeManager::IsInvoking(key)) return true;
        return false;
    }
    int Count(AI_REPORT report) const {
        int n = 0;
        for (const Judged& j : judged) n += j.report == report;
        return n;
    }
    // The defence's judge reports, in order (the runners' base reaches left out).
    std::vector<Judged> DefenceReports() const {
        std::vector<Judged> reports;
        for (const Judged& j : judged)
            if (j.report != AI_REPORT::eAR_ATTACKER_BASE_REACH) reports.push_back(j);
        return reports;
    }

    // The match's judge.
    void OnJudgeReport(AI_REPORT report, P position, B base) override {
        judged.push_back({report, position, base});
        if (Info().outCount > 2) return;
        switch (report) {
            case AI_REPORT::eAR_FLY_CATCH:
                Judge(batter, false);
                break;
            case AI_REPORT::eAR_DEFENDER_BASE_CATCH:
            case AI_REPORT::eAR_DEFENDER_BASE_REACH:
                if (RunnerAI* runner = AIFunc::GetBaseAheadRunner(base, true);
                    runner && !runner->isOut && runner->isBaseCatchOutState())
                    Judge(runner, runner->isBaseReach);
                break;
            case AI_REPORT::eAR_DEFENDER_BASE_TAG:
                if (RunnerAI* runner = Instance::GetRunner(position); runner && !runner->isOut)
                    Judge(runner, runner->isBaseReach);
                break;
            default:
                break;
        }
    }
    void Judge(RunnerAI* runner, bool safe) {
        if (!runner) return;
        if (safe) {
            safes.push_back(runner->playerRole());
            Events().OnEvent_Offense(OFFENSE_EVENT_TYPE::OnBaseSafe, static_cast<int>(runner->playerRole()));
            return;
        }
        outs.push_back(runner->playerRole());
        Events().OnEvent_Offense(OFFENSE_EVENT_TYPE::OnBaseOut, static_cast<int>(runner->playerRole()));
        Info().SetOutCount(Info().outCount + 1);
    }
    void OnSetCamTarget(engine::GameObject*) override {}
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo) override {}
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo&) override { ++runNotices; }
    void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo&, const DThrowCatchInfo&) override { ++throwNotices; }
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& info) override {
        roundings.push_back({info.throwPlayer, info.targetPlayer});
    }
    void OnSend_N_MATCH_TAG(const DTagInfo&, BASE_TAG_TYPE type) override { tagNotices.push_back(type); }
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour&) override {}

    // Gives each fielder the shipped defence controller.
    class DefenceController : public ActorAnimation::ISetter {
      public:
        void SetActor(Actor* a) override {
            actor = a;
            if (actor && actor->actorAnim) actor->actorAnim->SetRuntimeAnimation();
        }
        bool FindSrcAnimator(std::shared_ptr<const engine::AnimatorController>& controller) override {
            controller = engine::AnimatorController::Load("Player/Animator/InGame/Defence/Animator_DEF");
            return controller != nullptr;
        }
        void ApplyAnimationClip() override {}
        Actor* actor = nullptr;
    };
    bool withControllers = false;  // set before SetUp
    DefenceController defenceController;

    static constexpr engine::Vector3 kContact{0, 1, 0.5f};
    struct {
        float elevation, heading, force;
    } hit{};
    RunnerAI* batter = nullptr;
    std::vector<Judged> judged;
    std::vector<P> outs;
    std::vector<P> safes;
    // Rounding tosses sent to the peer: who tossed to whom.
    std::vector<std::pair<P, P>> roundings;
    std::vector<BASE_TAG_TYPE> tagNotices;
    int runNotices = 0;
    int throwNotices = 0;
};

}  // namespace playchain
