#pragma once

#include "core/messages/RewardMessages.h"
#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "core/widgets/RewardFlight.h"
#include "home/rank/RankEffect.h"

namespace fc {

/// Pays out every `ResAddMessage`, with a flight to the counters of the top bar that it stands on. Soldiers
/// are stored at once, which `GrantedSoldiersStoredMessage` tells; coins and gems are owed at once, and
/// credited when they land.
class ResEffect : public WidgetComponent {
public:
    explicit ResEffect(Node& node);

private:
    /// A currency's place on the bar.
    struct Counter {
        Text& text;
        RewardFlight& flight;
        const ScrambledProperty& saved;
    };

    Counter MakeCounter(std::string_view name, std::string_view text, const ScrambledProperty& saved) const;

    void OnResAddMessage(const ResAddMessage& message);
    Routine OnCoinAnimation(RewardFlight::Launch launch, int value, bool hackCoin);
    Routine OnGemAnimation(RewardFlight::Launch launch, int value);
    Routine CountUp(Counter counter, RewardFlight::Launch launch, std::int64_t gain, OwedTicket owed);

    Routine OnSoldierAnimation(RewardFlight::Launch launch, std::vector<SoldierData> soldiers);
    void StoreSoldier(const SoldierData& soldier);
    Routine OnAddSoldier(std::vector<SoldierData> soldiers);

    IUserDataService& m_userDataService = Service<IUserDataService>();
    ILevelService& m_levelService = Service<ILevelService>();
    UserData& m_userData = m_userDataService.GetUserData();

    const Widget& m_start = Find("start");
    const Vec2 m_explosionRadius = Authored<Vec2>("explosionRadius");
    const float m_moveTime = Authored<float>("moveTime");
    const Counter m_coins = MakeCounter("coinRes", "coinNumText", m_userData.coin);
    const Counter m_gems = MakeCounter("gemRes", "gemNumText", m_userData.gem);
    RankEffect& m_rank = Attach<RankEffect>("rankRes");
    RewardFlight& m_soldiers = Attach<RewardFlight>("soldierRes", Find("soldierNumText"));
};

} // namespace fc
