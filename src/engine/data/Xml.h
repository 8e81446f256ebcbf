#pragma once

#include "engine/data/Resources.h"

namespace engine {

/// An element of an XML document, with all that it contains.
struct XmlElement {
    /// The root element. Throws a `DataError` that names the resource and the line.
    static XmlElement Parse(const TextAsset& source);

    /// Nothing when the element lacks it.
    std::optional<std::string_view> Attribute(std::string_view name) const;

    /// The first child of that name; null when there is none.
    const XmlElement* Child(std::string_view name) const;

    /// This element and all below it that have that name, in document order.
    std::vector<const XmlElement*> FindAll(std::string_view name) const;

    std::string Tag;
    std::string Text; ///< all the text inside, that of children included
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlElement> Children;
};

} // namespace engine
