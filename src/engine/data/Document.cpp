/*
 * Builds a document's tree of nodes while the JSON text is being read. The constructor hands a
 * Builder to the parser, and each value that arrives becomes a node in the document's Nodes,
 * attached to the innermost open list or record. A "define" at the top level is kept apart as
 * Definitions, and a later text such as "$wall" attaches the defined node in place of the text. A
 * syntax error throws out of the constructor.
 */
#include "engine/core/Format.h"
#include "engine/data/Data.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

namespace engine {

/// Turns the parser's events into nodes.
class Document::Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(Document& document) : Target(document) {}

    bool null() override { return AddScalar(Data::Kind::Null, 0); }
    bool boolean(bool value) override { return AddScalar(Data::Kind::Bool, value); }
    // Numbers of each form are held as a double, so integers beyond 2^53 may be rounded.
    bool number_integer(number_integer_t value) override { return AddNumber(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddNumber(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return AddNumber(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Data::Kind::Record); }
    bool start_array(std::size_t) override { return Open(Data::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool string(string_t& value) override {
        // A use of a definition needs a letter after the "$": "$wall" looks up "wall", while "$5"
        // and a lone "$" stay plain text.
        if (value.size() < 2 || value[0] != '$' || !std::isalpha(static_cast<unsigned char>(value[1]))) {
            Add(Data::Kind::Text).Word = value;
            return true;
        }
        const Data* defined = Target.Defined(std::string_view(value).substr(1));
        // A definition that is still open contains this very text, and attaching it would make the
        // tree a loop. Fail must not return here, since the lines below dereference `defined`.
        if (!defined || std::ranges::count(OpenNodes, defined) > 0) {
            Add(Data::Kind::Null).Fail(Format("\"{}\" is not defined above", value));
        }
        CountRepeated(*defined, OpenNodes.size());
        Attach(*defined);
        return true;
    }

    bool key(string_t& value) override {
        NextKey = value;
        if (IsWrittenTwice(NextKey)) OpenNodes.back()->Fail(Format("\"{}\" is written twice", value));
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view text = error.what();
        throw DataError(Format("{}: {}", Target.File, text.substr(text.find(']') + 2)));
    }

private:
    static constexpr std::size_t MaxDepth = 200;
    static constexpr int MostRepeatedValues = 2'000'000;
    static constexpr std::size_t SearchedMembers = 32;

    void ExpectRoomBelow(std::size_t depth) const {
        if (depth >= MaxDepth) OpenNodes.back()->Fail("nested too deeply");
    }

    /// Readers walk through a definition each time that it is used, so the limits apply to the text as if written out.
    void CountRepeated(const Data& value, std::size_t depth) {
        // Uses within a definition are walked again. If "a" is a list of ten numbers and "b" a
        // list of ten "$a", one "$b" adds 1 + 10 * 11 = 111 to the count, which runs on over the
        // whole document.
        ExpectRoomBelow(depth);
        if (++RepeatedValues > MostRepeatedValues) OpenNodes.back()->Fail("the definitions repeat too many values");
        for (const Data& item : value.ListItems) CountRepeated(item, depth + 1);
        for (const Data::Member& member : value.RecordMembers) CountRepeated(member.Value, depth + 1);
    }

    bool AddNumber(double value) { return AddScalar(Data::Kind::Number, value); }

    bool AddScalar(Data::Kind kind, double value) {
        Add(kind).Number = value;
        return true;
    }

    Data& Add(Data::Kind kind) {
        // Nodes has to keep its elements in place as it grows, because Parent, OpenNodes and
        // RootNode point at them.
        Data& node = Target.Nodes.emplace_back();
        node.Type = kind;
        node.Source = &Target;
        node.Parent = OpenNodes.empty() ? nullptr : OpenNodes.back();
        Attach(node);
        return node;
    }

    // Runs before a new node has its value or children, so parents must refer to the node and not
    // copy it. NextKey is used up at once, before keys nested in the node overwrite it. A reused
    // definition keeps the Parent it got where it was written.
    void Attach(const Data& node) {
        if (OpenNodes.empty()) Target.RootNode = &node;
        else if (OpenNodes.back()->IsList()) OpenNodes.back()->ListItems.emplace_back(node);
        else if (OpenNodes.size() == 1 && NextKey == "define") Target.Definitions = &node;
        else OpenNodes.back()->RecordMembers.push_back({NextKey, node});
    }

    bool Open(Data::Kind kind) {
        // Checked before the push: with 200 nodes open, one more list or record fails.
        ExpectRoomBelow(OpenNodes.size());
        OpenNodes.push_back(&Add(kind));
        KeysOfLargeRecords.emplace_back();
        return true;
    }

    bool Close() {
        OpenNodes.pop_back();
        KeysOfLargeRecords.pop_back();
        return true;
    }

    /// A small record is searched; a large one keeps a set of its keys, so that a long record costs no more than
    /// its length.
    bool IsWrittenTwice(Name key) {
        const std::vector<Data::Member>& members = OpenNodes.back()->RecordMembers;
        std::unordered_set<Name>& keys = KeysOfLargeRecords.back();
        // The current key is not yet among the members, since Attach adds it only when its value
        // arrives.
        if (members.size() < SearchedMembers) return OpenNodes.back()->Find(key) != nullptr;
        // Filled once, when the record reaches 32 members; from then on the insert below adds each
        // further key.
        if (keys.empty()) {
            for (const Data::Member& member : members) keys.insert(member.Key);
        }
        return !keys.insert(key).second;
    }

    Document& Target;
    std::vector<Data*> OpenNodes;
    std::vector<std::unordered_set<Name>> KeysOfLargeRecords; ///< one for each open node
    Name NextKey;
    int RepeatedValues = 0;
};

Document::Document(std::string_view json, std::string fileName) : File(std::move(fileName)) {
    Builder builder(*this);
    // The returned bool can be ignored because `parse_error` throws. Being strict makes text after
    // the root value an error.
    nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
}

const Data* Document::Defined(Name name) const { return Definitions ? Definitions->Find(name) : nullptr; }

} // namespace engine
