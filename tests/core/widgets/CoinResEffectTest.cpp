/*
 * Loads a flip book whose frame list is blank or left out and expects an error that names both the
 * template's path and the attribute.
 */
#include "core/widgets/SharedWidgets.h"
#include "engine/base/Error.h"
#include "support/CanvasTest.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class CoinResEffectTest : public CanvasTest {
protected:
    CoinResEffectTest() { RegisterSharedWidgets(engine.views); }

    static std::string FlipBook(std::string_view frames)
    {
        // The frames text goes in as a whole attribute, so an empty string leaves SpriteArray out
        // altogether.
        return fmt::format(R"(<Image sprite="coinSpin/frame0"><CoinResEffect animSpeed="10" {}/></Image>)",
                           frames);
    }
};

TEST_F(CoinResEffectTest, AFlipBookWithoutFramesIsRefusedWhenItLoads)
{
    // A list holding only a space counts as no frames, just like a missing one.
    for (const std::string_view frames : {R"(SpriteArray=" ")", ""}) {
        const std::string path = Template(FlipBook(frames));
        EXPECT_THAT([&] { engine.views.Instantiate(path, layer); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr("\"SpriteArray\""))));
    }
}

} // namespace
} // namespace fc
