/*
 * Turns one fact of a product into the text of its widget. The constructor looks the product up
 * once and checks that the fact can be told of it, because Describe and its helpers index and
 * divide without checks of their own. Without an "over" pack, a bonus is measured against the
 * product itself and comes to 0.
 */
#include "shop/offers/ProductLabel.h"

#include "shop/catalogue/InternalPayData.h"

namespace fc {
namespace {

constexpr std::array kGradeKeys{"shop.commons", "shop.elites", "shop.heroes"};

double AmountPerDollar(const InternalPayValue& pack)
{
    return (pack.gold + pack.gem) / static_cast<double>(pack.money);
}

} // namespace

ProductLabel::ProductLabel(Node& node, const Element& element)
    : WidgetComponent(node),
      m_product(m_thirdPartSDKService.GetInternalPayValue(element.Get<InternalPayType>("product"))),
      m_over(element.Get("over", m_product.type))
{
    const auto fact = element.Get<Fact>("shows");
    // Describe takes the level from the first batch, so there has to be one.
    if (fact == Fact::Level && InternalPayData::GetSoldierBatches(m_product.type).empty())
        element.Fail("has no soldiers in its", "product");
    // A bonus is a ratio of what a dollar buys, which a pack for nothing, or of nothing, does not have.
    if (fact == Fact::Bonus && m_product.money <= 0)
        element.Fail("shows a bonus for a product that costs nothing:",
                     NameOf(element.Get<InternalPayType>("product")));
    // The plain pack's rate is the divisor in BonusPercent: no price would make the rate
    // meaningless, and no contents would make it 0.
    if (const InternalPayValue plainPack = m_thirdPartSDKService.GetInternalPayValue(m_over);
        fact == Fact::Bonus && (plainPack.money <= 0 || plainPack.gold + plainPack.gem <= 0))
        element.Fail("shows a bonus over a product that costs or holds nothing:", NameOf(m_over));
    // The label has to sit on a Text widget; on any other, the cast to a reference throws
    // std::bad_cast.
    BindLanguage([this, fact] { dynamic_cast<Text&>(Root()).SetText(Describe(fact)); });
}

std::string ProductLabel::Describe(Fact fact) const
{
    switch (fact) {
    case Fact::Price: return m_product.moneyString;
    case Fact::Coins: return Format("{0:D}", m_product.gold);
    case Fact::Gems: return Format("{0:D}", m_product.gem);
    case Fact::Soldiers: return ListSoldiers();
    case Fact::Level:
        return Localize("shop.level", InternalPayData::GetSoldierBatches(m_product.type)[0].level);
    case Fact::Bonus: return Format("+{0:D}%", BonusPercent());
    }
    return {};
}

std::string ProductLabel::ListSoldiers() const
{
    std::string lines;
    // The grade picks the key by its distance from kCommonGrade, so grades must run from there to
    // two above. The line break goes before each line but the first, leaving none at the end.
    for (const SoldierBatch& batch : InternalPayData::GetSoldierBatches(m_product.type))
        lines += (lines.empty() ? "" : "\n") + Localize(kGradeKeys[batch.grade - kCommonGrade], batch.count);
    return lines;
}

// Rounded down, so that the tag never promises too much.
int ProductLabel::BonusPercent() const
{
    const InternalPayValue plainPack = m_thirdPartSDKService.GetInternalPayValue(m_over);
    // With 340 per dollar against 300, the ratio is 1.133, less 1 is 0.133, and the cast cuts 13.3
    // to 13.
    return static_cast<int>(100 * (AmountPerDollar(m_product) / AmountPerDollar(plainPack) - 1));
}

} // namespace fc
