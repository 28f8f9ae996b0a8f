/*
 * Leads the player through the screens at the end of a match with a state manager whose states
 * wrap the screens. Init makes the screens and wires their next-step callbacks, but nothing opens
 * until the shared result record reports a refresh. From then on each step moves to the next enum
 * value, and a step on the last screen sends the match to GameExit. A local match fills the record
 * itself on entering GameEnd, while a network match waits for the server.
 */
#include "screens/match/MatchGameEndUI.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/situation/GameInfo.h"
#include "screens/content/LeagueManager.h"
#include "screens/match/MatchGameAdditionRewardUI.h"
#include "screens/match/MatchGameGoodPlayRewardUI.h"
#include "screens/match/MatchGameMatchRewardUI.h"
#include "screens/match/MatchGameResultViewUI.h"
#include "screens/match/MatchGameTotalRewardUI.h"
#include "ui/MatchView.h"
#include "ui/UIManagerMake.h"
#include "ui/UIUtil.h"

namespace {

// A screen as a state of the sequence; the screen is a panel of the scene, so the state holds it
// by handle and does nothing once it is gone.
class ScreenState : public IState {
  public:
    explicit ScreenState(UIBase* screen) : screen_(screen) {}
    void Enter() override {
        if (IState* s = state()) s->Enter();
    }
    void Execute() override {
        if (IState* s = state()) s->Execute();
    }
    void Exit() override {
        if (IState* s = state()) s->Exit();
    }

  private:
    // The cast runs on each call, so a destroyed screen, or one that does not implement IState,
    // gives null and the state does nothing.
    IState* state() const { return dynamic_cast<IState*>(screen_.get()); }
    engine::Handle<UIBase> screen_;
};

template <typename T>
T* MakeScreen(MatchGameEndUI& panel, MatchGameEndUI::UIs slot, const char* name) {
    return panel.AddByMake<T>(static_cast<int>(slot), UIResc("GamePlay", "League", name), panel.transform(),
                              false, false);
}

}  // namespace

MatchGameEndUI::SetInfo::SetInfo() : stateMgr(std::make_unique<TStateManager<UIs>>()) {
    // Max stands for no screen, so nothing counts as current until the first ChangeState.
    stateMgr->currentState = UIs::Max;
    stateMgr->Initialize();
}

void MatchGameEndUI::Init() {
    NewBases(static_cast<int>(UIs::Max));
    UIManager::Init();
    using U = UIs;
    uiResultView = MakeScreen<MatchGameResultViewUI>(*this, U::ResultView, "MatchGameResultUI");
    uiMatchReward = MakeScreen<MatchGameMatchRewardUI>(*this, U::MatchReward, "MatchGameMatchRewardUI");
    uiGoodPlayReward =
        MakeScreen<MatchGameGoodPlayRewardUI>(*this, U::GoodPlayReward, "MatchGameGoodPlayRewardUI");
    uiAdditionReward =
        MakeScreen<MatchGameAdditionRewardUI>(*this, U::AdditionReward, "MatchGameAdditionRewardUI");
    uiTotalReard = MakeScreen<MatchGameTotalRewardUI>(*this, U::TotalListReward, "MatchGameTotalRewardUI");
    setInfo = std::make_unique<SetInfo>();
    started_ = false;
    // The order must match UIs, because the index becomes the state's key: index 2 is
    // uiGoodPlayReward and GoodPlayReward. A screen that could not be made gets no state.
    const std::array<UIBase*, 5> screens{uiResultView.get(), uiMatchReward.get(), uiGoodPlayReward.get(),
                                         uiAdditionReward.get(), uiTotalReard.get()};
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i])
            setInfo->stateMgr->Add(static_cast<UIs>(i), std::make_shared<ScreenState>(screens[i]));
    // The callbacks are kept by the screens and by the shared result record, so they hold the
    // panel by handle and do nothing once it is destroyed.
    const engine::Handle<MatchGameEndUI> self(this);
    auto next = [self] {
        if (MatchGameEndUI* panel = self.get()) panel->OnNextStep();
    };
    if (MatchGameResultViewUI* s = uiResultView.get()) s->onNextStep = next;
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (MatchGameMatchRewardUI* s :
         {uiMatchReward.get(), static_cast<MatchGameMatchRewardUI*>(uiGoodPlayReward.get()),
          static_cast<MatchGameMatchRewardUI*>(uiAdditionReward.get()),
          static_cast<MatchGameMatchRewardUI*>(uiTotalReard.get())})
        if (s) s->onNextStep = next;
    LeagueManager::Inst().matchResultInfo.onRefresh = [self] {
        if (MatchGameEndUI* panel = self.get()) panel->OnRefresh();
    };
    for (UIBase* screen : screens) UIUtil::SetActive(screen, false);
}

void MatchGameEndUI::Clear() {
    // The result record belongs to the LeagueManager singleton and outlives this panel, so the
    // notice is taken off before the state manager is dropped.
    LeagueManager::Inst().matchResultInfo.onRefresh = nullptr;
    setInfo.reset();
    UIManager::Clear();
}

void MatchGameEndUI::SetActive(GameStateType state) { SetActive(state == GameStateType::GameEnd); }

void MatchGameEndUI::OnEnter(GameStateType state) {
    // The panel is shown or hidden before the result is filled in, since filling it can start the
    // sequence at once.
    SetActive(state);
    const GameManager* gm = MatchView::GameOf(*this);
    if (state != GameStateType::GameEnd || !gm || gm->isNetworkGame()) return;
    // In net play the server's end message fills the result record; a local match fills it from
    // its own scoreboard, which starts the sequence.
    const Match::GameInfo* info = gm->gameInfo.get();
    const Match::Team* home = gm->homeTeam.get();
    // The user's side is Home only if the home team exists and is the user's; in all other cases
    // the match is reported as played from Away.
    if (info && info->gameScore)
        LeagueManager::Inst().OnLocalMatchEnd(info->awayScore(), info->homeScore(),
                                              home && home->isMyTeam() ? FieldType::Home : FieldType::Away);
}

void MatchGameEndUI::OnUpdate(GameStateType) {
    if (!isActive() || !setInfo) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::V)) OnNextStep();
    // setInfo is tested again because the step above can change the match's state, and Clear drops
    // the state manager.
    if (setInfo) setInfo->stateMgr->Update();
}

MatchGameEndUI::UIs MatchGameEndUI::currentScreen() const {
    // started_ is checked as well, so the answer is Max until the first refresh, whatever the
    // manager holds.
    return setInfo && started_ ? setInfo->stateMgr->currentState : UIs::Max;
}

void MatchGameEndUI::OnRefresh() {
    if (!setInfo) return;
    // Set before the change of state, because OnNextStep ignores calls while it is false and the
    // screen being entered may already ask for the next step.
    started_ = true;
    setInfo->stateMgr->ChangeState(UIs::ResultView, true);
}

void MatchGameEndUI::OnNextStep() {
    if (!setInfo || !started_) return;
    const UIs current = setInfo->stateMgr->currentState;
    // Max is no screen and would index past the end of the five names below.
    if (current >= UIs::Max) return;
    engine::Log::Debug("<color=red>{0}</color>", UIsNames[static_cast<size_t>(current)]);
    // The last screen has no successor: adding 1 to TotalListReward (4) would give Max (5), so the
    // match is moved to GameExit instead.
    if (current == UIs::TotalListReward) {
        if (GameManager* gm = MatchView::GameOf(*this)) gm->SetGameState(GameStateType::GameExit, false);
        return;
    }
    // Relies on the enum values being consecutive and in showing order: MatchReward (1) leads to
    // GoodPlayReward (2).
    setInfo->stateMgr->ChangeState(static_cast<UIs>(static_cast<int>(current) + 1), true);
}
