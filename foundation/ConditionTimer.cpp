/*
 * Runs a list of actions when a countdown ends and then once a day: OnStart arms the timer,
 * OnUpdate drives it every frame, and its callback reaches OnAction through Inst().
 */
#include "foundation/ConditionTimer.h"

#include "foundation/Singleton.h"

namespace {

constexpr int OneDaySeconds = 86'400;

}  // namespace

ConditionTimer& ConditionTimer::Inst() {
    return Singleton<ConditionTimer>::Inst([] { return new ConditionTimer(); });
}

void ConditionTimer::Initialize() {
    actions.clear();
    timer.reset();
}

void ConditionTimer::Destroy() {
    actions.clear();
    timer.reset();
}

void ConditionTimer::OnStart(int timeSec) {
    if (!timer) timer.emplace(timeSec, [] { Inst().OnAction(); });
}

void ConditionTimer::OnUpdate() {
    if (timer) timer->Action();
}

// A copy is walked: an action may add or remove actions.
void ConditionTimer::OnAction() {
    const std::vector<Action> current = actions;
    for (const Action& action : current) action.OnAction();
    // With no timer, or with one still running, a call runs the actions and leaves the schedule as
    // it is.
    if (timer && !timer->isStart) timer->Refresh(OneDaySeconds, [] { Inst().OnAction(); });
}

void ConditionTimer::RemoveAction(Type type) {
    std::erase_if(actions, [type](const Action& action) { return action.type == type; });
}
