/*
 * Routes input to widgets and drives their ticking and layout once per Update. A finger's path
 * starts with a raycast on touch down, which stores a Gesture under the finger's id; later moves
 * may turn the press into a drag, and lifting the finger ends whichever of the two is running. The
 * wheel and the Escape key keep no gesture and look up their target at once. All of them find
 * controls by walking up from the widget that was hit.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace fc {
namespace {

/// How far a finger may slip, in canvas units, and still be tapping.
constexpr float kDragThreshold = 20;

Widget* Hit(Widget& widget, Vec2 point)
{
    // A widget that is inactive or doesn't block raycasts hides its whole subtree from touches.
    // Being outside the rectangle does so only when the widget clips; otherwise children that
    // stick out can still be hit.
    if (!widget.IsActive() || !widget.blocksRaycasts ||
        (widget.clipsChildren && !widget.ContainsPoint(point)))
        return nullptr;

    // Later children are drawn over earlier ones, so the search runs backwards, and children come
    // before the widget itself.
    for (Widget* child : widget.ChildWidgets() | std::views::reverse) {
        if (Widget* hit = Hit(*child, point))
            return hit;
    }
    return widget.raycastTarget && widget.ContainsPoint(point) ? &widget : nullptr;
}

/// The nearest widget of a kind, from this one upwards, that meets a condition.
template <class T, class Condition>
T* Nearest(Widget* widget, Condition condition)
{
    for (; widget; widget = widget->ParentWidget()) {
        if (T* found = dynamic_cast<T*>(widget); found && condition(*found))
            return found;
    }
    return nullptr;
}

Control* ControlOf(Widget* widget)
{
    return Nearest<Control>(widget, [](const Control&) { return true; });
}

void CollectActive(const Widget& parent, std::vector<Widget*>& widgets)
{
    for (Widget* child : parent.ChildWidgets()) {
        if (child->IsActive()) {
            widgets.push_back(child);
            CollectActive(*child, widgets);
        }
    }
}

// By index: a tick may add children.
void TickAll(Widget& widget, float realSeconds)
{
    widget.Tick(realSeconds);
    for (std::size_t i = 0; i < widget.Children().size(); ++i) {
        if (Node* child = widget.Children()[i]; child->IsActive())
            TickAll(static_cast<Widget&>(*child), realSeconds);
    }
}

} // namespace

// The three children are created in the order in which the members are declared, which puts the
// overlay over the layers and the notices over both.
Canvas::Canvas(Scene& scene, Node* parent)
    : Widget(scene, parent), m_layers(AddChild<Widget>("layers")), m_overlay(AddChild<Widget>("overlay")),
      m_notices(AddChild<Widget>("notices"))
{
    pivot = Vec2(0);
    m_layers.Fill();
    m_overlay.Fill();
    m_notices.Fill();
    m_notices.blocksRaycasts = false;
    // The overlay is left out here, which is what carries its content over to the next scene.
    Keep(scene.unloading.Connect([this] {
        m_layers.DestroyChildren();
        m_notices.DestroyChildren();
    }));

    TouchInput& input = GetEngine().input;
    input.guiHitTest = [this](Vec2 point) { return Raycast(point); };
    Keep(input.fingerDown.Connect([this](TouchFinger& finger) { OnFingerDown(finger); }));
    Keep(input.fingerSet.Connect([this](TouchFinger& finger) { OnFingerSet(finger); }));
    Keep(input.fingerUp.Connect([this](TouchFinger& finger) { OnFingerUp(finger); }));
    Keep(input.wheelTurned.Connect([this](Vec2 point, float notches) { OnWheel(point, notches); }));
    Keep(input.keyPressed.Connect([this](const std::string& key) { OnKey(key); }));
}

Widget& Canvas::AddLayer(std::string layerName)
{
    Widget& layer = m_layers.AddChild<Widget>(std::move(layerName));
    layer.Fill();
    return layer;
}

Widget& Canvas::AddNoticeLayer(std::string layerName)
{
    Widget& layer = m_notices.AddChild<Widget>(std::move(layerName));
    layer.Fill();
    return layer;
}

Widget* Canvas::Raycast(Vec2 point) const
{
    Widget* hit = Hit(m_overlay, point);
    return hit ? hit : Hit(m_layers, point);
}

bool Canvas::TakesTouches(const Widget& widget) const
{
    // The middle has to lie on the canvas too: a widget scrolled or moved off the screen can't be
    // touched there.
    const Vec2 middle = widget.WorldRect().Center();
    Widget* hit = ContainsPoint(middle) && widget.ContainsPoint(middle) ? Raycast(middle) : nullptr;
    if (!hit || !widget.IsActiveInHierarchy() || !widget.IsInteractableInHierarchy())
        return false;

    // A label has no rectangle that catches touches; the button around it has.
    const Control* control = ControlOf(hit);
    if (control && !control->IsUsable())
        return false;
    // Either the hit is the widget or something in it, or the widget catches no touches itself and
    // lies in what was hit. For a label in a button the hit is the button, and the label counts as
    // touchable.
    return hit->IsInside(widget) || (!widget.raycastTarget && widget.IsInside(*hit));
}

std::vector<Widget*> Canvas::ActiveWidgets() const
{
    std::vector<Widget*> widgets;
    CollectActive(*this, widgets);
    return widgets;
}

Vec2 Canvas::Size() const
{
    return GetEngine().screen.CanvasSize();
}

void Canvas::Update()
{
    // Ticks come first, so what they move or add is laid out in the same update.
    Log::Guarded([this] { TickAll(*this, GetClock().RealDeltaTime()); });
    Log::Guarded([this] { Layout(); });
}

void Canvas::OnFingerDown(const TouchFinger& finger)
{
    Widget* touched = Raycast(finger.position);
    Control* control = ControlOf(touched);
    // A control answers one finger at a time. A second finger on it still gets a gesture with
    // `touched` set, but presses nothing.
    const bool presses = control && control->IsUsable() && !IsHeld(*control);
    m_gestures[finger.id] = {touched, presses ? control : nullptr};
    if (presses)
        control->OnPress(finger);
}

void Canvas::OnFingerSet(const TouchFinger& finger)
{
    Gesture& gesture = m_gestures[finger.id];
    const Vec2 travel = finger.position - finger.startPosition;
    // The choice is made once per touch, because `touched` is emptied here. A travel of (12, 16)
    // has length 20 and is just enough. If no control wants the drag, the press goes on and can
    // still end in a click.
    if (gesture.touched && glm::length(travel) >= kDragThreshold) {
        gesture.dragged =
            Nearest<Control>(std::exchange(gesture.touched, nullptr).Get(), [&](const Control& control) {
                // The finger's own press doesn't count as a hold by another, so a pressed control
                // may become the dragged one.
                return control.IsUsable() && control.WantsDrag(travel) &&
                       (gesture.pressed == &control || !IsHeld(control));
            });
        // The press ends as not inside before the drag begins, so a dragged button doesn't click.
        if (gesture.dragged && gesture.pressed)
            std::exchange(gesture.pressed, nullptr)->OnRelease(false);
        if (gesture.dragged)
            gesture.dragged->OnDragBegin(finger);
    }
    if (gesture.dragged)
        gesture.dragged->OnDrag(finger);
}

void Canvas::OnFingerUp(const TouchFinger& finger)
{
    // Copied and erased before the callbacks run, so IsHeld no longer counts this finger while
    // they do.
    const Gesture gesture = m_gestures[finger.id];
    m_gestures.erase(finger.id);
    if (gesture.dragged)
        gesture.dragged->OnDragEnd();
    // It counts as inside only if the control is still usable and is the nearest control above
    // whatever the finger lifts over. Lifting over its label is fine; lifting over another control
    // that covers it isn't.
    if (Control* pressed = gesture.pressed.Get())
        pressed->OnRelease(pressed->IsUsable() && ControlOf(Raycast(finger.position)) == pressed);
}

void Canvas::OnWheel(Vec2 point, float notches) const
{
    // An unusable list is passed over, and the wheel goes to the next one around it.
    if (auto* list =
            Nearest<ScrollView>(Raycast(point), [](const ScrollView& view) { return view.IsUsable(); }))
        list->Wheel(notches);
}

void Canvas::OnKey(const std::string& key) const
{
    if (key != "Escape")
        return;

    const std::vector<Widget*> widgets = ActiveWidgets();
    for (Widget* widget : widgets | std::views::reverse) {
        // The search ends with the first click, so the collected pointers aren't used after a
        // handler may have destroyed widgets.
        if (auto* button = dynamic_cast<Button*>(widget); button && button->isBack && TakesTouches(*button))
            return button->Click();
    }
}

bool Canvas::IsHeld(const Control& control) const
{
    return std::ranges::any_of(m_gestures | std::views::values, [&](const Gesture& gesture) {
        return gesture.pressed == &control || gesture.dragged == &control;
    });
}

} // namespace fc
