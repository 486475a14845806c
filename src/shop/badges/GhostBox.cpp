/*
 * Records the ghost help on its message before the flight starts, independently of the animation.
 */
#include "shop/badges/GhostBox.h"

#include "core/messages/RewardMessages.h"

namespace fc {

GhostBox::GhostBox(Node& badge) : EntitlementBox(badge)
{
    Subscribe<AddGhostBoxMessage>([this](const auto& message) {
        m_userDataService.SetGhostHelp(message.month);
        Run(Celebrate());
    });
}

} // namespace fc
