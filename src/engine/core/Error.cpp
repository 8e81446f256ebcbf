/*
 * Throws the errors for bad references and indices, so that callers need only a call that never
 * returns.
 */
#include "engine/core/Error.h"

#include "engine/core/Format.h"

namespace engine {

void ThrowNone() { throw Error("used a reference that is unset, or whose target has been destroyed"); }

void ThrowOutOfRange(long long index, std::size_t count) {
    throw Error(Format("index {} is outside a list of {}", index, count));
}

} // namespace engine
