#pragma once

#include "engine/ui/Control.h"

namespace fc {

/// While it is held, its child "face" moves by `pressOffset` and shrinks to `pressScale`.
class Button : public Control {
public:
    using Control::Control;

    /// Does what a tap does.
    void Click();

    void Configure(const Element& element) override;
    void OnBuilt() override;

    /// The Escape key clicks the topmost close or back button.
    bool isBack = false;

    /// Every click, also one that only opens a list or places a caret.
    Signal<> clicked;

protected:
    virtual void OnClick() { used.Emit(); }

private:
    void OnPress(const TouchFinger& finger) override;
    void OnRelease(bool inside) override;
    void ShowPressed(bool pressed);

    Ref<Node> m_face;
    Vec3 m_restPosition{0};
    Vec2 m_pressOffset{0};
    float m_pressScale = 1;
};

/// A button that flips between on and off, and shows its child "on" while it is on.
class Toggle : public Button {
public:
    using Button::Button;

    bool IsOn() const { return m_mark->IsActive(); }
    void SetOn(bool on) { m_mark->SetActive(on); }

    void OnBuilt() override;

private:
    void OnClick() override;

    Widget* m_mark = nullptr;
};

} // namespace fc
