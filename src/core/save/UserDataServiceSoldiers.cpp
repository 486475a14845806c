/*
 * Keeps the player's soldiers in two lists of the record: those on the board, each with a slot,
 * and the cards. The taken slots and the counts by grade are derived from these lists, and
 * `UpdateSoldierDic` rebuilds them from scratch, so an edit that skips it leaves them behind until
 * its next run. A new card goes through automatic merging before its counts are taken.
 */
#include "core/save/UserDataService.h"

#include "core/data/SoldierTypeGenerator.h"
#include "core/save/SoldierLists.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <tuple>

namespace fc {
namespace {

/// The shop's packs hold only these four of the common types.
constexpr std::array kPackCommons{SoldierType::GongBing, SoldierType::QiangBing, SoldierType::XiaoFaShi,
                                  SoldierType::DunBing};
constexpr std::array kPackElites{SoldierType::QiBing, SoldierType::TouShiChe, SoldierType::NuChe};

int CardGrade(const SoldierDataPtr& card)
{
    return GradeOf(card->type);
}

int CountOfGrade(const SoldierDatas& cards, int grade)
{
    return static_cast<int>(std::ranges::count(cards, grade, CardGrade));
}

// Matches the pointer, not the contents: a twin of the same type and level stays, and a soldier
// not in the list changes nothing.
void RemoveRecord(SoldierDatas& list, const SoldierDataPtr& data)
{
    if (const auto found = std::ranges::find(list, data); found != list.end())
        list.erase(found);
}

/// Takes out the cards that can still rise: a list for each type, in the order of first appearance.
std::vector<SoldierDatas> TakeMergeableByType(SoldierDatas& cards)
{
    std::vector<SoldierDatas> groups;
    // The exchange empties `cards` first, so top-level cards can be put back into it while the old
    // list is walked. Cards X, Y, X below the top level give the groups {X, X} and {Y}. A group is
    // created with its first card, so `front` always has one to read.
    for (const SoldierDataPtr& card : std::exchange(cards, {})) {
        const auto group =
            std::ranges::find(groups, card->type, [](const auto& g) { return g.front()->type; });
        if (card->level >= kMaxSoldierLevel)
            cards.push_back(card);
        else if (group == groups.end())
            groups.push_back({card});
        else
            group->push_back(card);
    }
    return groups;
}

} // namespace

// Only the board takes slots; cards all carry `kCardSlot` and are left out of the set.
void UserDataService::UpdateSoldierDic()
{
    const SoldierDatas& board = m_userData.soldiers.list;
    const SoldierDatas& cards = m_userData.soldiersCard.list;
    m_takenSlots.clear();
    for (const SoldierDataPtr& group : board)
        m_takenSlots.insert(group->slot);

    m_userData.soldierGroupCount = static_cast<int>(board.size());
    m_userData.soldiersCardCount = static_cast<int>(cards.size());
    m_userData.soldiersCardCountLevel1 = CountOfGrade(cards, kCommonGrade);
    m_userData.soldiersCardCountLevel2 = CountOfGrade(cards, kEliteGrade);
    m_userData.soldiersCardCountLevel3 = CountOfGrade(cards, kHeroGrade);
}

void UserDataService::UpdateSoldierDicAndSave()
{
    UpdateSoldierDic();
    Save(false);
}

// True when this very record is on the board; a soldier held as a card gives false.
bool UserDataService::IsPhantomSoldier(const SoldierDataPtr& data) const
{
    return std::ranges::count(m_userData.soldiers.list, data) > 0;
}

// A negative slot sends the soldier to the cards. That call is told not to save, because the
// refresh and the save follow here for both paths.
void UserDataService::AddMySoldierData(SoldierDataPtr data)
{
    if (data->slot < 0)
        AddMySoldierDataInCard(std::move(data), false);
    else
        m_userData.soldiers.list.push_back(std::move(data));
    UpdateSoldierDicAndSave();
}

SoldierDataPtr UserDataService::AddMySoldierData(SoldierType type, int level, int slot)
{
    SoldierDataPtr data = MakeSoldierData(type, level, slot);
    AddMySoldierData(data);
    return data;
}

// Without `isNeedSave` the slot still reads as taken in `IsSlotEmpty` until `UpdateSoldierDic`
// runs, so a caller removing several can refresh once at the end.
void UserDataService::RemoveMySoldierData(SoldierDataPtr data, bool isNeedSave)
{
    RemoveRecord(m_userData.soldiers.list, data);
    if (isNeedSave)
        UpdateSoldierDicAndSave();
}

// Neither refreshes the slots and counts nor asks for a save; `UpdateSoldierDicAndSave` does both.
void UserDataService::ClearMySoldierData()
{
    m_userData.soldiers.list.clear();
}

void UserDataService::UpdateSlot(const SoldierDataPtr& data, int slot)
{
    data->slot = slot;
    UpdateSoldierDic();
}

bool UserDataService::IsSlotEmpty(int slot) const
{
    return !m_takenSlots.contains(slot);
}

// A partner may be a card or on the board. The soldier itself is skipped by pointer, so it is not
// its own partner.
bool UserDataService::IsCanUpgrade(const SoldierDataPtr& soldierData) const
{
    const auto isPartner = [&](const SoldierDataPtr& other) {
        return other != soldierData && other->type == soldierData->type && other->level == soldierData->level;
    };
    return std::ranges::any_of(m_userData.soldiersCard.list, isPartner) ||
           std::ranges::any_of(m_userData.soldiers.list, isPartner);
}

bool UserDataService::IsSameTypeSoldier(const SoldierDataPtr& soldierData) const
{
    return std::ranges::any_of(m_userData.soldiers.list, [&](const SoldierDataPtr& other) {
        return other != soldierData && other->type == soldierData->type;
    });
}

// `level` is a grade here, not a soldier's level; an unknown grade gives `DunBing`.
SoldierType UserDataService::GetRandomSoldierType(int level)
{
    switch (level) {
    case kCommonGrade: return m_engine.random.Pick(kPackCommons);
    case kEliteGrade: return m_engine.random.Pick(kPackElites);
    case kHeroGrade: return SoldierTypeGenerator::RandomHero(m_engine.random);
    default: return SoldierType::DunBing;
    }
}

// Filters and sorts a copy of the list, so the stored order stays, though the records are the same
// ones. Quality decides first, then level, then type, highest first: quality 3 at level 1 comes
// before quality 2 at level 5. Equal cards keep their stored order.
SoldierDatas UserDataService::GetMysoldiersCardDatas(EnterBattlePocketMenuType menuType) const
{
    SoldierDatas cards = m_userData.soldiersCard.list;
    Log::Debug("获取数据完毕————————————————————————————{}", cards.size());
    std::erase_if(cards, [&](const SoldierDataPtr& card) {
        using enum EnterBattlePocketMenuType;
        return menuType != (IsHero(card->type) ? Hero : Soldier);
    });
    std::ranges::stable_sort(cards, std::greater{}, [&](const SoldierDataPtr& card) {
        return std::tuple(ports.soldierQuality(card->type), card->level, card->type);
    });
    return cards;
}

// The index counts in the stored order, not in the sorted one of `GetMysoldiersCardDatas`, and
// merging can shift it. Out of range gives null.
SoldierDataPtr UserDataService::GetMysoldiersCardData(int index) const
{
    const SoldierDatas& cards = m_userData.soldiersCard.list;
    return index >= 0 && index < std::ssize(cards) ? cards[static_cast<std::size_t>(index)] : nullptr;
}

void UserDataService::AddMySoldierDataInCard(SoldierDataPtr data, bool isSave)
{
    data->slot = kCardSlot;
    m_userData.soldiersCard.list.push_back(std::move(data));
    AutoMergedAllCard();
    if (isSave)
        UpdateSoldierDicAndSave();
}

// `slot` has no effect, as adding to the cards overwrites it with `kCardSlot`.
SoldierDataPtr UserDataService::AddMySoldierDataInCard(SoldierType type, int level, int slot)
{
    SoldierDataPtr data = MakeSoldierData(type, level, slot);
    AddMySoldierDataInCard(data, true);
    return data;
}

void UserDataService::RemoveMySoldierDataInCard(SoldierDataPtr data, bool isSave)
{
    RemoveRecord(m_userData.soldiersCard.list, data);
    if (isSave)
        UpdateSoldierDicAndSave();
}

// Takes the first stored card of the grade given as `level`, or returns null. The counts are not
// refreshed and no save is asked for, which is left to the caller.
SoldierDataPtr UserDataService::PopSoldierCard(int level)
{
    SoldierDatas& cards = m_userData.soldiersCard.list;
    const auto found = std::ranges::find(cards, level, CardGrade);
    if (found == cards.end())
        return nullptr;
    SoldierDataPtr card = *found;
    cards.erase(found);
    return card;
}

// Works only before `autoMergeEndTime`. The list is rebuilt with top-level cards first and then
// type by type, so its order can change even when nothing merges. If X, Y, X leaves its two X as
// one, three cards become two, and the drop in number is what triggers the tip. Saving is left to
// the caller.
void UserDataService::AutoMergedAllCard()
{
    if (GetCurrTimestamp() >= m_userData.autoMergeEndTime)
        return;

    SoldierDatas& cards = m_userData.soldiersCard.list;
    const std::size_t countBefore = cards.size();
    for (SoldierDatas& group : TakeMergeableByType(cards)) {
        DetectMerge(group);
        cards.insert(cards.end(), group.begin(), group.end());
    }
    if (cards.size() < countBefore) {
        Log::Debug("***提示合成成功！***");
        GetSoldierTips::Announce("barracks.SynthesisSuccessful");
    }
}

// Heroes take no room in the barracks, so they are left out.
int UserDataService::GetSoldierCardNum() const
{
    const SoldierDatas& cards = m_userData.soldiersCard.list;
    return static_cast<int>(cards.size()) - CountOfGrade(cards, kHeroGrade);
}

bool UserDataService::IsSoldierBarracksUpperLimit() const
{
    return GetSoldierSlotNum() <= 0;
}

// With a limit of 20 and 15 cards, 3 of them heroes, 12 count and 8 places remain. The result goes
// below zero when the cards exceed the limit, hence the `<= 0` in `IsSoldierBarracksUpperLimit`.
int UserDataService::GetSoldierSlotNum() const
{
    return m_userData.barracksUpperLimit - GetSoldierCardNum();
}

} // namespace fc
