/*
 * Chooses between two sprites on enable and in each late update, so a change of VIP status shows
 * without a message.
 */
#include "core/widgets/VipSprite.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace fc {

VipSprite::VipSprite(Node& node, const Element& element)
    : Component(node), m_image(dynamic_cast<Image&>(node)), m_usual(m_image.sprite),
      m_forVip(&GetEngine().sprites.Get(element.Get<std::string>("sprite")))
{
}

void VipSprite::Refresh()
{
    m_image.sprite = m_userDataService.GetVIP() ? m_forVip : m_usual;
}

} // namespace fc
