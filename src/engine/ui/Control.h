#pragma once

#include "engine/ui/Widget.h"

namespace fc {

struct TouchFinger;

/// A widget that answers touches on itself and on all below it.
class Control : public Widget {
public:
    Control(Scene& scene, Node* parent) : Widget(scene, parent) { raycastTarget = true; }

    /// A disabled control turns grey and ignores touches.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    bool IsUsable() const { return m_enabled && IsActiveInHierarchy() && IsInteractableInHierarchy(); }

    void Configure(const Element& element) override;

    /// The player has used the control: clicked it, moved it or chosen from it.
    Signal<> used;

    /// The handler that the template asks for, until a component has bound it.
    std::string wantedHandler;

private:
    friend class Canvas;

    virtual void OnPress(const TouchFinger&) {}

    /// The finger has lifted, or has begun a drag. `inside` if it lifted on the control.
    virtual void OnRelease(bool /*inside*/) {}

    /// Asked of the touched control, then of those above it, once a finger has travelled this way.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    virtual void OnDragBegin(const TouchFinger&) {}
    virtual void OnDrag(const TouchFinger&) {}
    virtual void OnDragEnd() {}

    bool m_enabled = true;
};

} // namespace fc
