#pragma once

#include "core/widgets/SlidingPanel.h"
#include "engine/mvvm/View.h"
#include "home/resources/ResourceViewModel.h"

namespace fc {

/// The top bar: coins, gems, rank score and the groups on the board.
class ResourceView : public View {
public:
    explicit ResourceView(Node& node);

    /// Asking for what it already is, or is becoming, does nothing.
    void Show(bool show);

    /// Pops the count of groups in or out.
    void ShowSoliderRes(bool show);

private:
    void OnMatch() const;

    ResourceViewModel m_viewModel{Service<IUserDataService>()};
    const SlidingPanel m_top{Root(), "top"};
    const float m_fadeDuration = Authored<float>("fadeDuration");
    Widget& m_soldierRes = Find("soldierRes");
    TweenHandle m_soldierResPop;
};

} // namespace fc
