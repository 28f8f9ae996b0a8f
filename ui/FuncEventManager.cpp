/*
 * Plays queued presentations in turn. PushEvent can start one only when the queue was empty;
 * otherwise the event waits until a finish callback reaches NextEvent, which sorts the queue,
 * removes the finished event and calls PlayEvent. SetNextEvent comes before each Action, so that a
 * finish inside Action is not missed.
 */
#include "ui/FuncEventManager.h"

#include <algorithm>

#include "foundation/Singleton.h"
#include "ui/AppScene.h"

FuncEventManager& FuncEventManager::Inst() {
    return Singleton<FuncEventManager>::Inst([] { return new FuncEventManager(); });
}

void FuncEventManager::Initialize() { lstEvents.clear(); }

void FuncEventManager::Destroy() { lstEvents.clear(); }

void FuncEventManager::Clear() { lstEvents.clear(); }

// Queued before it is shown, so a presentation that finishes inside its Action leaves the queue.
void FuncEventManager::PushEvent(std::shared_ptr<IEventAction> ev) {
    if (!ev) return;
    // Worked out before push_back, because isPlaying() only asks whether the queue has entries and
    // would count the new event itself.
    const bool start = !isPlaying() && ev->IsPlay();
    lstEvents.push_back(ev);
    if (!start) return;
    if (AppScene::sceneType() == SceneType::LoginScene) {
        SetNextEvent(*ev);
        OnStartCoroutine(ActionEvent(ev));
    } else {
        Show(*ev);
    }
}

void FuncEventManager::PlayEvent() {
    if (lstEvents.empty()) return;
    auto playable =
        std::find_if(lstEvents.begin(), lstEvents.end(), [](const auto& ev) { return ev->IsPlay(); });
    Show(playable != lstEvents.end() ? **playable : *lstEvents.front());
}

void FuncEventManager::NextEvent(std::shared_ptr<IEventAction> ev) {
    if (!ev) return;
    // The stable sort keeps arrival order within a type: types 2a, 1, 2b become 1, 2a, 2b.
    std::stable_sort(lstEvents.begin(), lstEvents.end(), [](const auto& left, const auto& right) {
        return GetEventTypeCompare(*left, *right) < 0;
    });
    // An event that is no longer queued removes nothing, and the next one still plays.
    lstEvents.erase(std::remove(lstEvents.begin(), lstEvents.end(), ev), lstEvents.end());
    PlayEvent();
}

void FuncEventManager::OnStartCoroutine(engine::Routine etr) {
    if (onStartCoroutine) onStartCoroutine(std::move(etr));
}

// Takes the pointer by value, so the event stays alive across the wait even if the queue is
// emptied.
engine::Routine FuncEventManager::ActionEvent(std::shared_ptr<IEventAction> ev) {
    co_await engine::WaitForSeconds{ev->nextSeconds()};
    ev->Action();
}

int FuncEventManager::GetEventTypeCompare(const IEventAction& left, const IEventAction& right) {
    if (left.type() > right.type()) return 1;
    if (left.type() < right.type()) return -1;
    return 0;
}

// The finish callback reaches the manager through Inst(), so a presentation never holds on to a
// manager that a restart has replaced.
void FuncEventManager::SetNextEvent(IEventAction& ev) {
    ev.SetOnFinish([](const std::shared_ptr<IEventAction>& done) { Inst().NextEvent(done); });
}

void FuncEventManager::Show(IEventAction& ev) {
    SetNextEvent(ev);
    // Action may finish at once and re-enter NextEvent, which drops ev from the queue, so ev is
    // not used after this call.
    ev.Action();
}
