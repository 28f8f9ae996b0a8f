/*
 * Checks StepRun against a plain loop that adds the step one float addition at a time, since with
 * rounding a division of distance by step can give another count. Counted is the reference for how
 * many steps stay inside a bound, After for the value a number of steps leads to. The first test
 * puts a series of questions to one StepRun, so that anything kept from an earlier question meets
 * a changed bound, step, test or start; the second alternates Count and Take as frames would.
 * Comparisons are exact, with no tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "match/flow/StepRun.h"

namespace {

using Match::StepRun;
using Inside = StepRun::Inside;

// The count as the states' updates would reach it, one step at a time.
int Counted(float from, float step, Inside test, float bound, int cap) {
    // Counts the steps whose result is still inside; the start itself is not tested and the step
    // that leaves is not counted. From 0 by 1 below 3 with a cap of 10, the values 1 and 2 pass
    // and 3 stops it, so the answer is 2. A cap of 0 gives 0.
    int frames = 0;
    for (float value = from; frames < cap; ++frames) {
        value += step;
        // Both tests are written with `>=`, which decides what NaN does: no such comparison with
        // it holds, so Below runs on to the cap and AtLeast stops at 0.
        if (test == Inside::Below ? value >= bound : !(value >= bound)) break;
    }
    return frames;
}

// `from` after `steps` additions of `step`, as the updates add it.
float After(float from, float step, int steps) {
    // Repeated addition, not `from + steps * step`: the two can round differently, and only the
    // former lands on the values a run passes through.
    for (int i = 0; i < steps; ++i) from += step;
    return from;
}

struct Ask {
    float from;
    float step;
    Inside test;
    float bound;
    int cap;
};

struct Case {
    const char* name;
    std::vector<Ask> asks;
};

constexpr float kStep = 0.02f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(StepRunTest, EveryAnswerIsTheStepByStepCount) {
    // Around 1e9 neighbouring floats are 64 apart, so adding 0.02 changes nothing: below 2e9 such
    // a value counts to the cap of 250, while a bound of 1e9 is already met and gives 0.
    const std::vector<Case> cases = {
        {"walks along its run",
         {{0.0f, kStep, Inside::Below, 1.5f, 250},
          {After(0.0f, kStep, 1), kStep, Inside::Below, 1.5f, 250},
          {After(0.0f, kStep, 7), kStep, Inside::Below, 1.5f, 250},
          {After(0.0f, kStep, 74), kStep, Inside::Below, 1.5f, 250},
          {After(0.0f, kStep, 75), kStep, Inside::Below, 1.5f, 250}}},
        {"a value at or past the bound",
         {{0.0f, kStep, Inside::Below, After(0.0f, kStep, 25), 250},
          {After(0.0f, kStep, 25), kStep, Inside::Below, After(0.0f, kStep, 25), 250},
          {0.0f, kStep, Inside::Below, 0.5f, 250},
          {After(0.0f, kStep, 40), kStep, Inside::Below, 0.5f, 250}}},
        {"the bound moves on the same run",
         {{0.0f, kStep, Inside::Below, 1.0f, 250},
          {After(0.0f, kStep, 10), kStep, Inside::Below, 2.0f, 250},
          {After(0.0f, kStep, 12), kStep, Inside::Below, 0.5f, 250},
          {0.0f, kStep, Inside::Below, 3.0f, 250},
          {0.0f, kStep, Inside::Below, 0.3f, 250},
          {After(0.0f, kStep, 20), kStep, Inside::Below, 0.3f, 250},
          {After(0.0f, kStep, 20), kStep, Inside::Below, kNaN, 250}}},
        {"a countdown to another bound",
         {{4.3f, -kStep, Inside::AtLeast, 0.0f, 250},
          {After(4.3f, -kStep, 10), -kStep, Inside::AtLeast, 2.0f, 250},
          {After(4.3f, -kStep, 10), -kStep, Inside::AtLeast, -1.0f, 250},
          {After(4.3f, -kStep, 10), -kStep, Inside::Below, 2.0f, 250}}},
        {"the step changes",
         {{0.0f, kStep, Inside::Below, 1.0f, 250},
          {After(0.0f, kStep, 10), 0.01f, Inside::Below, 1.0f, 250}}},
        {"the test changes",
         {{0.0f, kStep, Inside::Below, 1.0f, 250},
          {After(0.0f, kStep, 10), kStep, Inside::AtLeast, 1.0f, 250}}},
        {"a value off the run",
         {{0.0f, kStep, Inside::Below, 1.0f, 250},
          {0.013f, kStep, Inside::Below, 1.0f, 250},
          {After(0.013f, kStep, 3), kStep, Inside::Below, 1.0f, 250},
          {After(0.0f, kStep, 3), kStep, Inside::Below, 1.0f, 250}}},
        {"the cap shorter than the bound, then run on past it",
         {{0.0f, kStep, Inside::Below, 100.0f, 250},
          {After(0.0f, kStep, 200), kStep, Inside::Below, 100.0f, 250},
          {After(0.0f, kStep, 900), kStep, Inside::Below, 100.0f, 250},
          {After(0.0f, kStep, 900), kStep, Inside::Below, 100.0f, 30}}},
        {"counting down to zero",
         {{4.3f, -kStep, Inside::AtLeast, 0.0f, 250},
          {After(4.3f, -kStep, 60), -kStep, Inside::AtLeast, 0.0f, 250},
          {After(4.3f, -kStep, 214), -kStep, Inside::AtLeast, 0.0f, 250},
          {After(4.3f, -kStep, 215), -kStep, Inside::AtLeast, 0.0f, 250},
          {After(4.3f, -kStep, 230), -kStep, Inside::AtLeast, 0.0f, 250}}},
        {"no steps allowed",
         {{0.0f, kStep, Inside::Below, 1.0f, 0}, {0.0f, kStep, Inside::Below, 1.0f, 250}}},
        {"a step too small to move the value",
         {{1.0e9f, kStep, Inside::Below, 2.0e9f, 250}, {1.0e9f, kStep, Inside::Below, 2.0e9f, 250}}},
        {"a countdown too small to move the value",
         {{1.0e9f, -kStep, Inside::AtLeast, 0.0f, 250}, {1.0e9f, -kStep, Inside::AtLeast, 0.0f, 250}}},
        {"a value that stops moving at the bound", {{1.0e9f, kStep, Inside::Below, 1.0e9f, 250}}},
        {"not a number",
         {{kNaN, kStep, Inside::Below, 1.0f, 250},
          {kNaN, -kStep, Inside::AtLeast, 0.0f, 250},
          {0.0f, kStep, Inside::Below, kNaN, 250},
          {0.0f, kStep, Inside::Below, 1.0f, 250}}},
    };
    for (const Case& c : cases) {
        // One per case and not per ask; a fresh one each time would test nothing but first
        // answers.
        StepRun run;
        for (size_t i = 0; i < c.asks.size(); ++i) {
            const Ask& a = c.asks[i];
            EXPECT_EQ(run.Count(a.from, a.step, a.test, a.bound, a.cap),
                      Counted(a.from, a.step, a.test, a.bound, a.cap))
                << c.name << ", ask " << i;
        }
    }
}

// The planner's walk: a count before each frame, then the frame's steps taken at once (as many as
// the run allows of `steps`) and `single` more one at a time, as the updates would; the value and
// every answer are the step-by-step ones.
TEST(StepRunTest, TakingStepsOffTheRunLeavesTheStepByStepValue) {
    struct Walk {
        const char* name;
        float from, step;
        Inside test;
        float bound;
        int steps, single;
    };
    const std::vector<Walk> walks = {
        {"up to a play time, long frames", 0.0f, kStep, Inside::Below, 1.5f, 40, 0},
        {"up to a play time, a step after each take", 0.0f, kStep, Inside::Below, 1.5f, 7, 1},
        {"a countdown to zero", 4.3f, -kStep, Inside::AtLeast, 0.0f, 33, 2},
        {"more steps than the cap", 0.0f, kStep, Inside::Below, 100.0f, 400, 0},
        {"a value too big to move", 1.0e9f, kStep, Inside::Below, 2.0e9f, 5, 1},
        {"a countdown too big to move", 1.0e9f, -kStep, Inside::AtLeast, 0.0f, 5, 0},
    };
    for (const Walk& w : walks) {
        StepRun run;
        float value = w.from;
        for (int frame = 0; frame < 60; ++frame) {
            const int cap = 250;
            EXPECT_EQ(run.Count(value, w.step, w.test, w.bound, cap),
                      Counted(value, w.step, w.test, w.bound, cap))
                << w.name << ", frame " << frame;
            // Take gets a cap of at least `steps`, so the cap never cuts a take short: with 400
            // steps it is 400, though Count above was asked with 250.
            const int expected = Counted(value, w.step, w.test, w.bound, std::max(cap, w.steps));
            // Worked out first because Take moves `value` itself. In the first walk frame 0 takes
            // 40 steps, frame 1 the 34 or 35 left below 1.5, and later frames none.
            const float after = After(value, w.step, std::min(expected, w.steps));
            EXPECT_EQ(run.Take(value, w.step, w.test, w.bound, std::max(cap, w.steps), w.steps),
                      std::min(expected, w.steps))
                << w.name << ", frame " << frame;
            EXPECT_EQ(value, after) << w.name << ", frame " << frame;
            // These steps are not held back by the bound, so later frames may also ask from values
            // already outside it, where the count is 0.
            value = After(value, w.step, w.single);
        }
    }
}

}  // namespace
