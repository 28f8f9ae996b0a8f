#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/AppTables.h"
#include "app/TableRegister.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "foundation/AssetLoader.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"
#include "match/flow/RescLoader.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/TableManager.h"
#include "tests/match/core/ShippedTablesSuite.h"

// A match between the first two shipped clubs over the shipped tables; the away side is the
// user's unless a fixture clears awayIsUsers before SetUp.
class ShippedMatchFixture : public ShippedTablesSuite<> {
  protected:
    static void SetUpTestSuite() {
        ShippedTablesSuite::SetUpTestSuite();
        engine::LogCapture quiet;
        TableRegister::OnMatchTBLs();
        TableManager::Inst().Initialize();
    }
    static void TearDownTestSuite() {
        TableManager::Inst().Destroy();
        ShippedTablesSuite::TearDownTestSuite();
    }
    void SetUp() override {
        engine::LogCapture quiet;
        std::vector<int> clubs;
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
        data->Initialize();
        data->teamMgr.AddTeam(
            TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", awayIsUsers));
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", false));
        ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, false));
        gm = Match::Instance::gameMgr();
    }
    void TearDown() override {
        Match::Instance::Destroy();
        Zelt::Mechanism::Instance::Destroy();
        // A ball a test made would be the next match's ball: matches find theirs by name. A scene
        // driver a test made would step the next match's physics a second time each fixed step.
        for (const char* name : {"BaseBall", "MatchScene"})
            while (engine::GameObject* object = engine::GameObject::Find(name))
                engine::GameObject::DestroyImmediate(object);
    }
    Match::GameInfo& info() { return *gm->gameInfo; }
    Match::Team& away() { return *gm->awayTeam; }
    Match::Team& home() { return *gm->homeTeam; }

    bool awayIsUsers = true;
    std::shared_ptr<DataManager> data;
    GameManager* gm = nullptr;
};
