/*
 * Logs failures that play survives, and remembers for the rest of the run whether one was
 * malformed data.
 */
#include "engine/core/Failure.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool MetMalformedData = false;

} // namespace

void LogFailure(std::string_view context, const std::exception& failure) {
    // Types derived from `DataError` count too.
    if (dynamic_cast<const DataError*>(&failure)) MetMalformedData = true;
    LogError("{}: {}", context, failure.what());
}

bool HasMetMalformedData() { return MetMalformedData; }

} // namespace engine
