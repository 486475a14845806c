#pragma once

#include "engine/ui/Control.h"

#include <map>

namespace fc {

/// The root of all widgets. It covers the screen, with its origin at the bottom left, and hands touches,
/// the wheel and the Escape key to the controls.
class Canvas : public Widget {
public:
    Canvas(Scene& scene, Node* parent);

    /// A new widget that covers the screen, over those added before. It ends with the scene.
    Widget& AddLayer(std::string layerName);

    /// Over all layers, and kept from scene to scene.
    Widget& Overlay() const { return m_overlay; }

    /// A new widget that covers the screen over the overlay too, for what only tells the player something:
    /// nothing in it takes a touch. It ends with the scene.
    Widget& AddNoticeLayer(std::string layerName);
    /// Where the notice layers are.
    Widget& Notices() const { return m_notices; }

    /// The topmost widget that catches a touch at a point.
    Widget* Raycast(Vec2 point) const;

    /// Whether a touch in the middle of the widget would get to it, and it would answer.
    bool TakesTouches(const Widget& widget) const;

    /// Every active widget, from the one drawn first to the one drawn last.
    std::vector<Widget*> ActiveWidgets() const;

    Vec2 Size() const override;

    /// Moves what moves by itself, then lays everything out.
    void Update();

private:
    /// What one finger is doing.
    struct Gesture {
        Ref<Widget> touched;
        Ref<Control> pressed;
        Ref<Control> dragged;
    };

    void OnFingerDown(const TouchFinger& finger);
    void OnFingerSet(const TouchFinger& finger);
    void OnFingerUp(const TouchFinger& finger);
    void OnWheel(Vec2 point, float notches) const;
    void OnKey(const std::string& key) const;
    bool IsHeld(const Control& control) const;

    Widget& m_layers;
    Widget& m_overlay;
    Widget& m_notices;
    std::map<int, Gesture> m_gestures;
};

} // namespace fc
