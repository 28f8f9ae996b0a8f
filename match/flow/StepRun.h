#pragma once

#include <vector>

namespace Match {

// Counts how many fixed steps a value can take, added to in float one step at a time as the
// states' updates add it, and stay inside a bound. The long-step planner asks this every frame
// while the value walks along the same run, so the run of values is kept: a value met on it
// again is answered by a search, and the run is counted afresh only from a value off it or for
// another step (another bound keeps the values and searches where they leave it).
class StepRun {
  public:
    // Below: not at or above the bound (a NaN is below); AtLeast: at or above it.
    enum class Inside { Below, AtLeast };

    // The number of steps i = 1, 2, ... (at most `cap`) for which from + step + ... + step
    // (i sums, each rounded as the updates round it) and every value before it is inside.
    int Count(float from, float step, Inside test, float bound, int cap);
    // Takes the first of those steps, at most `steps` of them, as the updates would take them one
    // at a time: `value` becomes the value after the last one taken. Mostly read off the run the
    // planner's count just made.
    int Take(float& value, float step, Inside test, float bound, int cap, int steps);

  private:
    bool Holds(float value) const { return test_ == Inside::Below ? !(value >= bound_) : value >= bound_; }
    void Restart(float from, float step, Inside test, float bound);
    // Extends the run until it leaves the bound or holds `last`+1 values.
    void Extend(int last);
    // Keeps the run's values for another test or bound; false when it cannot.
    bool Rebound(Inside test, float bound);

    float step_ = 0.0f;
    float bound_ = 0.0f;
    Inside test_ = Inside::Below;
    // values_[0] the run's start, values_[i] after i steps; strictly monotone.
    std::vector<float> values_;
    // The first index i >= 1 whose value is outside, or -1 while the run has not left the bound.
    int out_ = -1;
    // The index of the value the last count started from.
    int at_ = 0;
    // The run stopped moving (a step too small for the value): it is not searched.
    bool stalled_ = false;
};

}  // namespace Match
