#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "engine/Routine.h"
#include "foundation/ExpireTimer.h"
#include "net/LeagueInfo.h"
#include "net/LeagueMessages.h"
#include "screens/content/EventVictoryBoxUI.h"
#include "ui/UIBase.h"

class EventInfo;
namespace Unit {
class LeagueBadgeUI;
}
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The matchmaking panel (overlay slot LeagueSearchUI, depth 930): made hidden when the search is
// asked for, shown with the league's badge, the points and the search countdown once the queue
// has taken the player. The countdown's end, the cancel button, the back key and the app going to
// the background all run the stop action.
class LeagueSearchUI : public UIBase, public engine::Authored {
  public:
    static LeagueSearchUI* Open();
    // The open panel shown (and filled) or hidden; null when it is not open.
    static LeagueSearchUI* RefreshLeague(bool bActive, const Net::LeagueMessages::LeagueInfo* info, int sec);
    // The same for a victory event's search: its next win and its challenges.
    static LeagueSearchUI* RefreshEvent(bool bActive, const EventInfo* info, int sec);
    static LeagueSearchUI* Close();

    void Init() override;
    void ApplyLeague(const Net::LeagueMessages::LeagueInfo* info, int sec);
    void ApplyEvent(const EventInfo* info, int sec);
    // Redraws the time left every second; once it has run out, the stop action.
    void ApplyTimer();
    void OnClickStopSearch() { Stop(); }
    bool Shuts() override {
        Stop();
        return true;
    }

    std::function<void()> onStopSearch;
    ExpireTimer tTimer;
    bool isLeague = true;
    // The victory event's group: its next win and its challenge tickets, used first.
    struct EventUI {
        engine::Handle<engine::GameObject> eventGroup;
        engine::Handle<engine::Text> label_Searching, label_Cancel, label_Timer, label_VicCount;
        std::vector<EventVictoryBoxUI::TicketItemUI> ticketItemUI;
    };

    void SetChallengeTicket(int maxCount, int remainCount);

    engine::Handle<engine::GameObject> leagueGroup;
    engine::Handle<engine::Text> label_Searching, label_Cancel, label_Timer, lable_LeaguePoint;
    EventUI eventUI;
    engine::Handle<Unit::LeagueBadgeUI> uiLeagueBadge;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Stop() {
        if (onStopSearch) onStopSearch();
    }
    engine::Coroutine timer_;
};
