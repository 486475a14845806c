#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace fc {

/// Hides or shows a whole interface, which goes on taking touches, and the tips over it with it.
class HideUI : public Component {
public:
    using Component::Component;

    void OnHide()
    {
        if (!rootCanvas)
            return;
        rootCanvas->alpha = rootCanvas->alpha >= 1 ? 0 : 1;
        if (notices)
            notices->alpha = rootCanvas->alpha;
    }

    Ref<Widget> rootCanvas;
    Ref<Widget> notices;
};

} // namespace fc
