#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// One pop-up over the fight: it stays over a place in the world, bounces up and fades.
class KillCoin : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// `onPlayOver` is called once the pop-up has faded.
    void Play(Vec3 worldPos, std::function<void()> onPlayOver);

    /// These leave a pop-up that has no text as it is.
    void SetText(std::string text, bool isIcon);
    void Setcolor(Color color);

private:
    void LateUpdate() override { FollowWorldPos(); }
    void FollowWorldPos();

    Widget& m_root = Find("root");
    Widget& m_img = Find("img");
    Text* m_text = dynamic_cast<Text*>(Root().FindNode("text"));
    const Color m_ink = m_text ? m_text->outlineColor : kBlack;
    const float m_bounceHeight = Authored<float>("bounceHeight");
    Vec3 m_worldPos{0};
};

} // namespace fc
