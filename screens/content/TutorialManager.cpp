/*
 * Holds the tutorial's current script and the match data its game runs on. Initialize registers a
 * getter for that data under the tutorial game mode, creates the data and calls Reset, which drops
 * the script and puts the match settings back. SetTutorial reuses or builds the script of a
 * contents and moves it to a step. SetInGameTeamData fills the same match data with a stadium and
 * two teams.
 */
#include "screens/content/TutorialManager.h"

#include "engine/Log.h"
#include "match/characters/TeamFactory.h"
#include "match/core/GameData.h"
#include "model/PlayerBase.h"
#include "screens/content/TutorialSetInfo.h"
#include "tables/StadiumTBL.h"
#include "tables/TutorialStepListData.h"

namespace {

constexpr int kLastContents = 6;
constexpr int kTeamTID = 1;
constexpr int kTutorialLevel = 13;

}  // namespace

void TutorialManager::Initialize() {
    // The lambda reads matchMgr_ at each call instead of holding a pointer, so it yields the
    // object created below and the one a later Initialize puts in its place.
    GameData::SetModeData(GameMode::Tutorial,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchMgr(); });
    matchMgr_ = std::make_shared<DataManager>(GameMode::Tutorial, GameSubMode::None);
    matchMgr_->Initialize();
    Reset();
}

void TutorialManager::Reset() {
    setInfo_.reset();
    if (!matchMgr_) return;
    matchMgr_->SetPlayType(PlayType::Play);
    matchMgr_->SetPassInning(0);
    matchMgr_->setInfo.stadiumTID = 1;
}

void TutorialManager::SetTutorial(int contents, int stepNo) {
    setInfo_ = GetContentsSetInfo(contents, stepNo);
    if (setInfo_) setInfo_->PlayStep(stepNo, false);
}

std::shared_ptr<TutorialSetInfo> TutorialManager::GetContentsSetInfo(int contents, int step) {
    // A script already on this contents is moved and kept, not rebuilt. An id below
    // kInGameContents or above 6 gives null, and SetTutorial then ends up with no script at all.
    if (setInfo_ && setInfo_->contentsID == contents) {
        setInfo_->SetStepNo(step);
        return setInfo_;
    }
    if (contents < kInGameContents || contents > kLastContents) return nullptr;
    return std::make_shared<TutorialSetInfo>(contents, step);
}

bool TutorialManager::isTutorial() const {
    return setInfo_ && setInfo_->listData && setInfo_->listData->Count() > 0 && !setInfo_->isComplet &&
           setInfo_->isValidPlay;
}

int TutorialManager::contentsID() const { return setInfo_ ? setInfo_->contentsID : 0; }

void TutorialManager::SetInGameTeamData() {
    if (!matchMgr_) return;
    matchMgr_->teamMgr.Cleanup();
    const StadiumData* park = StadiumTBL::GetFirstUsedData();
    if (!park) {
        engine::Log::Error("[TEST] StadiumTBL에 구장이 없다요!!");
        return;
    }
    matchMgr_->setInfo.stadiumTID = park->TID;
    for (FieldType side : {FieldType::Away, FieldType::Home}) {
        // Both sides are built from team id 1; only the side and the values derived from it
        // differ.
        std::shared_ptr<Match::TeamInfo> team = TeamFactory::BuildTeam_Basics(
            kTeamTID, 0, 100 + static_cast<int>(side), side, "", side == FieldType::Home);
        if (!team) continue;
        for (const std::shared_ptr<PlayerBase>& card : team->players)
            if (card) card->SetLevel(kTutorialLevel);
        matchMgr_->teamMgr.AddTeam(team);
    }
}
