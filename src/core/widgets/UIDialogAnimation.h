#pragma once

#include "core/widgets/UIScaleAnimation.h"

namespace fc {

/// Pops a dialog's body in or out, and fades the whole view with it.
class UIDialogAnimation : public UIScaleAnimation {
public:
    UIDialogAnimation(Node& node, const Element& element)
        : UIScaleAnimation(node, element, "scaleRoot", "animAudioClip")
    {
    }

    Tween Play() override;
};

} // namespace fc
