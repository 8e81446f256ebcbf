/*
 * Reads the stored argument back as one kind of value; each reader checks the kind through
 * `Expect` before it touches the field.
 */
#include "engine/scene/Argument.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Argument::Expect(bool fits) {
    if (!fits) throw Error("the message's argument is missing or of the wrong type");
}

double Argument::AsNumber() const {
    Expect(Type == Kind::Number);
    return Number;
}

int Argument::AsInt() const {
    // NaN fails this comparison and throws too. Fractions are cut toward zero: 2.9 gives 2.
    Expect(std::abs(AsNumber()) <= std::numeric_limits<int>::max());
    return static_cast<int>(Number);
}

std::string_view Argument::AsText() const {
    Expect(Type == Kind::Text);
    return Text;
}

const void* Argument::AsRecord(const std::type_info& type) const {
    // The kind is tested first because `RecordType` is null for every other kind.
    Expect(Type == Kind::Record && *RecordType == type);
    return Record;
}

} // namespace engine
