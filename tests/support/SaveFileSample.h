#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Appends the basic types of MS-NRBF to a stream.
struct NrbfWriter {
    std::string Bytes;

    NrbfWriter& Raw(std::initializer_list<int> bytes) {
        for (const int byte : bytes) Bytes += static_cast<char>(byte);
        return *this;
    }
    NrbfWriter& Int(std::int32_t value) { return Raw({value, value >> 8, value >> 16, value >> 24}); }
    NrbfWriter& Text(std::string_view text) {
        int length = static_cast<int>(text.size());
        for (; length >= 0x80; length >>= 7) Raw({length | 0x80});
        Raw({length}).Bytes += text;
        return *this;
    }

    NrbfWriter& Header() { return Raw({0}).Int(1).Int(-1).Int(1).Int(0); }
    NrbfWriter& Reference(int id) { return Raw({9}).Int(id); }

    /// A class record up to its members' types: 4 for a class of the platform, 5 for one of the game.
    NrbfWriter& Class(int record, int id, std::string_view name, std::initializer_list<std::string_view> members) {
        Raw({record}).Int(id).Text(name).Int(static_cast<int>(members.size()));
        for (const std::string_view member : members) Text(member);
        return *this;
    }
};

/// A save file, with the parts that tests spoil left open.
struct SaveFileSample {
    std::string RootClass = "GameData+SaveData";
    std::string ListClass = "System.Collections.Generic.List`1[[System.Int32, mscorlib]]";
    std::string SetClass = "HashSet`1[[String]]"; ///< as short as the platform may write it
    int Lives = 2;
    std::vector<int> Gems{0, 3, 8, 0};
    std::optional<int> GemArrayLength; ///< as declared, when that is a lie
    int GemCount = 3;
    int GemArrayId = 6; ///< as the list refers to it
    std::vector<std::string> Flags{"hqz_vk", "hqz_vk_clear"};
    int Medals = 1;

    std::string Bytes() const {
        const std::string &list = ListClass, &set = SetClass, comparer = "Comparer`1[[String]]";
        NrbfWriter out;
        out.Header().Raw({12}).Int(2).Text("Game");
        out.Class(5, 1, RootClass, {"varko"}).Raw({4}).Text("GameData+StoryData").Int(2).Int(2);

        // A value record is written in place, and what it refers to comes afterwards.
        out.Class(5, -3, "GameData+StoryData", {"Lives", "ObtainedGems", "Flags", "StoryGoldMedals"});
        out.Raw({0, 3, 3, 0, 8}).Text(list).Text(set).Raw({8}).Int(2);
        out.Int(Lives).Reference(4).Reference(5).Int(Medals);

        out.Class(4, 4, list, {"_items", "_size", "_version"}).Raw({7, 0, 0, 8, 8, 8});
        out.Reference(GemArrayId).Int(GemCount).Int(1);
        out.Class(4, 5, set, {"Version", "Comparer", "Capacity", "Elements"}).Raw({0, 3, 0, 6, 8}).Text(comparer);
        out.Raw({8}).Int(1).Reference(7).Int(3).Reference(8);

        out.Raw({15}).Int(6).Int(GemArrayLength.value_or(static_cast<int>(Gems.size()))).Raw({8});
        for (const int gem : Gems) out.Int(gem);
        out.Class(4, 7, comparer, {});
        out.Raw({17}).Int(8).Int(static_cast<int>(Flags.size()));
        for (int id = 9; const std::string& flag : Flags) out.Raw({6}).Int(id++).Text(flag);
        return out.Raw({11}).Bytes;
    }
};

} // namespace game
