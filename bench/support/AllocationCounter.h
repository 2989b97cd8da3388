#pragma once
// Counts heap allocations of the whole program: benchmarks that link this
// replace the global operator new with a counting one, and read the count
// before and after the work they measure.
namespace bench_support {

long long AllocationCount();

}  // namespace bench_support
