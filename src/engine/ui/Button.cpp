/*
 * Turns a press that ends inside into a click, and shows the press on the child "face". A click
 * emits `clicked` first, then runs OnClick, which subclasses override.
 */
#include "engine/ui/Button.h"

namespace fc {

void Button::Click()
{
    clicked.Emit();
    OnClick();
}

void Button::Configure(const Element& element)
{
    Control::Configure(element);
    isBack = element.Get("back", isBack);
    m_pressOffset = element.Get("pressOffset", m_pressOffset);
    m_pressScale = element.Get("pressScale", m_pressScale);
}

void Button::OnBuilt()
{
    m_face = FindNode("face");
    if (m_face)
        m_restPosition = m_face->position;
}

void Button::OnPress(const TouchFinger&)
{
    ShowPressed(true);
}

void Button::OnRelease(bool inside)
{
    ShowPressed(false);
    if (inside)
        Click();
}

void Button::ShowPressed(bool pressed)
{
    if (!m_face)
        return;
    // Counted from the place stored in OnBuilt, so repeated presses don't add up.
    m_face->position = m_restPosition + Vec3(pressed ? m_pressOffset : Vec2(0), 0);
    m_face->scale = Vec3(pressed ? m_pressScale : 1);
}

void Toggle::OnClick()
{
    // Flipped before `used` is emitted, so its listeners read the new state.
    SetOn(!IsOn());
    Button::OnClick();
}

void Toggle::OnBuilt()
{
    Button::OnBuilt();
    m_mark = &Find("on");
}

} // namespace fc
