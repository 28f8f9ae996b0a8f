/*
 * Shows or hides the waiting cover at each state entered and, only when it is then active, writes
 * its title and message from the state and the game mode.
 */
#include "screens/match/MatchWaitUI.h"

#include "engine/FieldVisitor.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "model/Utility.h"
#include "ui/MatchSetup.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void MatchWaitUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Message", label_Message);
}

bool MatchWaitUI::IsShown(GameStateType state) {
    return state == GameStateType::None || state == GameStateType::Interrupt || state == GameStateType::Wait;
}

void MatchWaitUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (isActive()) Apply(state);
}

void MatchWaitUI::Apply(GameStateType state) {
    const MatchView* view = MatchView::Of(*this);
    // Any missing link, be it the view, the set-up or the data, gives mode None. Modes other than
    // Event and Versus format the title with an empty name.
    const DataManager* data = view && view->setup ? view->setup->dataMgr.get() : nullptr;
    const GameMode mode = data ? data->gameMode() : GameMode::None;
    const std::string name = mode == GameMode::Event    ? Manage::Utility::GetString(908001)
                             : mode == GameMode::Versus ? Manage::Utility::GetString(904001)
                                                        : std::string();
    UIUtil::SetTextFormat(label_Title.get(), 912042, name);
    // Interrupt has its own message; None and Wait share the other one.
    UIUtil::SetText(label_Message.get(), state == GameStateType::Interrupt ? 912044 : 912043);
}
