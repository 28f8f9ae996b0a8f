#pragma once
#include <array>
#include <chrono>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The parts of a match's frames the benchmark reports apart. Frame is the whole frame: what the
// others leave is the host's own work (component walks, timers, routines, destroys).
enum class MatchPhase { Simulation, Animation, Ball, Logic, Frame, Max };

template <>
struct EnumNames<MatchPhase> {
    using T = MatchPhase;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Simulation, "Simulation"}, {T::Animation, "Animation"}, {T::Ball, "Ball"},
        {T::Logic, "Logic"},           {T::Frame, "Frame"},         {T::Max, "Max"}};
};

namespace Match {

// Wall time summed per part of the match's frames, for the benchmark. Off by default: a scope
// then reads no clock.
class MatchPhases {
  public:
    // Switching on starts every sum at zero.
    static void SetEnabled(bool enabled);
    static double Seconds(MatchPhase phase);

    // Adds the time from its making to its end to the phase, while timing is on.
    class Scope {
      public:
        // Inline: a match opens hundreds of thousands of scopes, nearly always with timing off.
        explicit Scope(MatchPhase phase) : phase(phase) {
            if (enabled) start = std::chrono::steady_clock::now();
        }
        ~Scope() {
            if (start != std::chrono::steady_clock::time_point()) Add();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        void Add() const;
        MatchPhase phase;
        std::chrono::steady_clock::time_point start{};  // the epoch when timing was off
    };

  private:
    static inline thread_local constinit bool enabled = false;
    static thread_local std::array<double, static_cast<size_t>(MatchPhase::Max)> seconds;
};

}  // namespace Match
