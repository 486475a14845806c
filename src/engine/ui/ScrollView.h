#pragma once

#include "engine/ui/Control.h"

namespace fc {

/// A window onto its first child, the content, which is dragged or wheeled along one axis, glides on when
/// let go and springs back from beyond its ends.
class ScrollView : public Control {
public:
    ScrollView(Scene& scene, Node* parent) : Control(scene, parent) { clipsChildren = true; }

    Widget& Content() const { return *m_content; }

    /// How far the content is scrolled from its top or left end. Setting it stops the glide.
    float Offset() const { return m_offset; }
    void SetOffset(float offset);
    float MaxOffset() const;

    /// From 0 at the bottom or left end to 1 at the top or right end.
    void SetNormalizedPosition(float normalized);

    /// Scrolls a widget of the content as near to the top or left edge as the ends allow.
    void StartAt(const Widget& widget);

    bool IsDragging() const { return m_dragging; }
    bool IsMoving() const;

    /// Turning the wheel is a short drag of its own.
    void Wheel(float notches);

    void Tick(float realSeconds) override;
    void Configure(const Element& element) override;
    void OnBuilt() override;

    bool horizontal = false;

    /// Whether the player can scroll. Switching it off ends a drag.
    bool scrollable = true;

    /// The content has no ends, and does not glide: something else decides where it comes to rest.
    bool unrestricted = false;
    float wheelStep = 160;

    Signal<> dragBegan;
    Signal<> dragEnded;

private:
    void OnPress(const TouchFinger&) override { m_velocity = 0; }
    bool WantsDrag(Vec2 travel) const override;
    void OnDragBegin(const TouchFinger& finger) override;
    void OnDrag(const TouchFinger& finger) override;
    void OnDragEnd() override;

    int Axis() const { return horizontal ? 0 : 1; }
    float Along(Vec2 canvasPoint) const;
    float Restrict(float offset) const;
    void Show(float offset);

    Widget* m_content = nullptr;
    float m_offset = 0;
    float m_velocity = 0;
    float m_grip = 0;
    bool m_dragging = false;
};

} // namespace fc
