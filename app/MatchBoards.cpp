/*
 * Drives a set of match panels from a running match and can save pictures of them. Open builds a
 * canvas, gives it a MatchView with the match and its setup, and adds each panel to one
 * GameStateUI list. Observe compares the match's state with the last one entered and passes enter,
 * exit or update calls to that list. When a folder is set, entering an inning change or the end of
 * the game also writes pictures. Canvas and panels are kept through engine handles, which are
 * tested because the engine may destroy the objects first.
 */
#include "app/MatchBoards.h"

#include <fmt/core.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/FramePicture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameStateUI.h"
#include "match/flow/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "model/UserInfo.h"
#include "screens/content/LeagueManager.h"
#include "screens/match/GameBoardUI.h"
#include "screens/match/MatchBoardComponentTypes.h"
#include "screens/match/MatchGameEndUI.h"
#include "screens/match/MatchGameGetScoreUI.h"
#include "screens/match/MatchGameInningChangeUI.h"
#include "screens/match/MatchGameScoreBoardUI.h"
#include "screens/match/MatchGameStartUI.h"
#include "screens/match/MatchWaitUI.h"
#include "ui/ColorRegister.h"
#include "ui/MatchSetup.h"
#include "ui/MatchView.h"
#include "ui/UIBaseMake.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIUtil.h"

namespace {

Net::LeagueMessages::MatchTeam Side(int userKey, const std::string& name, int nation, int exp, int points,
                                    std::array<int, 3> emblem) {
    Net::LeagueMessages::MatchTeam team;
    team.userKey = userKey;
    team.userName = name;
    team.country = nation;
    team.userExp = exp;
    team.leaguePoint = points;
    team.emblem = emblem;
    return team;
}

// Builds one panel under the canvas and adds it to the list, so the list keeps the order of the
// calls. A null path selects the resource name without a subfolder. A panel that could not be made
// is returned as null and not added.
template <typename T>
T* Make(engine::GameObject* canvas, const char* path, const char* name, GameStateUI& list) {
    T* panel = path ? UIBase::MakeUI<T>(canvas->transform(), UIResc("GamePlay", path, name), false)
                    : UIBase::MakeUI<T>(canvas->transform(), UIResc("GamePlay", name), false);
    if (panel) list.Add(panel);
    return panel;
}

}  // namespace

MatchBoards::MatchBoards(std::filesystem::path pictures) : folder_(std::move(pictures)) {}

MatchBoards::~MatchBoards() {
    // These callback slots belong to objects other than this one. They are emptied before the
    // canvas is destroyed, so that nothing bound to its panels can be called afterwards.
    LeagueManager::Inst().matchResultInfo.onRefresh = nullptr;
    // The match may already have dropped its game info by now, hence the test.
    if (Match::GameInfo* info = Match::Instance::gameInfo()) info->modeOptionInfo.onRefreshTimer = nullptr;
    if (engine::GameObject* canvas = canvas_.get()) engine::GameObject::Destroy(canvas);
}

bool MatchBoards::Open(GameManager& gm, const std::string& awayName, const std::string& homeName) {
    gm_ = &gm;
    UIComponentTypes::Register();
    // The static initializer in AppData.cpp registers these types too, so this call may be the
    // second in one process.
    MatchBoardComponentTypes::Register();
    ColorRegister::Initialize(0);
    const int me = UserInfo::Inst().accountID();
    auto setup = std::make_shared<MatchSetup>();
    // The home side gets the next key, so that only the away side matches the device's own
    // account.
    setup->matchData.away = Side(me, awayName, 2, 5200, 1250, {1001, 2001, 3001});
    setup->matchData.home = Side(me + 1, homeName, 3, 8800, 980, {1002, 2002, 3002});
    setup->matchData.awayIsUser = true;
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("MatchBoards");
    canvas->AddComponent<engine::Canvas>();
    MatchView* view = canvas->AddComponent<MatchView>();
    // The view is filled before the first panel is made, so a panel that looks for the match while
    // it is being built finds it complete.
    view->gameMgr = &gm;
    view->setup = std::move(setup);
    canvas_ = canvas;
    stateUIs_ = std::make_unique<GameStateUI>();
    GameStateUI& list = *stateUIs_;
    // The first failure stops the chain, and the steps below pass it on as null: without an end
    // screen there is no scoreboard, without a scoreboard no game board, and the test on board_
    // then fails. Panels already made stay on the canvas until the destructor removes it.
    const bool made = Make<MatchGameStartUI>(canvas, "League", "MatchGameStartUI", list) &&
                      Make<MatchGameInningChangeUI>(canvas, "League", "MatchGameInningChangeUI", list) &&
                      Make<MatchGameGetScoreUI>(canvas, "League", "MatchGameGetScoreUI", list);
    end_ = made ? Make<MatchGameEndUI>(canvas, "League", "MatchGameEndUI", list) : nullptr;
    scoreBoard_ =
        end_ ? Make<MatchGameScoreBoardUI>(canvas, "League", "MatchGameScoreBoardUI", list) : nullptr;
    board_ = scoreBoard_ ? Make<GameBoardUI>(canvas, nullptr, "GameBoardUI", list) : nullptr;
    if (!board_ || !Make<MatchWaitUI>(canvas, nullptr, "MatchWaitUI", list)) {
        engine::Log::Error("[BOARD] the match's boards could not be made");
        return false;
    }
    return true;
}

MatchGameScoreBoardUI* MatchBoards::scoreBoard() const { return scoreBoard_.get(); }
MatchGameEndUI* MatchBoards::endUI() const { return end_.get(); }

void MatchBoards::Observe() {
    // The panels go with the match's scene when the match leaves it.
    if (!gm_ || !stateUIs_ || !canvas_) return;
    const GameStateType state = gm_->GetGameState();
    // The frame that enters a state gets OnEnter without OnUpdate; updates start with the next
    // frame.
    if (state != state_)
        Enter(state);
    else
        stateUIs_->OnUpdate(state);
}

void MatchBoards::Enter(GameStateType state) {
    // Max stands for no state entered yet, so the first entry has nothing to leave.
    if (state_ != GameStateType::Max) stateUIs_->OnExit(state_);
    // Stored before any picture is taken, because HalfInningPicture sets the boards back according
    // to state_.
    state_ = state;
    stateUIs_->OnEnter(state);
    if (folder_.empty()) return;
    if (state == GameStateType::ChangeInning) HalfInningPicture();
    if (state == GameStateType::GameEnd) EndPictures();
}

void MatchBoards::Picture(const std::string& name) {
    // One failed write ends the picture taking for good; pictures_ keeps what was written before
    // it.
    if (!ok_) return;
    std::error_code ec;
    // The error code keeps a file system error from throwing. It is not read: a folder that could
    // not be made shows up as a failed write below.
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = folder_ / (name + ".png");
    if (!engine::render::FramePicture::Write(file)) {
        ok_ = false;
        return;
    }
    pictures_.push_back(file);
}

// The board is hidden while the inning changes; it is shown for the picture with the half's last
// count and score, then follows the state again.
void MatchBoards::HalfInningPicture() {
    const Match::GameInfo* info = gm_->gameInfo.get();
    MatchGameScoreBoardUI* board = scoreBoard_.get();
    if (!info || !info->gameScore || !board) return;
    board->SetActive(true);
    board->Apply();
    UIUtil::SetActive(board_.get(), true);
    board_->Apply();
    // The bottom of the third inning becomes "inning-03-bottom"; the two digits keep the files in
    // playing order when sorted by name.
    Picture(fmt::format("inning-{:02}-{}", info->inning(),
                        info->inningType() == InningType::Top ? "top" : "bottom"));
    board->SetActive(state_);
    board_->SetActive(state_);
}

// Every screen the end sequence shows, up to the last; its touch, which would end the match, is
// left to the match, which leaves its end by itself.
void MatchBoards::EndPictures() {
    MatchGameEndUI* end = end_.get();
    if (!end) return;
    // The last half-inning ends in GameEnd rather than in an inning change.
    HalfInningPicture();
    UIUtil::SetActive(scoreBoard_.get(), false);
    UIUtil::SetActive(board_.get(), false);
    // The number of screens bounds the loop, so it ends even if OnNextStep stays on the same
    // screen.
    for (int shown = 0; shown < static_cast<int>(MatchGameEndUI::UIs::Max); ++shown) {
        const MatchGameEndUI::UIs screen = end->currentScreen();
        if (screen == MatchGameEndUI::UIs::Max) return;
        Picture(fmt::format("end-{}-{}", static_cast<int>(screen),
                            MatchGameEndUI::UIsNames[static_cast<size_t>(screen)]));
        if (screen == MatchGameEndUI::UIs::TotalListReward) return;
        end->OnNextStep();
    }
}
