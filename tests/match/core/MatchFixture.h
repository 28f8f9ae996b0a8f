#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "RecordingModule.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/Instance.h"
#include "match/flow/RescLoader.h"
#include "match/sim/core/Instance.h"
#include "tests/support/World.h"

// A running match without sides: single and net play are recording modules, whose module UIs
// record into the same journal.
class MatchFixture : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (PlayModuleType type : {PlayModuleType::SinglePlay, PlayModuleType::NetPlay})
            GameModule::Register(type,
                                 [this, type] { return std::make_unique<RecordingModule>(type, journal); });
    }
    void TearDown() override {
        Match::Instance::Destroy();
        Zelt::Mechanism::Instance::Destroy();
        GameModule::Unregister(PlayModuleType::SinglePlay);
        GameModule::Unregister(PlayModuleType::NetPlay);
        WorldTest::TearDown();
    }
    // Builds and loads the match and switches to its module; the journal starts empty.
    GameManager& Start(PlayModuleType type = PlayModuleType::SinglePlay, bool simulator = false) {
        auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
        data->Initialize();
        data->SetModuleType(type);
        EXPECT_TRUE(Match::Instance::Initialize(data, nullptr, simulator));
        Match::Instance::Loading();
        Match::Instance::LoadMatch01(
            [this](PlayModuleType t) { return std::make_unique<RecordingModuleUI>(t, journal); });
        journal.calls.clear();
        return *Match::Instance::gameMgr();
    }

    Journal journal;
};
