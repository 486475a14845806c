#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// One level on the progress track: passed, present or still to come.
class LevelDot : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    void SetLevel(int level, int currLevel);

private:
    Image& m_img = Find<Image>("img");
    Text& m_text = Find<Text>("text");
    Widget& m_glow = Find("glow");
};

} // namespace fc
