/*
 * Loads the sprites found among the assets, then checks that a wrong name or bad data gives an
 * error that names the sprite.
 */
#include "engine/base/Error.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using SpriteLibraryTest = EngineTest;

TEST_F(SpriteLibraryTest, EverySpriteOfTheGameLoads)
{
    for (const std::string& file : engine.assets.List("UIsprite", ".svg")) {
        // "UIsprite/flags/PT.svg" becomes "flags/PT", the form that Get and Has take.
        const std::string name =
            std::filesystem::path(file).lexically_relative("UIsprite").replace_extension();
        EXPECT_GT(engine.sprites.Get(name).size.x, 0) << name;
    }
    EXPECT_TRUE(engine.sprites.Has("flags/PT"));
    EXPECT_FALSE(engine.sprites.Has("flags/../icons/coin"));
}

TEST_F(SpriteLibraryTest, NamesAMissingOrMalformedSprite)
{
    // Slices of 30 and 30 need 60 units of a picture that has 40, and the PNG below is empty.
    dataDir.Write("UIsprite/bad.svg", R"(<svg width="40" height="40" data-slice="30 0 30 0"/>)");
    dataDir.Write("sprites/bad.png", "");
    engine.assets.AddRoot(dataDir.Path());
    for (const char* name : {"icons/coim", "bad"})
        EXPECT_THAT([&] { engine.sprites.Get(name); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(name)));
}

} // namespace
} // namespace fc
