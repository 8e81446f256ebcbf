#pragma once

#include <stdexcept>

namespace engine {

/// A fault met in play, such as a stale reference. The engine logs it at the nearest hook and goes on.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Malformed data or arguments. The text names the file and the place in it.
struct DataError : Error {
    using Error::Error;
};

[[noreturn]] void ThrowNone();
[[noreturn]] void ThrowOutOfRange(long long index, std::size_t count);

} // namespace engine
