/*
 * Declares the panel, which owns its view model and holds the services, the offer and the text by
 * reference.
 */
#pragma once

#include "battle_ui/barracks/AutoMergePanelViewModel.h"
#include "battle_ui/barracks/GemOrVideoOffer.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/View.h"

namespace fc {

/// The pop-up that offers a period of automatic merging.
class AutoMergePanelView : public View {
public:
    explicit AutoMergePanelView(Node& node);

    void Show(bool isShow);
    void OnClose() { Show(false); }

    const AutoMergePanelViewModel& GetViewModel() const { return m_viewModel; }

private:
    void OnJewelBtn();
    void OnAdvertisingBtn();

    IUserDataService& m_userDataService = Service<IUserDataService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    // Uses the two service references, so it must stay declared after them: members are
    // initialised in the order of their declaration.
    const AutoMergePanelViewModel m_viewModel{
        m_userDataService, m_thirdPartSDKService.GetInternalPayValue(InternalPayType::autoMergeCofig),
        m_thirdPartSDKService};

    GemOrVideoOffer& m_offer = Attach<GemOrVideoOffer>("offer");
    Text& m_desText = Find<Text>("desText");
};

} // namespace fc
