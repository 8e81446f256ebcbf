/*
 * Covers the small helpers for text tables, number parsing, child lookup, the homing volume and
 * vector maths, mostly at the edges of their input. Text tables are read from XML files that the
 * fixture writes under the resource path the loader looks in. One test instead walks the game's
 * own hint texts and voice clips, so it can fail through a change of data alone.
 */
#include "game/core/helpers/Helper.h"
#include "engine/audio/AudioClip.h"
#include "game/core/helpers/ExtensionMethods.h"
#include "game/core/helpers/Math3D.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class HelperTest : public WorldTest {
public:
    // The file has to be written before the table is asked for by the same name.
    TextTable Table(std::string_view name, std::string_view xml) const {
        ExtraData.Write(Format("resources/Win32-Xenon/text/english/{}.e.xml", name), xml);
        return TextManager::AsDictionary(name);
    }
};

TEST_F(HelperTest, ATextTableHoldsTheNamedTextsUnderItsRoot) {
    // Of two texts with the same name the later wins, and text inside nested tags is joined up:
    // "n", "e" and "w" give "new". Entries without a name, with another tag or deeper down are
    // left out.
    EXPECT_THAT(Table("sound", R"(<t><text name="a">old</text><text name="a">n<b>e</b>w</text><text>nameless</text>
                                  <other name="b">x</other><deep><text name="c">x</text></deep></t>)"),
                ElementsAre(Pair("a", "new")));
    EXPECT_TRUE(TextManager::AsDictionary("missing").empty());

    // One syntax error discards the whole table, including the entry read before it. The single
    // error expected below also shows that a missing file reports none.
    EXPECT_TRUE(Table("broken", R"(<t><text name="a">fine</text><text name="b">)").empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(HelperTest, EveryHintHasAVoiceThatLeavesTimeToReadIt) {
    const TextTable hints = TextManager::AsDictionary("msg_hint");
    // Without this an empty table would pass, as the loop would have nothing to check.
    ASSERT_FALSE(hints.empty());
    for (const auto& [key, text] : hints) {
        EXPECT_TRUE(text.starts_with('*')) << key;
        if (!key.starts_with("hint_")) continue; // a gem's text is silent, and stays up for a set time
        // The clip is named by what follows the first underscore, so "hint_a_b" would look for
        // "a_b".
        const auto voice = Load<AudioClip>("Win32-Xenon/sound/voice/e/" + key.substr(key.find('_') + 1));
        EXPECT_TRUE(voice && voice->Length() > 3) << key;
    }
}

TEST_F(HelperTest, ToIntTakesWholeNumbersOnly) {
    // Failure is reported as -1, which a caller can't tell from a parsed "-1". Spaces around the
    // number are accepted but not inside it, and 2147483648 is one more than an int holds.
    const std::pair<const char*, int> cases[] = {{"42", 42}, {" -7 ", -7}, {"+3", 3},   {"4.5", -1},
                                                 {"", -1},   {"+-3", -1},  {"1 2", -1}, {"2147483648", -1}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Helper::ToInt(text), number) << text;
}

TEST_F(HelperTest, ADirectChildWinsOverADeeperOne) {
    const auto root =
        Spawn(R"({"children": [{"name": "a", "children": [{"name": "b"}, {"name": "c"}]}, {"name": "b"}]})");
    // The deeper "b" comes first in a depth-first walk, so direct children have to be tried before
    // descending.
    EXPECT_EQ(Helper::FindInChildren(*root, "b", true)->Parent(), root);
    EXPECT_TRUE(Helper::FindInChildren(*root, "c", true));
    EXPECT_FALSE(Helper::FindInChildren(*root, "c"));
}

TEST_F(HelperTest, TheHomingVolumeWidensWithDistance) {
    const auto origin = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 180, 0]})");
    // The points are local to an origin that is moved and turned round, so the volume must follow
    // its pose. A sideways 5 is outside at depth 0.5, while 7 is still inside at depth 12. Nothing
    // behind the origin or beyond 13 counts.
    const std::pair<Vector3, bool> cases[] = {{{2, 0, 1}, true},    {{-5, 0, 0.5f}, false},  {{7, -6, 12}, true},
                                              {{0, -7, 12}, false}, {{0, 0, 13.01f}, false}, {{0, 0, -0.1f}, false}};
    for (const auto& [local, inside] : cases) {
        EXPECT_EQ(ExtensionMethods::C_LockOn_Homing.Inside(*origin, origin->TransformPoint(local)), inside)
            << testing::PrintToString(local);
    }
}

TEST_F(HelperTest, DegenerateVectorsGiveFiniteAnswers) {
    EXPECT_THAT(Helper::MakePlanar({0, 5, 0}), IsNear({}));
    EXPECT_THAT(Math3D::ClosestPointOnLine({1, 2, 3}, {1, 2, 3}, {9, 9, 9}), IsNear({1, 2, 3}));
    // The vector is divided by its largest component, 2. Size is taken without the sign, so (-1,
    // 0, 0) keeps its direction.
    EXPECT_THAT(ExtensionMethods::Vector3Maxamize({0.5f, 2, 0}), IsNear({0.25f, 1, 0}));
    EXPECT_THAT(ExtensionMethods::Vector3Maxamize({-1, 0, 0}), IsNear({-1, 0, 0}));
    EXPECT_TRUE(ExtensionMethods::InsideConvexBox(*Spawn("{}"), {}, {}, {}));
}

} // namespace
} // namespace game
