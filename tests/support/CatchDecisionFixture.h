#pragma once
#include "app/AppTables.h"
#include "engine/physics/LayerMask.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/Instance.h"
#include "tests/support/ShippedField.h"

// A field for batted-ball catches: the shipped field with the nine fielders at a standard
// alignment.
class CatchDecisionTest : public testsupport::ShippedField {
  protected:
    void SetUp() override;
    Zelt::Mechanism::DPlayer* Fielder(E_PLAYER_POSITION role) const { return defence->GetDPlayer(role); }
    Zelt::Mechanism::DHitCatchManager& Catch() const { return *defence->HIT_CATCH_MANAGER(); }
    // Launches a batted ball (exit speed m/s, launch angle and spray angle in degrees) and decides
    // its catch.
    bool Hit(float speed, float elevation, float heading) {
        if (!Launch(ball, speed, elevation, heading)) return false;
        Catch().OnHit(*ball);
        return Catch().SetupDone;
    }

    Zelt::Mechanism::DefenseManager* defence = nullptr;
    BallPhysics* ball = nullptr;
};
