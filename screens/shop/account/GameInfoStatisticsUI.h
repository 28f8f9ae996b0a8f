#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class AccountInfo;
namespace engine {
class Text;
}

// The statistics of the shown account: wins, players held, best points and league, good players.
class GameInfoStatisticsUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const AccountInfo& info);

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Text> label_Title, label_WinTitle, label_Win, label_PlayerTitle, label_Player,
        label_BestPointTitle, label_BestPoint, label_BestLeagueTitle, label_BestLeague, label_GoodTitle,
        label_Good;
};
