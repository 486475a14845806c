#pragma once

#include "engine/mvvm/WidgetComponent.h"
#include "engine/ui/LayoutGroup.h"

namespace fc {

/// A scroll view with a grid of labelled buttons.
class ScroolTest : public WidgetComponent {
public:
    /// The first one created.
    static inline Ref<ScroolTest> Instance;

    explicit ScroolTest(Node& node);

    /// Measures are in pixels of the screen, from its bottom left. Returns the buttons, one for each label.
    std::vector<Button*> InitScrollview(const std::vector<std::string>& labels, Vec2 position, Vec2 size,
                                        Vec2 cellSize);

    /// With the button's index and its label.
    Signal<int, const std::string&> ButtonBeClickEvent;

private:
    Button& CreatItem(int index, const std::string& label);
    float UnitsPerPixel() const;

    Grid& m_content = Find<Grid>("Content");
};

} // namespace fc
