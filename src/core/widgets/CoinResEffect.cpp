/*
 * Steps an image through a list of sprites, at most one sprite per update.
 */
#include "core/widgets/CoinResEffect.h"

#include "engine/ui/Image.h"

namespace fc {

CoinResEffect::CoinResEffect(Node& node, const Element& element)
    : Component(node), m_animRenderer(dynamic_cast<Image&>(node)),
      m_sprites(element.List<std::string>("SpriteArray")),
      m_animTimeInterval(1 / element.Get("animSpeed", 10.0f))
{
}

void CoinResEffect::Update(float deltaTime)
{
    m_animTimer += deltaTime;
    if (m_animTimer <= m_animTimeInterval)
        return;

    // The remainder is kept, so late frames do not slow the pace: at 10 sprites a second, 0.13
    // leaves 0.03.
    m_animTimer -= m_animTimeInterval;
    m_frameIndex = (m_frameIndex + 1) % m_sprites.size();
    m_animRenderer.SetSprite(m_sprites[m_frameIndex]);
}

} // namespace fc
