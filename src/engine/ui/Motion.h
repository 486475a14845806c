#pragma once

#include "engine/scene/Component.h"

namespace fc {

class Element;
class Widget;

/// An endless idle motion of a widget: rays that turn, a badge that beats, an icon that asks for attention.
/// Disabled, the widget is back at rest.
class Motion : public Component {
public:
    /// `amount` is in degrees for `Spin` and `Shake`, in canvas units for `Bob`, and a fraction of the scale
    /// or alpha for `Pulse` and `Blink`.
    enum class Kind { Spin, Shake, Bob, Pulse, Blink };

    Motion(Node& node, const Element& element);

private:
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnDisable() override { Show(0); }
    void Show(float progress);

    Widget& m_widget;
    Kind m_kind;
    float m_amount;
    float m_seconds;
    float m_pause;
    float m_time = 0;
    float m_rest = 0;
};

} // namespace fc
