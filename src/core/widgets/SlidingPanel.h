#pragma once

#include "engine/ui/Widget.h"

namespace fc {

/// A bar that slides between two markers with its own anchors: "top" is hidden at "topStart" and shown at
/// "topEnd". Hand its tweens to `View::Appear` and `View::Disappear`.
class SlidingPanel {
public:
    SlidingPanel(const Widget& view, const std::string& name)
        : m_panel(view.Find(name)), m_start(view.Find(name + "Start")), m_end(view.Find(name + "End"))
    {
    }

    /// Puts the panel at its hidden place, to slide in from there.
    Tween SlideIn(float seconds, Ease ease = Ease::OutBack) const
    {
        m_panel.position = m_start.position;
        return Tween::Move(m_panel, m_end.position, seconds).With(ease);
    }

    Tween SlideOut(float seconds) const
    {
        return Tween::Move(m_panel, m_start.position, seconds).With(Ease::InBack);
    }
    void PutInPlace() const { m_panel.position = m_end.position; }
    Widget& Panel() const { return m_panel; }

private:
    Widget& m_panel;
    const Widget& m_start;
    const Widget& m_end;
};

} // namespace fc
