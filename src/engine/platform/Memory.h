#pragma once

namespace engine {

/// How many times this thread has called `new`. A build with sanitizers does not count.
long long AllocationCount();

/// The most memory that the process has held, in mebibytes.
double PeakMemory();

/// What is allocated and not yet freed, by the libraries too, in mebibytes.
double HeapInUse();

} // namespace engine
