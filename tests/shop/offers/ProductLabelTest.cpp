/*
 * Builds a ProductLabel from a template and checks the bonus it writes for one pack over another,
 * and the error raised when the two can't be compared. The fixture's constructor registers the
 * platform service and the behaviour, so both are there before a test builds its template. The
 * rows come from the real catalogue, so a change to its table can change the expected text.
 */
#include "shop/offers/ProductLabel.h"
#include "engine/base/Error.h"
#include "engine/ui/Text.h"
#include "shop/catalogue/ProductCatalogue.h"
#include "support/CanvasTest.h"
#include "support/FakePlatform.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Sells what the game's catalogue sells.
class CataloguePlatform : public FakePlatform {
public:
    // The base gives an empty row for each type, which would leave the label nothing to compare.
    InternalPayValue GetInternalPayValue(InternalPayType type) const override
    {
        return catalogue.GetInternalPayValue(type);
    }

    ProductCatalogue catalogue;
};

class ProductLabelTest : public CanvasTest {
protected:
    ProductLabelTest()
    {
        engine.services.Register<IThirdPartSDKService>(std::make_unique<CataloguePlatform>());
        engine.views.RegisterBehaviour<ProductLabel>("ProductLabel");
    }

    static std::string Label(std::string_view product, std::string_view over)
    {
        return fmt::format(R"(<Text><ProductLabel product="{}" shows="Bonus" over="{}"/></Text>)", product,
                           over);
    }
};

TEST_F(ProductLabelTest, ABonusNeedsTwoPacksThatCostSomethingAndHoldSomething)
{
    EXPECT_EQ(dynamic_cast<Text&>(Build(Label("gold2", "gold1"))).GetText(), "+8%");

    // A pack bought with gems costs no money, and the empty row holds nothing.
    const std::pair<std::string_view, std::string_view> refused[] = {
        {"gembuygold1", "gold1"},
        {"gold2", "gembuygold1"},
        {"gold2", "None"},
    };
    for (const auto& [product, over] : refused) {
        const std::string path = Template(Label(product, over));
        // The message must name the pack at fault, on whichever side it stands: "gembuygold1" in
        // the first two cases and "None" in the third.
        const std::string_view named = product == "gold2" ? over : product;
        EXPECT_THAT([&] { engine.views.Instantiate(path, layer); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(fmt::format("\"{}\"", named)))));
    }
}

} // namespace
} // namespace fc
