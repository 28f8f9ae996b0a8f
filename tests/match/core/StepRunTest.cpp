#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "match/flow/StepRun.h"

namespace {

using Match::StepRun;
using Inside = StepRun::Inside;

// The count as the states' updates would reach it, one step at a time.
int Counted(float from, float step, Inside test, float bound, int cap) {
    int frames = 0;
    for (float value = from; frames < cap; ++frames) {
        value += step;
        if (test == Inside::Below ? value >= bound : !(value >= bound)) break;
    }
    return frames;
}

// `from` after `steps` additions of `step`, as the updates add it.
float After(float from, float step, int steps) {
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
        StepRun run;
        for (size_t i = 0; i < c.asks.size(); ++i) {
            const Ask& a = c.asks[i];
            EXPECT_EQ(run.Count(a.from, a.step, a.test, a.bound, a.cap),
                      Counted(a.from, a.step, a.test, a.bound, a.cap))
                << c.name << ", ask " << i;
        }
    }
}

}  // namespace
