#pragma once

#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "core/widgets/RewardFlight.h"

namespace fc {

/// The start screen's counter of double-coin cards: takes in those granted, spends one when asked to, and
/// tells the battle whether one is active.
class DoubleCoin : public WidgetComponent {
public:
    explicit DoubleCoin(Node& node);

private:
    void Update(float deltaTime) override;
    void OnOpen() const;
    void OnUseDoubleCoinMessage(Vec3 start);
    Routine OnCoinCardAnimation(Vec3 start, int count);

    IUserDataService& m_userDataService = Service<IUserDataService>();
    ILevelService& m_levelService = Service<ILevelService>();
    Text& m_countText = Find<Text>("countText");
    Text& m_validTimeText = Find<Text>("validTimeText");
    Widget& m_validTimeRoot = Find("validTimeRoot");
    RewardFlight& m_flight = GetNode().Add<RewardFlight>(m_countText);

    /// The battles that one card lasts.
    const int m_validLevel = Authored<int>("validLevel");
};

} // namespace fc
