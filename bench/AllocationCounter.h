#pragma once
#include <benchmark/benchmark.h>

namespace bench {

// Every allocation of the benchmark program is counted (AllocationCounter.cpp replaces operator
// new), so a benchmark can show that its loop makes none.
long Allocations();
// Records the allocations made since `before` as the counter "allocs"; any fails the benchmark.
void ReportAllocations(benchmark::State& state, long before);

}  // namespace bench
