#pragma once

#include "core/types/ViewTypes.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// A button that asks for a view, and shakes its "icon" every few seconds to be noticed: the offline income,
/// the first top-up and the limited offer.
class ShakingIcon : public WidgetComponent {
public:
    ShakingIcon(Node& button, ShowViewType opens);

private:
    void Update(float deltaTime) override;

    Widget& m_icon = Find("icon");
    float m_nextShakeTime = 1;
};

} // namespace fc
