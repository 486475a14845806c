#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// A row of the pass. The list has only as many as are in view, and shows one tier after another in each.
class PassItem : public WidgetComponent {
public:
    /// `claim` is given the tier that the row shows.
    PassItem(Node& node, std::function<void(int)> claim);

    void InitContent(int tier, bool ownsPass);

    /// `getedLevel` is the level of the last tier claimed.
    void InitState(int currLevel, int getedLevel);

private:
    void InitButtonState(bool claimable);
    void InitGetState(bool claimed);

    Button& m_getButton = Find<Button>("getButton");
    int m_tier = 0;
};

} // namespace fc
