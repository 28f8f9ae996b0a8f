#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Routes the moments of the players' animations (a pitch released, the catcher ready, the ball put
// into the hand) to the match layer's handlers, which register once per match after clearing all.
class AnimatorEvent {
  public:
    enum class Type {
        ThrowStart = 0,
        Throw = 1,
        ThrowEnd = 2,
        CatcherCatchReady = 3,
        CatcherReturn = 4,
        CatcherReturn1B = 5,
        CatcherReturn3B = 6,
        StealBase = 7,
        Hit = 8,
        RunToFirstBase = 9,
        AttachBall2Hand = 10,
        Max = 11,
    };
    using Callback = std::function<void()>;

    static constexpr std::string_view log = "[Ani.Event]";

    // Adds the handler; a type outside ThrowStart..AttachBall2Hand is refused and logged.
    void Register(Type type, Callback callback);
    // Empties the type's handlers; nothing for a type out of range.
    void Remove(Type type);
    // Empties every type's handlers.
    void Remove();
    // Calls the type's handlers in registration order, at once; a type out of range or without a
    // handler is logged.
    void OnEvent(Type type);

  private:
    static bool InRange(Type type);
    std::array<std::vector<Callback>, static_cast<int>(Type::Max)> events;
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::AnimatorEvent::Type> {
    using T = Zelt::Mechanism::AnimatorEvent::Type;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::ThrowStart, "ThrowStart"},
        {T::Throw, "Throw"},
        {T::ThrowEnd, "ThrowEnd"},
        {T::CatcherCatchReady, "CatcherCatchReady"},
        {T::CatcherReturn, "CatcherReturn"},
        {T::CatcherReturn1B, "CatcherReturn1B"},
        {T::CatcherReturn3B, "CatcherReturn3B"},
        {T::StealBase, "StealBase"},
        {T::Hit, "Hit"},
        {T::RunToFirstBase, "RunToFirstBase"},
        {T::AttachBall2Hand, "AttachBall2Hand"},
        {T::Max, "Max"},
    };
};
