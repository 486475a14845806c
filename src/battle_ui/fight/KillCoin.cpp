/*
 * Animates a reusable pop-up on two nested widgets. The outer one follows the projected world
 * position on each late update and the inner one bounces and fades, so neither overwrites the
 * other's position or alpha.
 */
#include "battle_ui/fight/KillCoin.h"

#include "core/widgets/OutlinedText.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace fc {

void KillCoin::Play(Vec3 worldPos, std::function<void()> onPlayOver)
{
    m_worldPos = worldPos;
    Root().SetActive(true);
    // Placed at once, so that a reused pop-up does not start where its last kill was.
    FollowWorldPos();

    m_root.position = Vec3(0);
    m_root.alpha = 0;
    Animate(Tween::Fade(m_root, 1, 0.25f)
                .Join(Tween::Move(m_root, kUp * m_bounceHeight, 0.5f).With(Ease::OutBack))
                .Wait(0.15f)
                .Append(Tween::Fade(m_root, 0, 0.25f))
                .Then(std::move(onPlayOver)));
}

void KillCoin::SetText(std::string text, bool isIcon)
{
    if (!m_text)
        return;
    m_text->SetText(std::move(text));
    m_img.SetActive(isIcon);
}

void KillCoin::Setcolor(Color color)
{
    // m_ink is the outline colour read at construction, so the result does not build on the colour
    // of an earlier use.
    if (m_text)
        SetReadableColor(*m_text, color, m_ink);
}

void KillCoin::FollowWorldPos()
{
    const Vec3 point = GetNode().GetScene().mainCamera->WorldToScreenPoint(m_worldPos);
    Root().position = {Vec2(point), 0};

    // A place behind the camera is projected too, but mirrored.
    Root().alpha = point.z > 0 ? 1 : 0;
}

} // namespace fc
