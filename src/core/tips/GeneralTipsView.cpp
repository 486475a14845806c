/*
 * Shows a text in the banner, then hands Disappear a tween that waits 0.9 seconds and lifts and
 * fades it together.
 */
#include "core/tips/GeneralTipsView.h"

namespace fc {

void GeneralTipsView::Show(std::string tipsContent)
{
    if (tipsContent.empty())
        return OnClose();

    SetVisible(true);
    m_tipsContent.SetText(std::move(tipsContent));
    // An earlier showing may have left the banner raised and faded, so both values are reset
    // first.
    m_banner.position = m_defPos;
    m_canvasGroup.alpha = 1;
    Disappear(Tween::Move(m_banner, m_defPos + kUp * 200.0f, 0.8f)
                  .Join(Tween::Fade(m_canvasGroup, 0, 0.8f))
                  .After(0.9f));
}

} // namespace fc
