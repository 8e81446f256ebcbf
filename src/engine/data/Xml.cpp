/*
 * Parses XML with pugixml and copies the tree into elements that own their strings, so the
 * parser's document can go when `Parse` returns. The lookups hand out views and pointers into that
 * tree, valid only while it stays unchanged.
 */
#include "engine/data/Xml.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int MaxDepth = 100;

XmlElement Convert(pugi::xml_node node, const TextAsset& source, int depth) {
    // Limits the recursion; the root has depth 0, so depth 100 still passes.
    if (depth > MaxDepth) throw DataError(Format("{}: nested too deeply", source.Path));
    XmlElement element{.Tag = node.name()};
    for (const auto attribute : node.attributes()) element.Attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
        // Text gathers in document order: "<a>x<b>y</b>z</a>" gives "y" for b and "xyz" for a.
        if (child.type() != pugi::node_element) element.Text += child.value();
        else element.Text += element.Children.emplace_back(Convert(child, source, depth + 1)).Text;
    }
    return element;
}

} // namespace

XmlElement XmlElement::Parse(const TextAsset& source) {
    pugi::xml_document document;
    const auto result = document.load_buffer(source.Text.data(), source.Text.size());
    if (!result) {
        const auto before = std::string_view(source.Text).substr(0, result.offset);
        throw DataError(
            Format("{}: line {}: {}", source.Path, std::ranges::count(before, '\n') + 1, result.description()));
    }
    return Convert(document.document_element(), source, 0);
}

std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes) {
        if (key == name) return value;
    }
    return std::nullopt;
}

const XmlElement* XmlElement::Child(std::string_view name) const {
    const auto found = std::ranges::find(Children, name, &XmlElement::Tag);
    return found != Children.end() ? &*found : nullptr;
}

std::vector<const XmlElement*> XmlElement::FindAll(std::string_view name) const {
    std::vector<const XmlElement*> found;
    // Adding the element before its children gives document order.
    if (Tag == name) found.push_back(this);
    for (const XmlElement& child : Children) std::ranges::copy(child.FindAll(name), std::back_inserter(found));
    return found;
}

} // namespace engine
