/*
 * Fills a property block with growing numbers of values, reads them back and clears it, watching
 * the memory that follows it.
 */
#include "engine/render/PropertyBlock.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

TEST(PropertyBlockTest, AnyNumberOfValuesComeBackAndClearingTouchesNothingBeyondTheBlock) {
    // What lies after a block in its owner, as a renderer's other members do.
    struct Owner {
        PropertyBlock Block;
        std::array<int, 32> After{};
    } owner;
    // Any stray write past the block, such as zeros from clearing, would replace a 7 and show in
    // the last check.
    owner.After.fill(7);
    for (const int count : {3, 8, 9, 20}) {
        // The second round fills a block that has been cleared before.
        for (int round = 0; round < 2; ++round) {
            for (int index = 0; index < count; ++index) owner.Block.SetFloat(Format("_Value{}", index), float(index));
            ASSERT_EQ(owner.Block.Entries().size(), std::size_t(count));
            for (int index = 0; index < count; ++index) EXPECT_EQ(owner.Block.GetFloat(Format("_Value{}", index)), index);
            owner.Block.Clear();
            EXPECT_TRUE(owner.Block.Entries().empty());
            EXPECT_EQ(owner.Block.GetFloat("_Value0"), 0);
        }
    }
    EXPECT_THAT(owner.After, testing::Each(7));
}

} // namespace
} // namespace engine
