/*
 * Draws a wheel, sells or gives spins on it and turns the results into bonuses and heroes.
 * OnSpinInit has to run first, since it sets the kind of fight and fills the slots that later
 * spins pick from. A spin goes through Award, which writes the prize to the wheel's record and
 * raises SpinRequest; the level data takes the prize when the observer hands the item back to
 * ValidSpinItem. Until then m_bonuses runs ahead of the level data.
 */
#include "home/wheel/SpinViewModel.h"

#include "battle/units/SoldierUnit.h"
#include "battle_ui/deployment/MessageErrorFull.h"
#include "core/data/SoldierTypeGenerator.h"
#include "core/messages/GameStateMessages.h"
#include "core/services/ILevelService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "core/services/Payment.h"
#include "engine/base/Random.h"
#include "home/wheel/WheelRecord.h"

#include <algorithm>

namespace fc {
namespace {

using enum SpinItemType;

// Repeats are weights: a kind listed twice is twice as likely to take a given slot, and can take
// two slots of one wheel. FillSlots may serve every slot from one pool, so this list and the next
// each need at least kSpinSlotCount entries.
constexpr std::array kBuffPool{ShiQiGaoZhang, TianShenHuYou, YiDongJiaSu,   TianShenZuZhou,  ZhaoMuQi,
                               ZhaoMuQi,      YiDongJiaSu,   GongJiJiaSu,   GongJiJiaSu,     QiBingHuJia,
                               JiNengTiSu,    ShiQiGaoZhang, TianShenHuYou, TianJiangQiBing, TianShenZuZhou};
constexpr std::array kCoinMultipliers{2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5, 10};
constexpr int kRecruitLevel = 1;

constexpr float kBuffSlotChance = 0.9f;
constexpr float kSpinOthersChance = 0.9f;

/// The price of a wheel's first gem spin, and what each spin adds to it.
constexpr int kGemPriceStep = 10;

constexpr float kGuestArrivalSeconds = 0.5f;

std::optional<GameState> FightOf(BattleType wheel)
{
    switch (wheel) {
    case BattleType::PVE: return GameState::PVEBattle;
    case BattleType::PVP: return GameState::PVPBattle;
    case BattleType::Boss: return GameState::BossBattle;
    case BattleType::Trial: return GameState::Trial;
    case BattleType::TrialSpin: return GameState::TurnTrial;
    default: return std::nullopt;
    }
}

} // namespace

SpinViewModel::SpinViewModel(IUserDataService& userDataService, ILevelService& levelService,
                             IThirdPartSDKService& thirdPartSDKService, Random& random,
                             std::vector<SpinItemType> directorSpinType)
    : levelData(levelService.GetLevelData()), userData(userDataService.GetUserData()),
      m_userDataService(userDataService), m_levelService(levelService),
      m_thirdPartSDKService(thirdPartSDKService), m_random(random),
      m_directorSpinType(std::move(directorSpinType))
{
    for (const SpinItemType type : kBuffPool)
        m_spinItem6.push_back({type, type == ZhaoMuQi ? kRecruitLevel : 0});
    for (const int multiplier : kCoinMultipliers)
        m_spinItem4.push_back({JinBi, multiplier});
}

void SpinViewModel::OnSpinInit(BattleType type, bool isResetBuff)
{
    m_spinType = type;
    // Between the stages of a trial comes a new wheel, which keeps what the earlier ones won.
    const std::optional<WheelRecord> kept =
        type == BattleType::TrialSpin ? std::nullopt : DecodeWheel(m_userDataService.GetKeptWheel(type));
    kept ? Restore(*kept) : Draw(isResetBuff);

    // Both lists hold slots, not kinds, so a kind that fills two slots is picked twice as often
    // within its list.
    m_spinItemGold.clear();
    m_spinItemOthers.clear();
    for (const SpinItem& item : m_spinInitData.items)
        (item.IsGoldAndDiamond() || item.type == ZhaoMuQi ? m_spinItemGold : m_spinItemOthers)
            .push_back(item);
    m_spinInitData.oldItems = GetLeaveOverBuff();
    InitSpinRequeset.Raise(m_spinInitData);
}

void SpinViewModel::Draw(bool isResetBuff)
{
    m_guests.clear();
    FillSlots();
    if (isResetBuff)
        ResetBuff();
    spinData.spinConsumeGem = kGemPriceStep;
    // The snapshot follows the reset, so it starts from the base values, or from the carried ones
    // when isResetBuff is false.
    for (const SpinKind& kind : kSpinKinds)
        m_bonuses[static_cast<std::size_t>(kind.type)] = levelData.*kind.bonus;
    // The slots are a draw the player has seen.
    KeepWheel();
}

void SpinViewModel::Restore(const WheelRecord& wheel)
{
    m_spinInitData.items = wheel.items;
    spinData.spinConsumeGem = wheel.price;
    m_bonuses = wheel.bonuses;
    // The recorded totals include prizes that were won but had not landed, so a wheel that is
    // opened again does not lose them.
    for (const SpinKind& kind : kSpinKinds)
        levelData.*kind.bonus = m_bonuses[static_cast<std::size_t>(kind.type)];
    m_guests = wheel.guests;
}

void SpinViewModel::KeepWheel()
{
    m_userDataService.KeepWheel(m_spinType,
                                Encode({m_spinInitData.items, spinData.spinConsumeGem, m_bonuses, m_guests}));
}

void SpinViewModel::FillSlots()
{
    RandomSpinItem(m_spinItem6);
    RandomSpinItem(m_spinItem4);

    auto nextBuff = m_spinItem6.begin();
    auto nextGold = m_spinItem4.begin();
    // Each slot decides for itself: 0.3 takes the next buff, 0.95 the next coin multiplier. A
    // wheel can therefore come out with no coins at all.
    for (int slot = 0; slot < kSpinSlotCount; ++slot)
        PutInSlot(m_random.Value() < kBuffSlotChance ? *nextBuff++ : *nextGold++, slot);

    std::vector<SpinItem> spares(nextBuff, m_spinItem6.end());
    spares.insert(spares.end(), nextGold, m_spinItem4.end());
    PlaceDirectorItem(spares);
}

void SpinViewModel::RandomSpinItem(std::vector<SpinItem>& pool)
{
    for (SpinItem& item : pool)
        item.RandomValue(m_random, userData.level);
    // A Fisher-Yates shuffle from the back: with 15 entries the first pass swaps one of 0 to 14
    // into place 14. It needs Range to leave out its upper end.
    for (int count = static_cast<int>(pool.size()); count > 1; --count)
        std::iter_swap(pool.begin() + m_random.Range(0, count), pool.begin() + count - 1);
}

void SpinViewModel::PlaceDirectorItem(const std::vector<SpinItem>& spares)
{
    // The scripted prize is added only while the free spin is still open and no slot has its kind
    // yet; it then replaces a random slot, whose item is dropped. Without a spare of that kind the
    // wheel stays as drawn.
    const auto scripted = DirectorType();
    if (!HasFreeSpin() || !scripted || FindOnWheel(*scripted))
        return;
    if (const auto spare = std::ranges::find(spares, *scripted, &SpinItem::type); spare != spares.end())
        PutInSlot(*spare, m_random.Range(0, kSpinSlotCount));
}

void SpinViewModel::PutInSlot(const SpinItem& item, int slot)
{
    m_spinInitData.items[slot] = item;
    m_spinInitData.items[slot].index = slot;
}

std::optional<SpinItemType> SpinViewModel::DirectorType() const
{
    const int level = std::max(userData.level.Get(), 1);
    // Level 3 reads entry 2; a level beyond the list has no script, and its free spin is an
    // ordinary draw.
    if (level > std::ssize(m_directorSpinType))
        return std::nullopt;
    return m_directorSpinType[level - 1];
}

const SpinItem* SpinViewModel::FindOnWheel(SpinItemType type) const
{
    const auto found = std::ranges::find(m_spinInitData.items, type, &SpinItem::type);
    return found == m_spinInitData.items.end() ? nullptr : &*found;
}

bool SpinViewModel::HasFreeSpin() const
{
    return m_userDataService.GetFreeSpinLevel() < userData.level;
}

void SpinViewModel::OnSpin()
{
    const int price = spinData.spinConsumeGem;
    if (PayGems(m_userDataService, m_thirdPartSDKService, price)) {
        // Raised before the spin, so that the record Award writes already holds the next price:
        // after a spin for 10 it says 20.
        spinData.spinConsumeGem = price + kGemPriceStep;
        DoRaiseSpin();
        m_thirdPartSDKService.GemSpin(price);
    } else if (m_thirdPartSDKService.HaveInternalPay()) {
        SpinRequest.Raise(nullptr);
    }
}

void SpinViewModel::DoFreeSpin()
{
    if (!HasFreeSpin())
        return;
    // Marked as used before anything is awarded, so opening the wheel again at the same level
    // gives no second free spin.
    m_userDataService.SetFreeSpinLevel(userData.level);

    const auto scripted = DirectorType();
    if (!scripted)
        return DoRaiseSpin();
    if (const SpinItem* item = FindOnWheel(*scripted))
        Award(*item);
}

void SpinViewModel::DoRaiseSpin()
{
    // The common list wins about nine times in ten, whatever the number of slots in it. If one
    // list is empty the other serves, and if both are, nothing is won.
    const bool rare =
        m_spinItemOthers.empty() || (!m_spinItemGold.empty() && m_random.Value() >= kSpinOthersChance);
    const std::vector<SpinItem>& items = rare ? m_spinItemGold : m_spinItemOthers;
    if (!items.empty())
        Award(m_random.Pick(items));
}

void SpinViewModel::Award(SpinItem item)
{
    // The prize is the player's from this moment, in the same write as its price: a recruit for good, the
    // rest on the wheel's record until its fight is over.
    if (item.type == ZhaoMuQi)
        item.owed = m_userDataService.Owe(
            {.soldiers = {MakeSoldierData(SoldierTypeGenerator::RandomHero(m_random), item.value)}});
    else if (item.type == TianJiangQiBing)
        m_guests.push_back(item.guest =
                               MakeSoldierData(SoldierTypeGenerator::RandomHero(m_random), item.value));

    const SpinKind& kind = SpinKind::Of(item.type);
    int& bonus = m_bonuses[static_cast<std::size_t>(item.type)];
    // A hero counts as one, because its value is a level and not an amount. Under a cap of 100, 90
    // plus 15 ends at 100.
    bonus = std::min(bonus + (kind.measure == SpinKind::Measure::Heroes ? 1 : item.value), kind.cap);
    KeepWheel();
    // The pointer leads to this call's own copy, so an observer that needs the item later has to
    // copy it.
    SpinRequest.Raise(&item);
}

void SpinViewModel::ValidSpinItem(const SpinItem& item)
{
    if (item.owed.IsOwed())
        m_userDataService.Save(true);
    const Goods held = item.owed.Take();

    if (item.type == ZhaoMuQi)
        std::ranges::for_each(held.soldiers, [this](const SoldierDataPtr& hero) { RecruitHero(hero); });
    else if (item.type == TianJiangQiBing && item.guest)
        AddGuestHero(item.guest);
    else
        Raise(item.type, item.value);
}

void SpinViewModel::AddGuestHero(const SoldierDataPtr& hero)
{
    Raise(TianJiangQiBing, 1);
    // A board that is full now takes the guest when it is set up again.
    hero->slot = m_levelService.GetEmptySlot();
    if (hero->slot < 0)
        return MessageErrorFull::instance->NewTips();
    m_levelService.AddSoldierInLevel(hero, true, kGuestArrivalSeconds, true);
    ChouBingRequest.Raise(hero);
}

void SpinViewModel::RecallGuests()
{
    // A ghost on the field means that the guests are still standing there, and adding them again
    // would double them. The counts are not raised below, since Restore has already set them.
    if (std::ranges::any_of(m_levelService.GetMySoldierUnits(), &SoldierUnit::ghost))
        return;
    for (const SoldierDataPtr& guest : m_guests) {
        guest->slot = m_levelService.GetEmptySlot();
        if (guest->slot < 0)
            return MessageErrorFull::instance->NewTips();
        m_levelService.AddSoldierInLevel(guest, true, 0, true);
    }
}

void SpinViewModel::RecruitHero(const SoldierDataPtr& hero)
{
    Raise(ZhaoMuQi, 1);
    hero->slot = m_levelService.GetEmptySlot();
    m_levelService.AddSoldierInLevel(hero, false, 0, true);
    ChouBingRequest.Raise(hero);
}

void SpinViewModel::Raise(SpinItemType type, int amount)
{
    const SpinKind& kind = SpinKind::Of(type);
    Property<int>& bonus = levelData.*kind.bonus;
    // The same sum and cap as in Award, so the level data agrees with m_bonuses once the prizes in
    // the air have landed.
    bonus = std::min(bonus + amount, kind.cap);
}

void SpinViewModel::ResetBuff()
{
    for (const SpinKind& kind : kSpinKinds)
        levelData.*kind.bonus = kind.Base();
}

std::vector<SpinItemType> SpinViewModel::GetLeaveOverBuff() const
{
    std::vector<SpinItemType> carried;
    for (const SpinKind& kind : kSpinKinds) {
        if (kind.measure != SpinKind::Measure::Heroes && levelData.*kind.bonus > kind.Base())
            carried.push_back(kind.type);
    }
    return carried;
}

void SpinViewModel::OnStartWar()
{
    if (const auto fight = FightOf(m_spinType))
        MessageHub::Publish(GotoGameStateMessage{{this}, *fight});
}

void SpinViewModel::AbandonTrial()
{
    // Both have to go: a record left behind would bring the old bonuses back through Restore the
    // next time a trial opens.
    ResetBuff();
    m_userDataService.KeepWheel(BattleType::Trial, {});
}

} // namespace fc
