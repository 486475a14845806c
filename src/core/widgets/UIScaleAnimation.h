#pragma once

#include "engine/mvvm/ViewAnimation.h"

namespace fc {

class Image;
class Widget;

/// Pops a part of a view in or out, while its backdrop darkens or clears.
class UIScaleAnimation : public ViewAnimation {
public:
    UIScaleAnimation(Node& node, const Element& element)
        : UIScaleAnimation(node, element, "target", "playAudio")
    {
    }

    Tween Play() override;

protected:
    UIScaleAnimation(Node& node, const Element& element, std::string_view targetKey,
                     std::string_view clipKey);

    Widget& m_view;

private:
    Tween FadeBackdrop(float alpha) const;

    Widget& m_target;
    Image* m_bg = nullptr;
    std::string m_clip;
    Vec3 m_fullScale;
};

} // namespace fc
