/*
 * Loads an XML text asset by name and turns the entries directly under its root into a map from
 * name to text, without caching the result.
 */
#include "game/core/helpers/TextManager.h"

#include "engine/data/Xml.h"
#include "game/Engine.h"

namespace game::TextManager {

TextTable AsDictionary(std::string_view fileName) {
    const auto source = Load<TextAsset>(Format("Win32-Xenon/text/english/{}.e", fileName));
    if (!source) return {};

    TextTable table;
    try {
        const XmlElement root = XmlElement::Parse(*source);
        for (const XmlElement& element : root.Children) {
            const auto key = element.Attribute("name");
            // Elements with another tag or no name are skipped, and the last of several entries
            // with the same name wins.
            if (element.Tag == "text" && key) table.insert_or_assign(std::string(*key), element.Text);
        }
    } catch (const DataError& failure) {
        LogError("A text table could not be read. {}", failure.what());
    }
    return table;
}

} // namespace game::TextManager
