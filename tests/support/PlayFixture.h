#pragma once
#include <string>
#include <vector>

#include "match/fielding/acts/DActAnimation.h"
#include "match/fielding/acts/DActMove.h"
#include "match/fielding/acts/DActRotation.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"
#include "tests/match/fielding/FielderActs.h"
#include "tests/support/CatchDecisionFixture.h"

// The catch field with the shipped tables and the nine fielders, plus runners placed by hand and
// the defence deciding for itself.
class PlayTest : public CatchDecisionTest {
  protected:
    using P = E_PLAYER_POSITION;

    void SetUp() override {
        CatchDecisionTest::SetUp();
        Info().SetDefenseControlType(Zelt::Mechanism::MControlType::AI);
        Zelt::Mechanism::DInvokeManager::Reset();
    }
    static Zelt::Mechanism::InfoContainer& Info() { return *Zelt::Mechanism::Instance::INFO_CONTAINER(); }
    static Zelt::Mechanism::OffenseManager& Offense() {
        return *Zelt::Mechanism::Instance::OFFENSE_MANAGER();
    }

    // A runner of that role standing at pos, running at speed (m/s).
    Zelt::Mechanism::RunnerAI* AddRunner(P role, engine::Vector3 pos, float speed = 8);
    // The fielder's acts of that kind, in queue order.
    template <typename T>
    static std::vector<T*> Acts(const Zelt::Mechanism::DPlayer* fielder, Zelt::Mechanism::D_ACT_TYPE type) {
        std::vector<T*> found;
        for (const auto& act : fielder->ActList())
            if (act->type == type && !act->End) found.push_back(static_cast<T*>(act.get()));
        return found;
    }
    // The fielder's live animation act with that trigger, or null.
    static const Zelt::Mechanism::DActAnimation* Animation(const Zelt::Mechanism::DPlayer* fielder,
                                                           const std::string& trigger) {
        for (auto* a : Acts<Zelt::Mechanism::DActAnimation>(fielder, Zelt::Mechanism::D_ACT_TYPE::Animation))
            if (a->Trigger == trigger) return a;
        return nullptr;
    }
    static std::vector<Zelt::Mechanism::DActRotation*> Turns(const Zelt::Mechanism::DPlayer* fielder) {
        return Acts<Zelt::Mechanism::DActRotation>(fielder, Zelt::Mechanism::D_ACT_TYPE::Rotation);
    }
    static std::vector<Zelt::Mechanism::DActMove*> Moves(const Zelt::Mechanism::DPlayer* fielder) {
        return Acts<Zelt::Mechanism::DActMove>(fielder, Zelt::Mechanism::D_ACT_TYPE::Move);
    }
    // Every fielder's acts have played and no delayed call waits.
    void ExpectPlayEnded() const;
    // Runs the defence until every act has played and no delayed call waits, at most limit
    // seconds (a fielder's out-of-field watch alone lasts 10 s), and asserts the play ended.
    void PlayToEnd(float limit = 15) {
        const float start = defence->CurTime();
        while (defence->CurTime() - start < limit && !Ended()) Play(1.0f / 60);
        ExpectPlayEnded();
    }
    bool Ended() const {
        if (!Zelt::Mechanism::DInvokeManager::PendingKeys().empty()) return false;
        for (int idx = 0; idx < 9; ++idx)
            if (const Zelt::Mechanism::DPlayer* fielder = defence->GetDPlayer(idx);
                fielder && fielderacts::PendingActs(fielder))
                return false;
        return true;
    }
    // Gives the fielder a scene object with the bones the fielding reads (feet, hands) where he
    // stands, for the acts that need his model.
    static void GiveModel(Zelt::Mechanism::DPlayer* fielder);
    // The runner is off his base and heads for that one.
    static void HeadFor(Zelt::Mechanism::RunnerAI* runner, Zelt::Mechanism::MBaseType base,
                        Zelt::Mechanism::runDirection state) {
        runner->SetBaseReach(false);
        runner->SetRunDirection(state);
        runner->SetTargetBase(base, true);
        Offense().SetAheadBaseRunner(runner->playerRole(), base, false, true);
    }
};
