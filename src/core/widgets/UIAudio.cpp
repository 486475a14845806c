/*
 * Plays a configured clip when its button is clicked.
 */
#include "core/widgets/UIAudio.h"

#include "core/sound/SFXManager.h"
#include "engine/ui/Button.h"

namespace fc {

UIAudio::UIAudio(Node& node, const Element& element)
    : Component(node), m_clickClip(element.Get<std::string>("clickClip", ""))
{
    // On a node that is not a button, nothing is connected and the component stays silent.
    if (auto* button = dynamic_cast<Button*>(&node))
        Keep(button->clicked.Connect([this] { OnClick(); }));
}

void UIAudio::OnClick() const
{
    SFXManager::Play(m_clickClip);
}

} // namespace fc
