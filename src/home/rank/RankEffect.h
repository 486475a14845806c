#pragma once

#include "core/messages/ViewMessages.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/WidgetComponent.h"
#include "engine/ui/ParticleEmitter.h"

namespace fc {

/// Goes on the top bar's rank counter: flies the badge there, promotes, and settles the new score with the
/// leaderboard.
class RankEffect : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// The change is owed from the routine's first step, and credited when the badge lands.
    Routine DoRankEffect(int change, const Widget* start, float moveTime);

private:
    /// The window of a tier reached, whose gems are owed from now on.
    std::optional<ShowViewMessage> PromoteTo(int tier);
    Widget& ShowBadge(int score, int change) const;
    void Land();

    IUserDataService& m_userDataService = Service<IUserDataService>();
    UserData& m_userData = m_userDataService.GetUserData();
    Image& m_rankIcon = Find<Image>("rankIcon");
    Text& m_rankText = Find<Text>("rankNumText");
    ParticleEmitter& m_rankVFX = Find<ParticleEmitter>("rankVFX");
    TweenHandle m_punch;
};

} // namespace fc
