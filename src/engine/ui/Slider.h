#pragma once

#include "engine/ui/Control.h"

namespace fc {

class Image;

/// A value from 0 to 1, shown by the image "fill" and by the widget "handle", which runs along its parent.
class Slider : public Control {
public:
    using Control::Control;

    float Value() const { return m_value; }

    /// Unlike a touch, this does not count as using the control.
    void SetValue(float value);

    void OnBuilt() override;

private:
    void OnPress(const TouchFinger& finger) override { OnDrag(finger); }
    bool WantsDrag(Vec2) const override { return true; }
    void OnDrag(const TouchFinger& finger) override;

    Image* m_fill = nullptr;
    Widget* m_handle = nullptr;
    float m_value = 0;
};

} // namespace fc
