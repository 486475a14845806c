#pragma once

#include "core/services/IUserDataService.h"
#include "engine/mvvm/Window.h"
#include "engine/time/Clock.h"

namespace fc {

/// Shows the coins and gems that have gathered since they were last collected, and pays them.
class OfflineRewardWindow : public Window {
public:
    explicit OfflineRewardWindow(Node& node);

    void Init();

private:
    void FixedUpdate() override;
    void OnReward();

    /// Never negative: a clock that was put back earns nothing.
    Ticks Elapsed() const;
    Goods GetRewardCoin() const;

    /// Without the whole days.
    std::string GetRewardDeltaTime() const;

    IUserDataService& m_userDataService = Service<IUserDataService>();
    Text& m_coinNumText = Find<Text>("coinNumText");
    Text& m_gemNumText = Find<Text>("gemNumText");
    Text& m_timeText = Find<Text>("timeText");
    Text& m_coinRateText = Find<Text>("coinRateText");
    Text& m_gemRateText = Find<Text>("gemRateText");
};

} // namespace fc
