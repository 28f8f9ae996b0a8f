#pragma once
#include <array>

#include "engine/physics/LayerMask.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/coordinator/DInvokeManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "startup/AssetLoader.h"
#include "tables/AppTables.h"
#include "tests/support/BallWorld.h"

// A field for batted-ball catches: ground, a fence 100 m out, the nine fielders at a standard
// alignment, and the shipped catch-motion tables.
class CatchDecisionTest : public BallWorld {
  protected:
    // Each test has a fresh world and fresh singletons, so the tables load per test.
    void SetUp() override;
    void TearDown() override {
        Zelt::Mechanism::Instance::Destroy();
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        BallWorld::TearDown();
    }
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
