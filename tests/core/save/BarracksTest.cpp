/*
 * Exercises the barracks part of a save: the list of cards, automatic merging, and board groups
 * known by slot. Cards enter through AddCard() with kCardSlot, groups with a slot number. Merging
 * depends on the paid period, which BuyMergePeriod() opens and the calendar closes. Comparisons
 * are between shared records, so a test can tell one soldier from an equal one.
 */
#include "support/SaveTest.h"

namespace fc {
namespace {

using enum SoldierType;
using testing::ElementsAre;

class BarracksTest : public SaveTest {
protected:
    SoldierDataPtr AddCard(SoldierType type, int level)
    {
        return save->AddMySoldierData(type, level, kCardSlot);
    }
    void BuyMergePeriod() { save->SetAutoMergeEndTime(kStartTime + 600); }
    SoldierDatas& Cards() { return Record().soldiersCard.list; }
};

TEST_F(BarracksTest, CardsOfOneTypeMergeInPairsUpToLevelNine)
{
    // In {2, 1, 1} the two ones make a 2, which then merges with the first 2 into a 3. Nines stay
    // as they are, so {9, 8, 9, 8, 9} ends with four.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases{
        {{1, 1, 1}, {1, 2}}, {{2, 1, 1}, {3}}, {{8, 8, 8, 8}, {9, 9}}, {{9, 8, 9, 8, 9}, {9, 9, 9, 9}}};
    BuyMergePeriod();
    for (const auto& [before, after] : cases) {
        // The list is filled directly because AddMySoldierData() would already merge cards as they
        // arrive.
        Cards().clear();
        for (const int level : before)
            Cards().push_back(MakeSoldierData(DunBing, level));
        save->AutoMergedAllCard();
        std::vector<int> levels;
        for (const SoldierDataPtr& card : Cards())
            levels.push_back(card->level);
        EXPECT_EQ(levels, after);
    }
}

TEST_F(BarracksTest, AnAddedCardMergesIntoTheEarlierOneOnlyDuringThePaidPeriod)
{
    const SoldierDataPtr first = AddCard(DunBing, 2);
    const SoldierDataPtr archer = AddCard(GongBing, 2);
    BuyMergePeriod();
    AddCard(DunBing, 2);
    EXPECT_THAT(Cards(), ElementsAre(first, archer));
    EXPECT_EQ(first->level, 3);

    // The end second no longer belongs to the period, so the second level 3 card stays separate.
    engine.clock.SetCalendar(kStartTime + 600);
    AddCard(DunBing, 3);
    EXPECT_EQ(Record().soldiersCardCount.Get(), 3);
}

TEST_F(BarracksTest, HeroesTakeNoRoomAndHaveAListOfTheirOwn)
{
    const SoldierDataPtr low = AddCard(DunBing, 1);
    const SoldierDataPtr hero = AddCard(JingYingSheShou, 1);
    const SoldierDataPtr sword = AddCard(JianShi, 5);
    const SoldierDataPtr elite = AddCard(QiBing, 1);
    const SoldierDataPtr archer = AddCard(GongBing, 5);
    EXPECT_THAT(save->GetMysoldiersCardDatas(EnterBattlePocketMenuType::Soldier),
                ElementsAre(elite, archer, sword, low));
    EXPECT_THAT(save->GetMysoldiersCardDatas(EnterBattlePocketMenuType::Hero), ElementsAre(hero));

    // Five cards are in, one of them a hero, so only four count against the limit until NuBing
    // arrives.
    save->SetBarracksUpperLimit(5);
    EXPECT_FALSE(save->IsSoldierBarracksUpperLimit());
    AddCard(NuBing, 1);
    EXPECT_TRUE(save->IsSoldierBarracksUpperLimit());

    EXPECT_EQ(save->PopSoldierCard(kEliteGrade), elite);
    EXPECT_EQ(save->PopSoldierCard(kEliteGrade), nullptr);
}

TEST_F(BarracksTest, RecordsAreToldApartByIdentity)
{
    const SoldierDataPtr group = save->AddMySoldierData(NuChe, 3, 30);
    // With no partner in the save, the group must not be matched with itself.
    EXPECT_FALSE(save->IsCanUpgrade(group));
    EXPECT_FALSE(save->IsSameTypeSoldier(group));

    const SoldierDataPtr twin = MakeSoldierData(NuChe, 3, 30);
    EXPECT_FALSE(save->IsPhantomSoldier(twin));
    // The twin equals the group in type, level and slot but isn't in the save, so its removal must
    // leave slot 30 taken.
    save->RemoveMySoldierData(twin, true);
    EXPECT_FALSE(save->IsSlotEmpty(30));

    save->AddMySoldierDataInCard(twin, true);
    EXPECT_TRUE(save->IsCanUpgrade(group));
    save->UpdateSlot(group, 31);
    EXPECT_TRUE(save->IsSlotEmpty(30));
}

} // namespace
} // namespace fc
