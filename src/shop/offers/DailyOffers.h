#pragma once

#include "core/services/IUserDataService.h"
#include "core/types/RewardTypes.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// The three offers that cost a video, or nothing for a VIP, as the daily shop and the gold shop show them.
class DailyOffers : public WidgetComponent {
public:
    explicit DailyOffers(Node& node);

    /// Pays an offer and counts it off. One that is used up pays nothing.
    static void Grant(DailyShopType type, IUserDataService& userDataService, Sender sender);

    /// Grants a VIP the offer at once; anybody else is shown the video.
    void Take(DailyShopType type);

    /// Shows how many are left of each, or else the time until midnight brings more.
    void CheckState();

    /// The line that says how often an offer can still be taken today.
    std::string CounterText(int left, int allowance) const;

private:
    struct Card {
        Button& button;
        Text& timeText;
    };

    IUserDataService& m_userDataService = Service<IUserDataService>();
    std::vector<Card> m_cards;
};

} // namespace fc
