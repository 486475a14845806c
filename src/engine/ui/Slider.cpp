/*
 * Keeps a value from 0 to 1 and mirrors it in the fill and the handle's anchors; touches pass
 * through `SetValue` too, then emit `used` if the value changed.
 */
#include "engine/ui/Slider.h"

#include "engine/input/TouchInput.h"
#include "engine/ui/Image.h"

namespace fc {

void Slider::OnBuilt()
{
    m_fill = &Find<Image>("fill");
    m_handle = &Find("handle");
    SetValue(m_value);
}

void Slider::SetValue(float value)
{
    // A value that is not a number fails the comparison and becomes 0.
    m_value = value > 0 ? std::min(value, 1.0f) : 0;
    m_fill->fillAmount = m_handle->anchorMin.x = m_handle->anchorMax.x = m_value;
}

void Slider::OnDrag(const TouchFinger& finger)
{
    const Widget& track = *m_handle->ParentWidget();
    const float before = m_value;
    SetValue(track.ToLocal(finger.position).x / track.Size().x + track.pivot.x);
    if (m_value != before)
        used.Emit();
}

} // namespace fc
