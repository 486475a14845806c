/*
 * Checks the table of products, the soldier cards that a pack delivers and the hero of the limited
 * offer. The catalogue is asked directly, while the cards and the hero are also given the save and
 * the engine's clock. The last test moves the start day in the save and leaves the clock alone.
 */
#include "shop/catalogue/InternalPayData.h"
#include "shop/catalogue/ProductCatalogue.h"
#include "support/SaveTest.h"

namespace fc {
namespace {

using CatalogueTest = SaveTest;
using Type = InternalPayType;

TEST_F(CatalogueTest, EveryProductIsFoundByItsTypeAndByItsWholeIdentifier)
{
    const ProductCatalogue catalogue;
    for (int number = 1; number <= static_cast<int>(Type::barracksUnlockCofig); ++number) {
        const auto type = static_cast<Type>(number);
        // Goes from type to identifier and back: if two products shared an identifier, one of them
        // would come back as the other's type.
        EXPECT_EQ(catalogue.GetInternalPayValue(catalogue.GetInternalPayValue(type).id).type, type);
    }
    EXPECT_EQ(catalogue.GetInternalPayValue("com.tavroque.fennowcrag.gold.5").moneyString, "$19.99");
    EXPECT_EQ(catalogue.GetInternalPayValue(Type::gembuygold1).moneyString, "$0");
    EXPECT_EQ(catalogue.GetInternalPayValue("gold.5").type, Type::None);
    EXPECT_EQ(catalogue.GetInternalPayValue(Type::None).moneyString, "");
}

TEST_F(CatalogueTest, APackDeliversSeparateCardsOfItsGradesInOrder)
{
    EXPECT_FALSE(InternalPayData::GetInternalPaySoliderList(Type::vip, *save, engine.clock));

    const SoldierDatas pack =
        InternalPayData::GetInternalPaySoliderList(Type::troops1, *save, engine.clock).value();
    std::vector<int> grades;
    for (const SoldierDataPtr& card : pack) {
        grades.push_back(GradeOf(card->type));
        EXPECT_EQ(std::pair(card->level, card->slot), std::pair(4, kCardSlot));
        // Cards are compared by pointer. If one card were listed twice, a change to it would show
        // in both places.
        EXPECT_EQ(std::ranges::count(pack, card), 1);
    }
    EXPECT_THAT(grades, testing::ElementsAre(1, 1, 1, 1, 2, 2, 2, 2));
}

TEST_F(CatalogueTest, TheLimitedOfferChangesHeroEveryDayFromTheFirstStart)
{
    using enum SoldierType;
    // The days since the start, cut to whole ones, pick from a cycle of five: 4.99 is still day 4,
    // and 5 begins again. A start that lies ahead, as with -3, gives the first hero.
    const std::vector<std::pair<double, SoldierType>> cases{{-3, JingYingHuoFaShi},
                                                            {0.99, JingYingHuoFaShi},
                                                            {1, JingYingSheShou},
                                                            {4.99, JingYingQiBing},
                                                            {5, JingYingHuoFaShi}};
    for (const auto& [days, hero] : cases) {
        Record().xianGouStartDay = engine.clock.LocalTicks() - static_cast<Ticks>(days * kTicksPerDay);
        EXPECT_EQ(InternalPayData::GetXianGouSoldier(*save, engine.clock).type, hero) << days;
    }
}

} // namespace
} // namespace fc
