#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "screens/shop/account/GameInfoCardItemUI.h"
#include "ui/UIBase.h"

class AccountInfo;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The lineup of the shown account: starting and relief pitcher, bench and the eight batting
// slots. Another user's lineup can be copied into one of the own rosters.
class GameInfoRosterUI : public UIBase, public engine::Authored {
  public:
    using Lineup = std::vector<std::shared_ptr<PlayerBase>>;

    void Init() override;
    void Clear() override;
    void Apply(const AccountInfo& info);
    void OnClickActiveCopy();
    void OnClickCopy(int rosterNo);

    const Lineup& lineup() const { return lstLineup; }

    std::function<void(int rosterNo, const Lineup& players)> onCopyRoster;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    Lineup lstLineup;
    engine::Handle<engine::Text> label_Pitcher, label_Backup, label_Batter, label_Roster, label_Copy,
        label_RosterA, label_RosterB, label_RosterC, label_CopyTo;
    engine::Handle<engine::GameObject> go_Copy, go_CopyRoster;
    std::vector<engine::Handle<GameInfoCardItemUI>> cardItems;
};
