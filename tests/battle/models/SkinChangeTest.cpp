/*
 * Checks how a skin component picks one child of a node to show and remembers its index.
 */
#include "battle/models/SkinChange.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using SkinChangeTest = EngineTest;

TEST_F(SkinChangeTest, ShowsOneVariantUnlessItsIndexIsAlreadyStored)
{
    Node& heads = engine.scene.Root().AddChild();
    for (const bool active : {false, true, true})
        heads.AddChild().SetActive(active);
    const auto shown = [&] {
        std::string flags;
        for (const Node* variant : heads.Children())
            flags += variant->IsActive() ? 'x' : '-';
        return flags;
    };
    heads.SetActive(false);
    auto& skin = engine.scene.Root().Add<SkinChange>();
    skin.head.root = &heads;

    RunFrames();
    EXPECT_EQ(skin.head.index, 2);
    EXPECT_EQ(skin.horse.index, SkinChange::kNoVariant);

    // Index 2 is already stored, so the call changes nothing and both active variants stay
    // visible. Index 7 has no child, which hides them all but is still stored. The horse has no
    // root, yet its index is kept.
    skin.SetHeadIndex(2);
    EXPECT_EQ(shown(), "-xx");
    skin.SetHeadIndex(0);
    EXPECT_EQ(shown(), "x--");
    skin.SetHeadIndex(7);
    EXPECT_EQ(shown(), "---");
    EXPECT_EQ(skin.head.index, 7);

    skin.SetHorseIndex(1);
    EXPECT_EQ(skin.horse.index, 1);
}

} // namespace
} // namespace fc
