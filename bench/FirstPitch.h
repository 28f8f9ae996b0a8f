#pragma once
#include <benchmark/benchmark.h>

namespace Match {
class HeadlessMatch;
}

// Starts `match` on the built-in content (seed 1, the first two clubs) and plays it to the pitcher's
// set of its first pitch, what the frame benchmarks draw; false, the benchmark skipped with the
// reason, when the match does not build. Frames are drawn from then on (the match builds its
// players' figures only so); the caller turns them off when it is done.
bool StartAtFirstPitch(benchmark::State& state, Match::HeadlessMatch& match);
