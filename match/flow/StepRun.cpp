#include "match/flow/StepRun.h"

#include <algorithm>

namespace Match {

void StepRun::Restart(float from, float step, Inside test, float bound) {
    step_ = step;
    bound_ = bound;
    test_ = test;
    values_.clear();
    values_.push_back(from);
    out_ = -1;
    stalled_ = false;
}

namespace {

// Writes the values after values[size - 1] up to values[last], each the one before plus step, until
// one is outside (its index goes to out) or stops moving (stalled); returns the new size. The
// direction and the test are fixed for the loop, which the planner runs over a few hundred steps
// every pitch.
template <bool kUp, bool kBelow>
size_t ExtendRun(float* values, size_t size, size_t last, float step, float bound, int& out, bool& stalled) {
    float prev = values[size - 1];
    while (size <= last) {
        const float next = prev + step;
        values[size++] = next;
        if (!(kUp ? next > prev : next < prev)) {
            stalled = true;
            if (kBelow ? next >= bound : !(next >= bound)) out = static_cast<int>(size) - 1;
            break;
        }
        if (kBelow ? next >= bound : !(next >= bound)) {
            out = static_cast<int>(size) - 1;
            break;
        }
        prev = next;
    }
    return size;
}

}  // namespace

void StepRun::Extend(int last) {
    if (out_ >= 0 || stalled_ || static_cast<int>(values_.size()) > last) return;
    const bool below = test_ == Inside::Below;
    const auto run = step_ > 0.0f ? (below ? ExtendRun<true, true> : ExtendRun<true, false>)
                                  : (below ? ExtendRun<false, true> : ExtendRun<false, false>);
    const size_t size = values_.size();
    values_.resize(static_cast<size_t>(last) + 1);
    values_.resize(run(values_.data(), size, static_cast<size_t>(last), step_, bound_, out_, stalled_));
}

bool StepRun::Rebound(Inside test, float bound) {
    // Only a run that walks towards the bound leaves it once and for good, so its end is found by
    // halving; the others are counted afresh.
    if ((step_ > 0.0f) != (test == Inside::Below)) return false;
    test_ = test;
    bound_ = bound;
    const auto end = std::partition_point(values_.begin() + 1, values_.end(),
                                          [this](float value) { return Holds(value); });
    out_ = end == values_.end() ? -1 : static_cast<int>(end - values_.begin());
    return true;
}

int StepRun::Count(float from, float step, Inside test, float bound, int cap) {
    if (cap <= 0) return 0;
    int at = -1;
    if (!stalled_ && !values_.empty() && step == step_ && from == from) {
        // The run is strictly monotone: a value on it is found by halving, unless it is the one
        // the last count or take left off at or the one after it (one value only equals it).
        const size_t hint = static_cast<size_t>(at_);
        if (hint < values_.size() && values_[hint] == from) {
            at = at_;
        } else if (hint + 1 < values_.size() && values_[hint + 1] == from) {
            at = at_ + 1;
        } else {
            const auto found = step_ > 0.0f ? std::lower_bound(values_.begin(), values_.end(), from)
                                            : std::lower_bound(values_.begin(), values_.end(), from,
                                                               [](float a, float b) { return a > b; });
            if (found != values_.end() && *found == from) at = static_cast<int>(found - values_.begin());
        }
        // The values do not hang on the bound: another bound keeps them and finds where they leave it.
        if (at >= 0 && (test != test_ || !(bound == bound_)) && !Rebound(test, bound)) at = -1;
        // Past the run's end, or so far along it that the run is started again to stay short.
        if ((out_ >= 0 && at >= out_) || at > 4 * cap) at = -1;
    }
    if (at < 0) {
        // Room for the longest run kept, so walking along it allocates nothing.
        if (values_.capacity() < static_cast<size_t>(5 * cap + 2))
            values_.reserve(static_cast<size_t>(5 * cap + 2));
        Restart(from, step, test, bound);
        at = 0;
    }
    Extend(at + cap);
    if (stalled_) {
        // Count as the updates would, without the run.
        int frames = 0;
        for (float value = from; frames < cap; ++frames)
            if (!Holds(value += step)) break;
        values_.clear();
        return frames;
    }
    at_ = at;
    const int end = out_ >= 0 ? out_ : static_cast<int>(values_.size());
    return std::min(end - at - 1, cap);
}

int StepRun::Take(float& value, float step, Inside test, float bound, int cap, int steps) {
    const int taken = std::min(Count(value, step, test, bound, cap), steps);
    if (taken <= 0) return 0;
    // values_[at_ + i] is value plus i steps, each sum as an update adds it; without a run (a value
    // that stalls) they are added here.
    if (values_.empty()) {
        for (int i = 0; i < taken; ++i) value += step;
    } else {
        at_ += taken;
        value = values_[static_cast<size_t>(at_)];
    }
    return taken;
}

}  // namespace Match
