#pragma once

#include <exception>
#include <string_view>

namespace engine {

/// Logs an exception that play goes on after, as "context: complaint".
void LogFailure(std::string_view context, const std::exception& failure);

/// Whether one of those was malformed data, such as a template that is first read in play.
bool HasMetMalformedData();

} // namespace engine
