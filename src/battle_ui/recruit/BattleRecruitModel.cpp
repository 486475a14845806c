/*
 * Carries out purchases for the recruiting window. OnGoldClick checks whether a tier can be bought
 * and starts a routine that draws and delivers the soldier, waits for the save, and then raises
 * the events the window listens to. ConsumeDiamond does the same job for lucky boxes, but returns
 * the soldier directly and raises no event. Both paths hand over the soldier through Deliver,
 * while prices and odds come from kRecruitTiers or the version data.
 */
#include "battle_ui/recruit/BattleRecruitModel.h"

#include "core/data/GetVersionData.h"
#include "core/data/SoldierTypeGenerator.h"
#include "core/messages/BoardMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"
#include "core/services/IGameDataService.h"
#include "core/services/ILevelService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "engine/Engine.h"

namespace fc {
namespace {

constexpr float kAnnounceSeconds = 0.3f;
constexpr float kArrivalSeconds = 0.5f;

} // namespace

BattleRecruitModel::BattleRecruitModel(Engine& engine)
    : userData(engine.services.Resolve<IUserDataService>().GetUserData()),
      m_userDataService(engine.services.Resolve<IUserDataService>()),
      m_levelService(engine.services.Resolve<ILevelService>()),
      m_gameDataService(engine.services.Resolve<IGameDataService>()),
      m_thirdPartSDKService(engine.services.Resolve<IThirdPartSDKService>()), m_random(engine.random),
      m_scope(engine.scheduler)
{
}

int BattleRecruitModel::GetPrice(int tier) const
{
    // A tier without a fixed price takes one that depends on the running purchase count.
    return kRecruitTiers[tier].price.value_or(
        GetVersionData::GetChouBingCoin(m_thirdPartSDKService.GetDataVersionType(), userData.chouBingCount));
}

bool BattleRecruitModel::IsUnlocked(int tier) const
{
    return userData.level >= kRecruitTiers[tier].unlockLevel;
}

void BattleRecruitModel::RefreshChoubingCion(int tier) const
{
    // Writes to the shared level properties, so the last tier refreshed sets the price that others
    // read.
    m_gameDataService.GetLevelProp().chouBingCoin = GetPrice(tier);
}

void BattleRecruitModel::OnGoldClick(int tier)
{
    // Ends silently, with no event, whereas a lack of coins is reported as a null soldier.
    if (!IsUnlocked(tier) || m_userDataService.HoldsSpending())
        return;
    if (userData.coin.Get() < GetPrice(tier))
        return GoldRequest.Raise(nullptr);
    if (!m_levelService.IsNeedSoldierBarracksUpperLimitTips(1, true))
        m_scope.Run(DoChoubingClick(tier));
}

Routine BattleRecruitModel::DoChoubingClick(int tier)
{
    m_thirdPartSDKService.BuriedPointEvent(kRecruitTiers[tier].event);
    // The draw, the delivery and the payment all happen before the wait, so the save that follows
    // can cover them together.
    const SoldierDataPtr soldier = GetSoldier(tier);
    co_await m_userDataService.Saved();
    OpenNewInterface.Raise(*soldier);
    // The soldier is captured by value and shared, which keeps it alive for the 0.3 seconds. The
    // merge step follows at 0.5 seconds, after this announcement.
    m_scope.After(kAnnounceSeconds, [this, soldier] { GoldRequest.Raise(soldier); });

    co_await Seconds(kArrivalSeconds);
    OnAutoMerge();
}

SoldierDataPtr BattleRecruitModel::GetSoldier(int tier)
{
    // Read before the count goes up, because the count can change the price and the buyer pays the
    // one shown.
    const int price = GetPrice(tier);
    // Only a purchase that finds an empty slot counts; one made with a full board leaves the count
    // as it is.
    if (m_levelService.GetEmptySlot() >= 0)
        userData.chouBingCount = userData.chouBingCount + 1;

    const SoldierType type = RandomSoldier(tier) ? SoldierTypeGenerator::RandomSoldier(m_random)
                                                 : SoldierTypeGenerator::RandomElite(m_random);
    const SoldierDataPtr soldier = Deliver(type, kRecruitTiers[tier].groupLevel);
    MessageHub::Publish(ModifierUserResMSG{{this}, price, 0, true});
    return soldier;
}

bool BattleRecruitModel::RandomSoldier(int tier)
{
    // The call also credits the tier's luck, so it has to run exactly once for each purchase.
    m_userDataService.SetLuckCount(m_userDataService.GetLuckyCount() + kRecruitTiers[tier].luck);
    // The upper bound is exclusive: with 7 tenths, draws 0 to 6 are common and 7 to 9 are elite.
    return m_random.Range(0, 10) < kRecruitTiers[tier].commonTenths;
}

// Null means that nothing was taken or delivered, either because spending is on hold or because
// the gems fall short.
SoldierDataPtr BattleRecruitModel::ConsumeDiamond(bool free)
{
    if (m_userDataService.HoldsSpending())
        return nullptr;
    if (free) {
        m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::LuckyBoxSuccessNumber);
        // Takes off one box's worth and keeps the surplus. The luck is not checked here, so the
        // caller must pass `free` only when the meter is full.
        m_userDataService.SetLuckCount(m_userDataService.GetLuckyCount() - kLuckPerBox);
        return RandomCreateHeroOrElite();
    }
    if (userData.gem.Get() < kLuckyBoxGems) {
        MessageHub::Publish(ShowResourceWarningDialogMessage{{this}, true, false});
        return nullptr;
    }
    m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::LuckyBoxConsumeDiamondNumber);
    const SoldierDataPtr soldier = RandomCreateHeroOrElite();
    MessageHub::Publish(ModifierUserResMSG{{this}, 0, kLuckyBoxGems, true});
    return soldier;
}

// Four times in nine a hero of level 1 to 3; otherwise an elite, one level higher.
SoldierDataPtr BattleRecruitModel::RandomCreateHeroOrElite()
{
    // Draws 5 to 8 of the nine values 0 to 8 give a hero.
    const bool hero = m_random.Range(0, 9) > 4;
    const SoldierType type =
        hero ? SoldierTypeGenerator::RandomHero(m_random) : SoldierTypeGenerator::RandomElite(m_random);
    return Deliver(type, hero ? m_random.Range(1, 4) : m_random.Range(2, 5));
}

SoldierDataPtr BattleRecruitModel::Deliver(SoldierType type, int level)
{
    // The slot is looked up before the soldier is added, so it still names the place the soldier
    // is about to take.
    const SoldierDataPtr soldier = MakeSoldierData(type, level, m_levelService.GetEmptySlot());
    m_levelService.AddSoldierInLevel(soldier, false, kArrivalSeconds, false);
    return soldier;
}

void BattleRecruitModel::OnAutoMerge() const
{
    MessageHub::Publish(AutoMergePanelAdvertising{{this}});
}

} // namespace fc
