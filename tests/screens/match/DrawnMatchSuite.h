#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/LogCapture.h"
#include "foundation/GameSetting.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "screens/match/MatchScenes.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/UIComponentTypes.h"

// A computer match entered through the match scene and drawn, on the shipped tables; the app's
// table loading stays off so the suite's tables are the ones played. A subclass registers what
// else its panels need, then starts the match.
class DrawnMatchSuite : public ShippedTablesSuite<> {
  protected:
    void SetUp() override {
        ensureData = std::exchange(AppMaster::ensureData, nullptr);
        engine::LogCapture quiet;
        GameSetting::Initialize();
        UIComponentTypes::Register();
        MatchScenes::Register();
    }
    void TearDown() override {
        engine::LogCapture quiet;
        match.Stop();
        AppMaster::ensureData = ensureData;
    }
    // The match of `seed` between the first two clubs.
    ::testing::AssertionResult StartMatch(std::uint32_t seed) {
        engine::LogCapture quiet;
        const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
        if (match.Start({seed, clubs[0], clubs[1]})) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << match.startFault();
    }
    bool StepTo(GameStateType state, int frames = 50 * 600) {
        for (int i = 0; i < frames && !match.isOver(); ++i) {
            if (match.gameMgr()->GetGameState() == state) return true;
            match.Step();
        }
        return match.gameMgr()->GetGameState() == state;
    }

    testsupport::TempDataDir dir;
    Match::HeadlessMatch match;

  private:
    void (*ensureData)() = nullptr;
};
