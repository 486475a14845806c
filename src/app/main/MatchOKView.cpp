/*
 * Pops vsTransform in or out over m_showDuration, depending on the flag.
 */
#include "app/main/MatchOKView.h"

namespace fc {

void MatchOKView::Show(bool show)
{
    if (!show) {
        Disappear(Tween::PopOut(m_vsTransform, m_showDuration));
        return;
    }
    Appear(Tween::PopIn(m_vsTransform, m_showDuration));
}

} // namespace fc
