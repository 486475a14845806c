#pragma once

#include "core/services/IThirdPartSDKService.h"
#include "engine/mvvm/Window.h"
#include "engine/ui/RecyclingList.h"
#include "home/pass/PassCheckWindowViewModel.h"

namespace fc {

/// The pass: a reward for every tenth level of the campaign, and two more for whoever has bought it.
class PassCheckWindow : public Window {
public:
    explicit PassCheckWindow(Node& node);

    /// Lists the tiers that follow the last one claimed. Those claimed from now on stay, ticked off.
    void InitState();

private:
    void FixedUpdate() override { CheckPassState(); }

    Widget& MakeRow(Widget& parent);
    void ShowRow(Widget& row, int index) const;
    void CheckPassState();
    void OnBuyRequest(GetPassItemData claim);
    void DimBehindRewards();
    void ShowDoubleCoinCard();

    IUserDataService& m_userDataService = Service<IUserDataService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    PassCheckWindowViewModel m_viewModel;

    RecyclingList& m_passRoot = Find<RecyclingList>("passRoot");
    Widget& m_buyPassCheck = Find("buyPassCheck");
    Widget& m_ownedTag = Find("ownedTag");
    Widget& m_resBG = Find("resBG");
    Widget& m_doubleCoinIcon = Find("doubleCoinIcon");
    int m_firstTier = 0;
    bool m_ownsPass = false;
    TweenHandle m_dimming;
    TweenHandle m_cardShow;
};

} // namespace fc
