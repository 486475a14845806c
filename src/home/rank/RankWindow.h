#pragma once

#include "core/services/IUserDataService.h"
#include "engine/ui/ScrollView.h"
#include "home/rank/RankItem.h"
#include "platform/online/OnlineWindow.h"

namespace fc {

/// "UI/Rank": the best players by rank score, and the player's own row.
class RankWindow : public OnlineWindow {
public:
    explicit RankWindow(Node& node);

    /// Scrolls the list (1 is its top) and starts loading it.
    void InitPos(float value);

private:
    void GetNetData() override { NetGetData(); }
    void NetGetData();
    Routine LoadRankOver(std::vector<OnlineScore> scores);
    void ShowOwnScore(const OnlineScore& score);
    void PopIn(Widget& widget, TweenHandle& track);

    IUserDataService& m_userDataService = Service<IUserDataService>();
    ScrollView& m_scrollRect = Find<ScrollView>("scrollRect");
    Widget& m_rankRoot = Find("rankRoot");
    Widget& m_loading = Find("loading");
    RankItem& m_myRankItem = Attach<RankItem>("myRankItem");
    std::vector<RankItem*> m_rankList;
    TweenHandle m_loadingScale;
    TweenHandle m_myRankScale;
};

} // namespace fc
