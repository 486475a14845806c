#pragma once

#include "core/services/IUserDataService.h"
#include "engine/mvvm/WidgetComponent.h"
#include "home/chests/LevelRewards.h"

namespace fc {

class LevelDot;

/// The start screen's track of ten levels. It shows the two milestones among them, and pays one that is due.
class LevelProgress : public WidgetComponent {
public:
    explicit LevelProgress(Node& node);

private:
    void Update(float deltaTime) override;

    void SetCurrLevel(int currLevel);
    void ShowMilestone(const Widget& holder, int milestone) const;
    void PayDueMilestone();
    Goods RollAward(LevelAwardType rewardType) const;
    Routine DoShowLevelBoxGet(LevelAwardType rewardType, OwedTicket owed);

    IUserDataService& m_userDataService = Service<IUserDataService>();
    const LevelRewards m_rewards;

    Image& m_levelProgress = Find<Image>("levelProgress");
    Widget& m_reward1Root = Find("reward1Root");
    Widget& m_reward2Root = Find("reward2Root");
    const float m_rewardSpeed = Authored<float>("rewardSpeed");
    const float m_rewardOffset = Authored<float>("rewardOffset");
    std::vector<LevelDot*> m_levelDot;
    int m_currLevel = 0;
};

} // namespace fc
