#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// One row of the leaderboard.
class RankItem : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// `rank` is the score and `num` the position.
    void InitRank(const std::string& name, int rank, int num, const std::string& country);

private:
    Image& m_rankIcon = Find<Image>("rankIcon");
    Image& m_contryIcon = Find<Image>("contryIcon");
    Text& m_rankName = Find<Text>("rankName");
    Text& m_rankRank = Find<Text>("rankRank");
    Text& m_rankNum = Find<Text>("rankNum");
    Image& m_medal = Find<Image>("medal");
};

} // namespace fc
