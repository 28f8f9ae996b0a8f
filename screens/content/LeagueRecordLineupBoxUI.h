#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "net/LeagueMessages.h"
#include "ui/UIBase.h"

class AtlasImage;
class LeagueRosterUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The lineups of one past match (overlay slot LeagueRecordLineupBoxUI, depth 920): a tab per
// side, the side's lineup, and the copy menu whose three buttons copy the shown lineup into
// roster 0, 1 or 2 through onCopyRoster.
class LeagueRecordLineupBoxUI : public UIBase, public engine::Authored {
  public:
    static LeagueRecordLineupBoxUI* Open(const Net::LeagueMessages::LeagueMatchHistory& his,
                                         const Net::LeagueMessages::LeagueMatchHistoryLineup& lineup);

    void Init() override;
    // The own side's tab is selected when the lineups' first key is the own account's.
    void Apply(const Net::LeagueMessages::LeagueMatchHistory& his,
               const Net::LeagueMessages::LeagueMatchHistoryLineup& lineup);
    void ApplyTeam();
    void SetMenu();
    void OnClickMyTeam() {
        bMyTeam = true;
        ApplyTeam();
    }
    void OnClickVSTeam() {
        bMyTeam = false;
        ApplyTeam();
    }
    void OnClickActiveCopy();
    void OnClickCopy(int rosterNo);
    void OnClickClose() { SetActive(false); }
    bool Shuts() override {
        SetActive(false);
        return true;
    }

    std::function<void(int rosterNo, const std::vector<Net::LeagueMessages::LeaguePlayer>& list)>
        onCopyRoster;
    bool bMyTeam = true;
    Net::LeagueMessages::LeagueMatchHistory history;
    Net::LeagueMessages::LeagueMatchHistoryLineup historyLineup;
    int userKey = 0;

    engine::Handle<LeagueRosterUI> uiRoster;
    engine::Handle<AtlasImage> sprite_MyTeam, sprite_VSTeam;
    engine::Handle<engine::Text> lable_MyTeam, lable_VSTeam, lable_Copy, lable_Copyto, lable_A, lable_B,
        lable_C;
    engine::Handle<engine::GameObject> goCopy;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
