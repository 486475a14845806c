/*
 * Repeats a small movement of one widget property around a rest value. OnEnable stores the rest
 * value, Update turns time into a progress from 0 to 1, and Show writes the property from both.
 */
#include "engine/ui/Motion.h"

#include "engine/ui/Widget.h"

namespace fc {

Motion::Motion(Node& node, const Element& element)
    : Component(node), m_widget(dynamic_cast<Widget&>(node)), m_kind(element.Get<Kind>("kind")),
      m_amount(element.Get<float>("amount")), m_seconds(element.Get<float>("seconds")),
      m_pause(element.Get("pause", 0.0f))
{
    // The length is a divisor in Update, so it must be above 0.
    if (m_seconds <= 0)
        element.Fail("has a bad value for", "seconds");
    if (!element.Get("enabled", true))
        SetEnabled(false);
}

void Motion::OnEnable()
{
    m_time = 0;
    switch (m_kind) {
    case Kind::Spin:
    case Kind::Shake: m_rest = m_widget.rotation.z; break;
    case Kind::Bob: m_rest = m_widget.position.y; break;
    // Only x is kept, and Show writes it to all three axes.
    case Kind::Pulse: m_rest = m_widget.scale.x; break;
    case Kind::Blink: m_rest = m_widget.alpha; break;
    }
}

void Motion::Update(float deltaTime)
{
    // With 1 second and a pause of 2, the cycle lasts 3 seconds and progress stays at 1 for the
    // last two.
    m_time = std::fmod(m_time + deltaTime, m_seconds + m_pause);
    Show(std::min(m_time / m_seconds, 1.0f));
}

void Motion::Show(float progress)
{
    constexpr float kShakeSwings = 6;
    // Runs from 0 up to 1 at half time and back to 0, so the loop has no jump.
    const float swell = (1 - std::cos(2 * kPi * progress)) / 2;
    // Three full swings to both sides that fade to 0 at the end.
    const float shake = std::sin(kShakeSwings * kPi * progress) * (1 - progress);

    switch (m_kind) {
    case Kind::Spin: m_widget.rotation.z = m_rest + m_amount * progress; break;
    case Kind::Shake: m_widget.rotation.z = m_rest + m_amount * shake; break;
    case Kind::Bob: m_widget.position.y = m_rest + m_amount * swell; break;
    case Kind::Pulse: m_widget.scale = Vec3(m_rest * (1 + m_amount * swell)); break;
    case Kind::Blink: m_widget.alpha = m_rest * (1 - m_amount * swell); break;
    }
}

} // namespace fc
