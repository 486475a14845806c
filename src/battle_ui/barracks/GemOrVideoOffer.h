#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// The code behind the kit's `GemOrVideoOffer`: the two ways to pay for one thing.
class GemOrVideoOffer : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// The price turns red when the player is short of gems. The free button is there only while a video is
    /// ready.
    void Show(int gemPrice);
};

} // namespace fc
