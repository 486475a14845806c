#include "shop/badges/VIPBox.h"

#include "core/messages/RewardMessages.h"

namespace fc {

VIPBox::VIPBox(Node& badge) : EntitlementBox(badge)
{
    Subscribe<AddVIPBoxMessage>([this](const auto& message) { Run(DoFlyEffect(message.month)); });
}

void VIPBox::CheckVIPState()
{
    const bool vip = m_userDataService.GetVIP();
    m_notVip.SetActive(!vip);
    m_isVip.SetActive(vip);

    // Not `SetEnabled`, which would turn the new crown grey.
    Root().interactable = !vip;
}

Routine VIPBox::DoFlyEffect(bool month)
{
    // Recorded first: the player has paid, whether or not the flight is ever seen.
    m_userDataService.SetVIP(month);
    co_await Celebrate();
    CheckVIPState();
}

} // namespace fc
