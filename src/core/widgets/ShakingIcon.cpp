/*
 * Publishes a request for its view when the button is used, and shakes the icon on a countdown.
 */
#include "core/widgets/ShakingIcon.h"

#include "core/messages/ViewMessages.h"

namespace fc {
namespace {

constexpr float kShakeInterval = 3;

} // namespace

ShakingIcon::ShakingIcon(Node& button, ShowViewType opens) : WidgetComponent(button)
{
    Keep(dynamic_cast<Control&>(button).used.Connect([this, opens] {
        MessageHub::Publish(ShowViewMessage{{this}, opens});
    }));
}

void ShakingIcon::Update(float deltaTime)
{
    m_nextShakeTime -= deltaTime;
    if (m_nextShakeTime > 0)
        return;
    // Restarts from the full interval, so a long frame causes one shake and not several.
    m_nextShakeTime = kShakeInterval;
    Animate(Tween::PunchRotation(m_icon, {0, 0, 5}, 1));
}

} // namespace fc
