#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "foundation/IEventAction.h"

// A queue of reward and level-up presentations shown one after another. A presentation stays in
// the queue while it is shown; when it finishes, the queue is ordered by kind and the first one
// that can be shown comes next. The queue outlives scene changes.
class FuncEventManager {
  public:
    // This thread's one instance (see Singleton).
    static FuncEventManager& Inst();

    // Runs a routine across frames; the app root sets it so that deferred events run there.
    std::function<void(engine::Routine)> onStartCoroutine;
    std::vector<std::shared_ptr<IEventAction>> lstEvents;

    // Leaves the manager fresh (an empty queue): it may run again after every return to the login
    // scene.
    void Initialize();
    void Destroy();
    void Clear();

    // Whether a presentation is queued (the one on screen included).
    bool isPlaying() const { return !lstEvents.empty(); }

    // Queues the presentation; null is ignored. With nothing queued and the presentation showable,
    // it starts at once, or after its nextSeconds when the current scene is the login scene.
    void PushEvent(std::shared_ptr<IEventAction> ev);
    // Shows the first showable queued presentation, else the first queued one; nothing when empty.
    void PlayEvent();
    // The finish step of a shown presentation: orders the queue by kind, drops ev, shows the next.
    void NextEvent(std::shared_ptr<IEventAction> ev);

    void OnStartCoroutine(engine::Routine etr);
    // Waits the presentation's nextSeconds (scaled time), then shows it.
    static engine::Routine ActionEvent(std::shared_ptr<IEventAction> ev);
    // 1, -1 or 0 as left's kind is above, below or equal to right's.
    static int GetEventTypeCompare(const IEventAction& left, const IEventAction& right);

  private:
    FuncEventManager() = default;

    static void SetNextEvent(IEventAction& ev);
    static void Show(IEventAction& ev);
};
