#pragma once

#include "core/types/ViewTypes.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// A button that asks for a view, and shakes its "icon" every few seconds to be noticed. Each such button
/// is a class of its own, which names the view.
class ShakingIcon : public WidgetComponent {
protected:
    ShakingIcon(Node& button, ShowViewType opens);

private:
    void Update(float deltaTime) override;

    Widget& m_icon = Find("icon");
    float m_nextShakeTime = 1;
};

} // namespace fc
