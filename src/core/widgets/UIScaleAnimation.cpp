/*
 * Scales a widget between nothing and its full size on enter and exit, together with an optional
 * backdrop fade. Other animation types get an empty sequence, though the clip still plays.
 */
#include "core/widgets/UIScaleAnimation.h"

#include "core/sound/SFXManager.h"
#include "engine/ui/Image.h"

namespace fc {
namespace {

constexpr float kBackdropAlpha = 0.75f;

} // namespace

// The full scale is read here, before Play can set the target to 0, and each enter returns to it.
UIScaleAnimation::UIScaleAnimation(Node& node, const Element& element, std::string_view targetKey,
                                   std::string_view clipKey)
    : ViewAnimation(node, element), m_view(dynamic_cast<Widget&>(node)),
      m_target(m_view.Find(element.Get<std::string>(targetKey))),
      m_clip(element.Get<std::string>(clipKey, "")), m_fullScale(m_target.scale)
{
    if (element.Has("bg"))
        m_bg = &m_view.Find<Image>(element.Get<std::string>("bg"));
}

Tween UIScaleAnimation::Play()
{
    SFXManager::Play(m_clip);
    if (animationType == AnimationType::ExitAnimation)
        return Tween::Scale(m_target, 0, duration).With(ease).Join(FadeBackdrop(0));
    if (animationType != AnimationType::EnterAnimation)
        return Tween::Sequence();

    m_target.scale = Vec3(0);
    // FadeBackdrop starts from the alpha it finds, so the backdrop must be cleared before that
    // call.
    if (m_bg)
        m_bg->color = Color(0);
    return Tween::Scale(m_target, m_fullScale, duration).With(ease).Join(FadeBackdrop(kBackdropAlpha));
}

Tween UIScaleAnimation::FadeBackdrop(float alpha) const
{
    if (!m_bg)
        return Tween::Sequence();
    return Tween::Value(m_bg->color.a, alpha, duration, [bg = m_bg](float value) { bg->color.a = value; });
}

} // namespace fc
