#pragma once

#include "core/services/IThirdPartSDKService.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// Makes the text that it is on tell one fact of a product, so that no template repeats the catalogue:
///
///     <ProductLabel product="gold2" shows="Bonus" over="gold1"/>
class ProductLabel : public WidgetComponent {
public:
    /// `Soldiers` has a line for each grade; `Bonus` is how much more a dollar buys than in the pack `over`.
    enum class Fact { Price, Coins, Gems, Soldiers, Level, Bonus };

    ProductLabel(Node& node, const Element& element);

private:
    std::string Describe(Fact fact) const;
    std::string ListSoldiers() const;
    int BonusPercent() const;

    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    const InternalPayValue m_product;
    const InternalPayType m_over;
};

} // namespace fc
