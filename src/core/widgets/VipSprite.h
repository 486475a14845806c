#pragma once

#include "core/services/IUserDataService.h"
#include "engine/scene/Component.h"

namespace fc {

class Element;
class Image;
struct Sprite;

/// Shows `sprite` in place of its image's own while the player is a VIP.
class VipSprite : public Component {
public:
    VipSprite(Node& node, const Element& element);

private:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
    void Refresh();

    const IUserDataService& m_userDataService = Service<IUserDataService>();
    Image& m_image;
    const Sprite* m_usual;
    const Sprite* m_forVip;
};

} // namespace fc
