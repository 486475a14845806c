#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// The code behind the kit's `LevelStars`: a star for each level, or one star and a number.
class LevelStars : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    void SetLevel(int level);

private:
    const std::array<Widget*, 4> m_stars{&Find("star1"), &Find("star2"), &Find("star3"), &Find("star4")};
    Widget& m_starLevel = Find("starLevel");
    Text& m_starLevelText = Find<Text>("starLevelText");
};

} // namespace fc
