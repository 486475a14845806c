/*
 * Declares the sign-in pop-up, which owns its view model and keeps references to the two widgets
 * that it works on at each refresh.
 */
#pragma once

#include "core/services/IGameDataService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/View.h"
#include "home/signin/SignInPanelViewModel.h"

namespace fc {

/// The pop-up with the seven days' awards.
class SignInPanelView : public View {
public:
    explicit SignInPanelView(Node& node);

    /// Stays closed while the device's clock cannot be trusted.
    void Show(bool isShow);
    // Can be called again while the panel is open, when newly claimed cells are stamped; it judges
    // by the moment that Show fixed last.
    void RefreshPanel();

    const SignInPanelViewModel& GetViewModel() const { return m_viewModel; }

private:
    void InitialItem(const SignInDataConfig& config);
    void ItemShowData(const Widget& cell, const SignInData& data) const;
    // Compares with the mask's old state, so nothing else may activate the mask beforehand.
    void ShowClaimed(Widget& mask, bool claimed);

    SignInPanelViewModel m_viewModel{Service<IUserDataService>(), Service<IGameDataService>(),
                                     Service<IThirdPartSDKService>()};
    Widget& m_itemBox = Find("itemBox");
    Toggle& m_advertisingToggle = Find<Toggle>("advertisingToggle");
};

} // namespace fc
