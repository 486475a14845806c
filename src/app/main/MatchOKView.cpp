#include "app/main/MatchOKView.h"

namespace fc {

void MatchOKView::Show(bool show)
{
    if (!show) {
        Disappear(Tween::Scale(m_vsTransform, 0, m_showDuration).With(Ease::InBack));
        return;
    }
    m_vsTransform.scale = Vec3(0);
    Appear(Tween::Scale(m_vsTransform, 1, m_showDuration).With(Ease::OutBack));
}

} // namespace fc
