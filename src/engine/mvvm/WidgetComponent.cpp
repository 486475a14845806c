/*
 * Connects the code of a component to the widgets, texts and authored values of its template.
 * `Handle` and `OnUse` both listen to a control's `used` signal, one by the handler name in the
 * template and the other by the control's own name.
 */
#include "engine/mvvm/WidgetComponent.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"

namespace fc {
namespace {

void CollectWanting(Widget& widget, std::string_view handler, std::vector<Control*>& controls)
{
    if (auto* control = dynamic_cast<Control*>(&widget); control && control->wantedHandler == handler)
        controls.push_back(control);
    for (Widget* child : widget.ChildWidgets())
        CollectWanting(*child, handler, controls);
}

} // namespace

void WidgetComponent::Handle(std::string_view handler, const std::function<void()>& action)
{
    std::vector<Control*> controls;
    CollectWanting(m_root, handler, controls);
    for (Control* control : controls) {
        // Marks the control as answered for `ViewLocator::RequireHandlers`. A second `Handle` with
        // the same name no longer finds it.
        control->wantedHandler.clear();
        Keep(control->used.Connect(action));
    }
}

void WidgetComponent::OnUse(std::string_view control, std::function<void()> action)
{
    // This leaves `wantedHandler` alone, so a control whose template names a handler still needs
    // `Handle`.
    Keep(Find<Control>(control).used.Connect(std::move(action)));
}

void WidgetComponent::BindLanguage(std::function<void()> relabel)
{
    Bind(GetEngine().localization.language, [relabel](Language) { relabel(); });
}

std::string WidgetComponent::Localize(std::string_view key) const
{
    const Localization& localization = GetEngine().localization;
    if (!localization.Has(key))
        throw Error("{}: no text for the key \"{}\"", m_root.source ? m_root.source->file : m_root.name, key);
    return localization.GetText(key);
}

ViewLocator& WidgetComponent::Views() const
{
    return GetEngine().views;
}

const Element& WidgetComponent::ValuesWith(std::string_view name) const
{
    if (!m_root.source)
        throw Error("{} has no template to give \"{}\"", m_root.name, name);

    // From the end: where a component is used, its own values can be overridden.
    for (const Element& child : m_root.source->children | std::views::reverse) {
        // The search goes by name: a later "Values" that lacks this one does not hide an earlier
        // one that has it.
        if (child.tag == "Values" && child.Has(name))
            return child;
    }
    m_root.source->Fail("has no authored value", name);
}

} // namespace fc
