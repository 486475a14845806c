#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// Interface references that scene code needs. It stands on the layer over the windows.
class UIRefInstance : public WidgetComponent, public SceneSingleton<UIRefInstance> {
public:
    explicit UIRefInstance(Node& node) : WidgetComponent(node), SceneSingleton(this) {}

    /// One tier for each 200 points; the first below that, the last for every higher score.
    const Sprite& GetRankIcon(int score) const;

    /// The flag of a two-letter country code, if the game has it.
    const Sprite* GetCountryTex(std::string_view country) const;

    /// The parent of rewards in flight.
    Widget& resourceRoot = Root();
};

} // namespace fc
