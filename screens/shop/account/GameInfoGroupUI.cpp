/*
 * Hands one account record to three panels and passes the roster panel's copy request on to the
 * owner. A panel that is not set is skipped.
 */
#include "screens/shop/account/GameInfoGroupUI.h"

#include "engine/FieldVisitor.h"
#include "screens/shop/account/GameInfoLeagueUI.h"
#include "screens/shop/account/GameInfoStatisticsUI.h"

void GameInfoGroupUI::Init() {
    UIBase::Init();
    for (UIBase* panel : std::initializer_list<UIBase*>{rosterUI_.get(), leagueUI.get(), statisticsUI.get()})
        if (panel) panel->Init();
    // The lambda looks up the group's onCopyRoster at click time, so the owner may set or replace
    // it after Init.
    if (rosterUI_)
        rosterUI_->onCopyRoster = [this](int rosterNo, const GameInfoRosterUI::Lineup& players) {
            if (onCopyRoster) onCopyRoster(rosterNo, players);
        };
}

void GameInfoGroupUI::Clear() {
    onEnter = nullptr;
    onCopyRoster = nullptr;
    UIBase::Clear();
}

void GameInfoGroupUI::Enter() {
    // Shown first, so onEnter runs with the tab already active.
    SetActive(true);
    if (onEnter) onEnter();
}

void GameInfoGroupUI::Apply(const AccountInfo& info) {
    if (rosterUI_) rosterUI_->Apply(info);
    if (leagueUI) leagueUI->Apply(info);
    if (statisticsUI) statisticsUI->Apply(info);
}

void GameInfoGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("rosterUI", rosterUI_);
    v.Ref("leagueUI", leagueUI);
    v.Ref("statisticsUI", statisticsUI);
}
