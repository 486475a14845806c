#pragma once

#include "core/services/ILevelService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/widgets/SlidingPanel.h"
#include "engine/mvvm/View.h"
#include "home/start/StartupViewModel.h"

namespace fc {

class VIPBox;

/// The start screen, over the demonstration battle. It opens nothing itself: its buttons ask the main window.
class StartupView : public View {
public:
    explicit StartupView(Node& node);

    /// Coming in also brings up the tips and offers that are due.
    void Show(bool show);

private:
    void FixedUpdate() override;

    void BindMenu();
    void AddFeatures();
    void ShowWhatThePlatformOffers();

    void OnStartBattleRequest() const;
    void OnTrialStartBattleRequest() const;
    void SetTrialStarBattleTipText();
    void ScheduleTips();
    void OfferGhostHelp() const;
    void RequestView(ShowViewType type, int value = 0) const;

    IUserDataService& m_userDataService = Service<IUserDataService>();
    ILevelService& m_levelService = Service<ILevelService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    StartupViewModel m_viewModel{m_userDataService};

    const std::array<SlidingPanel, 4> m_panels{
        {{Root(), "bottom"}, {Root(), "top"}, {Root(), "left"}, {Root(), "right"}}};
    Text& m_trialStartBattleBtnTipText = Find<Text>("TipText");
    Widget& m_trialLock = Find("trialLock");
    VIPBox& m_vipBox;
    Widget& m_shouChongBox = Find("shouChongBox");
    Widget& m_dailyButton = Find("daily");
};

} // namespace fc
