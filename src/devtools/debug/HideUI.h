#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace fc {

/// Hides or shows a whole interface, which goes on taking touches.
class HideUI : public Component {
public:
    using Component::Component;

    void OnHide()
    {
        if (rootCanvas)
            rootCanvas->alpha = rootCanvas->alpha >= 1 ? 0 : 1;
    }

    Ref<Widget> rootCanvas;
};

} // namespace fc
