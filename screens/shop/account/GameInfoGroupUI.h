/*
 * Ties three panels to one account record: Init prepares them, Enter shows the tab and tells the
 * owner, Apply fills them and Exit hides the tab.
 */
#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "foundation/IState.h"
#include "screens/shop/account/GameInfoRosterUI.h"
#include "screens/shop/account/IAccountBoxAdjust.h"
#include "ui/UIBase.h"

// Only handles to these two are held, so a declaration is enough; the roster header is needed in
// full for its nested Lineup type.
class GameInfoLeagueUI;
class GameInfoStatisticsUI;

// The game-info tab: the shown account's lineup, league standing and statistics.
class GameInfoGroupUI : public UIBase, public engine::Authored, public IState, public IAccountBoxAdjust {
  public:
    void Init() override;
    void Clear() override;
    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }
    void Apply(const AccountInfo& info);
    void Adjust(AccountInfo&) override {}

    GameInfoRosterUI* rosterUI() const { return rosterUI_.get(); }

    // Clear empties both callbacks, so an owner has to set them again afterwards.
    std::function<void()> onEnter;
    std::function<void(int rosterNo, const GameInfoRosterUI::Lineup& players)> onCopyRoster;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<GameInfoRosterUI> rosterUI_;
    engine::Handle<GameInfoLeagueUI> leagueUI;
    engine::Handle<GameInfoStatisticsUI> statisticsUI;
};
