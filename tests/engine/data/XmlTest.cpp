/*
 * Parses short documents and checks the elements found, their text and the message of a failure.
 */
#include "engine/data/Xml.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

TEST(XmlTest, ReadsAttributesAndInnerTextInOrder) {
    const auto root =
        XmlElement::Parse({"table", R"(<all><text name="a">1 &lt;<b>2</b></text><more><text/></more></all>)"});
    const auto texts = root.FindAll("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Attribute("name"), "a");
    // An element's text includes that of its children, with entities decoded: "1 <" and then the 2
    // from inside b.
    EXPECT_EQ(texts[0]->Text, "1 <2");
    EXPECT_FALSE(texts[1]->Attribute("name"));
}

TEST(XmlTest, AMalformedDocumentIsNamed) {
    const auto parse = [] { XmlElement::Parse({"table", "<all>\n<text></all>"}); };
    // The wrong closing tag is on the second line, which the message has to give.
    EXPECT_THAT(parse, testing::ThrowsMessage<DataError>(testing::ContainsRegex("table.*2")));
}

} // namespace
} // namespace engine
