#pragma once

#include "engine/core/Error.h"
#include "engine/core/Name.h"

#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Document;

/// One value of a JSON document, read-only. It knows where it stands, so every complaint names file and place.
/// Asking for the wrong kind of value throws a `DataError`.
class Data {
public:
    struct Member {
        Name Key;
        const Data& Value;
    };

    bool IsNull() const { return Type == Kind::Null; }
    bool IsBool() const { return Type == Kind::Bool; }
    bool IsNumber() const { return Type == Kind::Number; }
    bool IsText() const { return Type == Kind::Text; }
    bool IsList() const { return Type == Kind::List; }
    bool IsRecord() const { return Type == Kind::Record; }

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const { return AsName().Text(); }
    Name AsName() const;

    /// The items of a list: `for (const Data& item : data.Items())`.
    std::span<const std::reference_wrapper<const Data>> Items() const;
    int Count() const { return static_cast<int>(Items().size()); }
    const Data& operator[](int index) const;

    /// The members of a record, in the order written.
    std::span<const Member> Members() const;

    /// Null when the record lacks the key.
    const Data* Find(Name key) const;
    const Data& Require(Name key) const;

    /// Rejects a record that has any other key, to catch misspellings.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Such as "data/scenes/Intro.json: objects[3].components[0].Size".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view complaint) const;

    /// The value as compact JSON. Equal values give equal texts.
    std::string ToJson() const;

private:
    friend class Document;
    enum class Kind { Null, Bool, Number, Text, List, Record };

    void Expect(Kind kind) const;
    std::string Path() const;

    Kind Type = Kind::Null;
    double Number = 0;
    Name Word;
    std::vector<std::reference_wrapper<const Data>> ListItems;
    std::vector<Member> RecordMembers;
    const Data* Parent = nullptr;
    const Document* Source = nullptr;
};

/// A parsed JSON file; comments are allowed. A top-level "define" record names values, and the text "$name"
/// anywhere after it stands for that value.
class Document {
public:
    /// Throws a `DataError` that names `fileName` and the line.
    Document(std::string_view json, std::string fileName);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Data& Root() const { return *RootNode; }
    const std::string& FileName() const { return File; }

    /// A value of the "define" record; null when there is none of that name.
    const Data* Defined(Name name) const;

private:
    class Builder;

    std::string File;
    std::deque<Data> Nodes;
    const Data* RootNode = nullptr;
    const Data* Definitions = nullptr;
};

} // namespace engine
