/*
 * Holds the script of the current tutorial contents, the data of the tutorial match and the
 * progress to be saved on the server. SetTutorial moves or replaces the script and plays the step.
 * Saving works with two values: unsaved_ is the latest unconfirmed progress and sent_ the request
 * awaiting its answer, and no new request goes out while sent_ is set. Initialize creates the
 * match data; before that, SetInGameTeamData does nothing and Reset only drops the script.
 */
#include "screens/common/TutorialManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/Singleton.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/GameData.h"
#include "model/PlayerBase.h"
#include "net/GProtocol.h"
#include "screens/common/TutorialSetInfo.h"
#include "tables/PlayerData.h"
#include "tables/StadiumTBL.h"
#include "tables/TutorialStepListData.h"

namespace {

constexpr int kTeamTID = 1;
// An upper limit in SetInGameTeamData: a card whose levels end at 10 plays at 10, one that ends at
// 20 plays at 13, and a highest level of 0 is raised to 1.
constexpr int kTutorialLevel = 13;

}  // namespace

TutorialManager& TutorialManager::Inst() {
    return Singleton<TutorialManager>::Inst([] { return new TutorialManager(); });
}

void TutorialManager::Initialize() {
    if (scripts.bindMatch) scripts.bindMatch();
    unsaved_.reset();
    sent_.reset();
    // The getter asks Inst() on each call, so it returns the match data created just below and not
    // the object held at this moment.
    GameData::SetModeData(GameMode::Tutorial,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchMgr(); });
    matchMgr_ = std::make_shared<DataManager>(GameMode::Tutorial, GameSubMode::None);
    matchMgr_->Initialize();
    // Has to follow the creation of matchMgr_, since Reset sets the match values only when it
    // exists.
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
    // Decided before setInfo_ is replaced. Going from contents 3 to 4 is a hand-over; another step
    // of 3, or a first script, is not.
    const bool handOver = setInfo_ && setInfo_->contentsID != contents;
    // The replaced script may be the caller: it lives to the end of the call.
    std::shared_ptr<TutorialSetInfo> previous = setInfo_;
    setInfo_ = GetContentsSetInfo(contents, stepNo);
    if (setInfo_) setInfo_->PlayStep(stepNo, false);
    if (handOver) OnContentsEnd();
}

int TutorialManager::tutorialStepNo() const { return setInfo_ ? setInfo_->stepNo() : 0; }

void TutorialManager::SaveProgress(int tutorialID, int stepNo) {
    // Replaces any older unconfirmed progress, so of several saves made during one request only
    // the last is sent afterwards.
    unsaved_ = std::pair{tutorialID, stepNo};
    if (!sent_) SendProgress();
}

void TutorialManager::SendProgress() {
    if (!unsaved_) return;
    const Net::Result result = Net::GProtocol::OnSend_R_TUTORIAL_UPDATE(unsaved_->first, unsaved_->second);
    // A request that did not go out leaves sent_ empty, so the next save or contents end can try
    // again.
    if (result.isOK()) sent_ = unsaved_;
}

void TutorialManager::OnSaveAnswer(bool ok, TutorialStateType state) {
    tutorialState(state);
    // Copied before the reset because the comparison below needs it; sent_ is emptied even on a
    // refusal, or no later save could go out.
    const std::optional<std::pair<int, int>> answered = sent_;
    sent_.reset();
    if (!ok) {
        engine::Log::Error(
            "#Network : OnRecv_A_TUTORIAL_UPDATE Error: the progress ({0}, {1}) is kept for "
            "the next contents",
            answered ? answered->first : 0, answered ? answered->second : 0);
        return;
    }
    // If (3, 2) was sent and (3, 3) saved meanwhile, the two differ, so (3, 3) stays unsaved and
    // goes out next.
    if (unsaved_ == answered) {
        unsaved_.reset();
        return;
    }
    // A newer save waited for this answer.
    SendProgress();
}

void TutorialManager::StartFromMenu() {
    TutorialManager& tutorial = Inst();
    tutorial.SaveProgress(static_cast<int>(TutorialContentsType::ShopBuy), 1);
    tutorial.SetTutorial(TutorialContentsType::ShopBuy, 1);
    if (tutorial.isTutorial() && scripts.openGuide) scripts.openGuide(true);
}

void TutorialManager::OnContentsEnd() {
    if (!sent_) SendProgress();
}

std::shared_ptr<TutorialSetInfo> TutorialManager::GetContentsSetInfo(int contents, int step) {
    if (setInfo_ && setInfo_->contentsID == contents) {
        setInfo_->SetStepNo(step);
        return setInfo_;
    }
    return scripts.make ? scripts.make(contents, step) : nullptr;
}

bool TutorialManager::isTutorial() const {
    return setInfo_ && setInfo_->listData && setInfo_->listData->Count() > 0 && !setInfo_->isComplet &&
           setInfo_->isValidPlay;
}

int TutorialManager::contentsID() const { return setInfo_ ? setInfo_->contentsID : 0; }

void TutorialManager::SetInGameTeamData() {
    if (!matchMgr_) return;
    // The old teams go first, so a repeated call does not add to them. If no park is found, the
    // match is left without teams.
    matchMgr_->teamMgr.Cleanup();
    const StadiumData* park = StadiumTBL::GetFirstUsedData();
    if (!park) {
        engine::Log::Error("[TEST] StadiumTBL에 구장이 없다요!!");
        return;
    }
    matchMgr_->setInfo.stadiumTID = park->TID;
    for (FieldType side : {FieldType::Away, FieldType::Home}) {
        std::shared_ptr<Match::TeamInfo> team = TeamFactory::BuildTeam_Basics(
            kTeamTID, 0, 100 + static_cast<int>(side), side, "", side == FieldType::Home);
        if (!team) continue;
        // A card whose level table ends below the tutorial's level plays at its highest level: a
        // level without a row has no stats, and its pitches never reach the plate.
        for (const std::shared_ptr<PlayerBase>& card : team->players)
            if (card && card->playerData)
                card->SetLevel(std::min(kTutorialLevel, std::max(1, card->playerData->GetMaxLevel())));
        matchMgr_->teamMgr.AddTeam(team);
    }
}
