/*
 * Builds JSON in a string, token by token, and tells from the last character written whether a
 * comma is due. Callers must pair each begin with its end and follow each Key with one value.
 */
#include "engine/data/JsonWriter.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

void JsonWriter::Append(std::string_view token) {
    // A finished text ends in a quote, so a '[' inside it is not mistaken for an open list.
    if (!Output.empty() && Output.back() != '[' && Output.back() != '{' && Output.back() != ':') Output += ',';
    Output += token;
}

void JsonWriter::Null() { Append("null"); }
void JsonWriter::Bool(bool value) { Append(value ? "true" : "false"); }
void JsonWriter::Int(long long value) { Append(fmt::format_int(value).c_str()); }
void JsonWriter::Float(float value) { Append(std::isfinite(value) ? fmt::format("{}", value) : "null"); }
void JsonWriter::BeginList() { Append("["); }
void JsonWriter::EndList() { Output += ']'; }
void JsonWriter::BeginRecord() { Append("{"); }
void JsonWriter::EndRecord() { Output += '}'; }

void JsonWriter::Key(std::string_view key) {
    Text(key);
    Output += ':';
}

void JsonWriter::Text(std::string_view value) {
    Append("\"");
    for (const char letter : value) {
        if (letter == '"' || letter == '\\') Output += '\\';
        if (static_cast<unsigned char>(letter) < ' ') Output += fmt::format("\\u{:04x}", int{letter});
        else Output += letter;
    }
    Output += '"';
}

} // namespace engine
