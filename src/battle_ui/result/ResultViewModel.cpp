/*
 * Pays out a fight's reward once, whichever button asks for it. The window sets coin, gem and
 * battleOverType first; a button's method then goes through Collect, which raises the request and
 * publishes the reward. The ways of collecting share m_collected, so a second button finds it set
 * and stops. The video and the shop follow only after Collect has succeeded.
 */
#include "battle_ui/result/ResultViewModel.h"

#include "battle/units/Amounts.h"
#include "core/analytics/ThirdPartSDK.h"
#include "core/messages/PlatformMessages.h"
#include "core/messages/RewardMessages.h"
#include "core/messages/ViewMessages.h"

namespace fc {
namespace {

constexpr int kFlyingIcons = 20;
constexpr int kFlyingIconsThreefold = 30;

} // namespace

ResultViewModel::ResultViewModel(bool won, ServiceContainer& services)
    : m_won(won), m_userDataService(services.Resolve<IUserDataService>()),
      m_levelService(services.Resolve<ILevelService>()),
      m_gameDataService(services.Resolve<IGameDataService>())
{
}

void ResultViewModel::OnNextLevel()
{
    Collect(NextLevelRequest, false);
}

void ResultViewModel::OnGuangGao()
{
    const bool vip = m_userDataService.GetVIP();
    // Collect runs first in either case. A VIP has the threefold sum by then and needs no video.
    if (!Collect(GuangGaoRequest, vip) || vip)
        return;

    const ADType type = m_won ? ADType::BattleWin : ADType::BattleLose;
    // One share is paid already, so the video is worth two more: 100 coins make 100 now and 200
    // for the video.
    MessageHub::Publish(
        ShowRewardAD{{this}, type, MultiplyAmount(coin, 2), MultiplyAmount(gem, 2), Placement()});
}

int ResultViewModel::BaseReward() const
{
    const LevelProp& economy = m_gameDataService.GetLevelProp();
    // A level with doubleCoin counts twice, so a winCoin of 50 gives 100.
    return MultiplyAmount(m_won ? economy.winCoin : economy.loseCoin,
                          m_levelService.GetLevelData().doubleCoin ? 2 : 1);
}

int ResultViewModel::RankScore() const
{
    if (battleOverType != BattleType::PVP)
        return 0;
    const LevelProp& economy = m_gameDataService.GetLevelProp();
    return m_won ? economy.winRankScore : economy.loseRankScore;
}

bool ResultViewModel::Collect(const InteractionRequest<>& request, bool threefold)
{
    // Set before the request is raised, so that a call arriving while the observers run is refused
    // too.
    if (std::exchange(m_collected, true))
        return false;

    request.Raise();

    const int factor = threefold ? 3 : 1;
    const int icons = threefold ? kFlyingIconsThreefold : kFlyingIcons;
    // Coins and gems are multiplied but the rank score is not: it is the same for one share or
    // three.
    MessageHub::Publish(ResAddMessage{{this},
                                      MultiplyAmount(coin, factor),
                                      MultiplyAmount(gem, factor),
                                      icons,
                                      kDefaultStartPos,
                                      RankScore()});
    return true;
}

const char* ResultViewModel::Placement() const
{
    // Battle types other than PVP share the PVE placements.
    if (battleOverType == BattleType::PVP)
        return m_won ? ThirdPartSDK::adScenePVPShengLi : ThirdPartSDK::adScenePVPShiBai;
    return m_won ? ThirdPartSDK::adScenePVEShengLi : ThirdPartSDK::adScenePVEShiBai;
}

LoseViewModel::LoseViewModel(ServiceContainer& services)
    : ResultViewModel(false, services), m_thirdPartSDKService(services.Resolve<IThirdPartSDKService>())
{
}

void LoseViewModel::OnGoShopping()
{
    if (!Collect(GoShoppingRequest, false))
        return;
    MessageHub::Publish(ShowShopWindowMessage{{this}, ShowShopWindowMessage::kSoldiers});
    m_thirdPartSDKService.BuriedPointEvent(ThirdPartSDK::gemUnlockBarracksEvent);
}

} // namespace fc
