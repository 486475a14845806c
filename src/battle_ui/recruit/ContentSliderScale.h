#pragma once

#include "engine/mvvm/WidgetComponent.h"
#include "engine/ui/ScrollView.h"

namespace fc {

/// Makes a scroll view a carousel: the child nearest to the middle is the chosen one, is drawn larger, and
/// is pulled into the middle once the finger lets go.
class ContentSliderScale : public WidgetComponent {
public:
    explicit ContentSliderScale(Node& node);

    int GetContentChildIndex() const { return m_index; }

    /// Slides to that child, unless a finger is dragging.
    void SnapTo(int index);

    /// Another child has been chosen, perhaps in mid-drag.
    Signal<> chosen;

private:
    void Update(float deltaTime) override;

    void ChooseNearest();
    void Choose(int index);
    void ShowScales() const;

    ScrollView& m_scrollRect = dynamic_cast<ScrollView&>(Root());
    Widget& m_content = m_scrollRect.Content();
    const float m_moveTimeDate = Authored<float>("MoveTimeDate");
    const float m_contentScale = Authored<float>("ContentScale");
    const float m_unContentScale = Authored<float>("UnContentScale");

    /// For each child, the scroll offset that puts it in the middle.
    std::vector<float> m_contentChildPos;
    int m_index = 0;
    bool m_snapping = false;
};

} // namespace fc
