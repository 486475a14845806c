#pragma once

#include "engine/base/Element.h"
#include "engine/scene/Component.h"

namespace fc {

class Image;

/// A looping flip-book on an image: the sprites named in `SpriteArray`, `animSpeed` of them a second.
class CoinResEffect : public Component {
public:
    CoinResEffect(Node& node, const Element& element);

private:
    void Update(float deltaTime) override;

    Image& m_animRenderer;
    std::vector<std::string> m_sprites;
    float m_animTimeInterval;
    float m_animTimer = 0;
    std::size_t m_frameIndex = 0;
};

} // namespace fc
