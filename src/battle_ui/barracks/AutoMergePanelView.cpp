/*
 * Fills in the period and the price when shown, and passes the buttons on to the view model. The
 * gem button closes the panel whether or not the payment went through, as the view model reports
 * no result.
 */
#include "battle_ui/barracks/AutoMergePanelView.h"

namespace fc {

AutoMergePanelView::AutoMergePanelView(Node& node) : View(node)
{
    Handle("OnJewelBtn", [this] { OnJewelBtn(); });
    Handle("OnAdvertisingBtn", [this] { OnAdvertisingBtn(); });
    Handle("OnClose", [this] { OnClose(); });
}

void AutoMergePanelView::Show(bool isShow)
{
    if (!isShow)
        return Exit();

    m_desText.SetText(Localize("autoMerge.description", m_viewModel.PeriodSeconds()));
    m_offer.Show(m_viewModel.GemPrice());
    Enter();
}

void AutoMergePanelView::OnJewelBtn()
{
    m_viewModel.OnJewelBtn();
    OnClose();
}

void AutoMergePanelView::OnAdvertisingBtn()
{
    // Anyone else keeps the offer until the video has paid.
    if (m_userDataService.GetVIP())
        OnClose();
    m_viewModel.AdvertisingBtn();
}

} // namespace fc
