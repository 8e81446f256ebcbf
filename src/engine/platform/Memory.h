#pragma once

namespace engine {

/// How many times this thread has called `new`.
long long AllocationCount();

/// The most memory that the process has held, in mebibytes.
double PeakMemory();

} // namespace engine
