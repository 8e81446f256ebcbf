#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Writes one line of JSON, placing the commas.
class JsonWriter {
public:
    void Null();
    void Bool(bool value);
    void Int(long long value);

    /// The shortest text that reads back exactly. What is not a number is written as null.
    void Float(float value);
    void Text(std::string_view value);

    void BeginList();
    void EndList();
    void BeginRecord();
    void Key(std::string_view key);
    void EndRecord();

    const std::string& Result() const { return Output; }

private:
    void Append(std::string_view token);

    std::string Output;
};

} // namespace engine
