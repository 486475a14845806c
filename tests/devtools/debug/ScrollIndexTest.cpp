/*
 * Gives a cell its index, first without a listener and then with one.
 */
#include "devtools/debug/ScrollIndex.h"

#include "support/EngineTest.h"

namespace fc {
namespace {

using ScrollIndexTest = EngineTest;

TEST_F(ScrollIndexTest, ACellKeepsItsIndexBeforeItTellsIt)
{
    auto& cell = engine.scene.Root().Add<ScrollIndex>();
    cell.ScrollCellIndex(4);
    EXPECT_EQ(cell.index, 4);

    std::vector<int> told;
    // Mixes both values: 77 means the field was already 7, a stale 4 would give 74.
    cell.IndexAction = [&](int idx) { told.push_back(idx * 10 + cell.index); };
    cell.ScrollCellIndex(7);
    EXPECT_THAT(told, testing::ElementsAre(77));
}

} // namespace
} // namespace fc
