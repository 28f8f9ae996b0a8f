#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ActionTimer.h"

template <typename E>
struct EnumNames;

// Registered actions run by one timer: first after the seconds given to OnStart, then once a day.
class ConditionTimer {
  public:
    // This thread's one instance (see Singleton).
    static ConditionTimer& Inst();

    enum class Type { MyClub_Player = 0, Max = 1 };

    // One registered action.
    struct Action {
        Action(Type type, std::function<void()> action) : type(type), action(std::move(action)) {}
        // Runs the callback when it is set.
        void OnAction() const {
            if (action) action();
        }

        Type type;
        std::function<void()> action;
    };

    std::vector<Action> actions;
    std::optional<ActionTimer> timer;

    // Leaves the manager fresh, no actions and no timer: it may run again after every return to
    // the login scene, and OnStart arms a new timer afterwards.
    void Initialize();
    // Drops the actions and the timer, so nothing fires after the shared data is torn down.
    void Destroy();

    // Arms the timer for timeSec seconds unless one exists.
    void OnStart(int timeSec);
    // Every frame, from the app root.
    void OnUpdate();
    // Runs every action in order; when the timer has just fired, arms it again for a day.
    void OnAction();

    void AddAction(Action action) { actions.push_back(std::move(action)); }
    // Removes every action of that type.
    void RemoveAction(Type type);

  private:
    ConditionTimer() = default;
};

template <>
struct EnumNames<ConditionTimer::Type> {
    using T = ConditionTimer::Type;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::MyClub_Player, "MyClub_Player"},
                                                                 {T::Max, "Max"}};
};
