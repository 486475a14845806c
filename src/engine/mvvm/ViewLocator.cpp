/*
 * Turns a tree of template elements into widgets, finding the maker for a tag in `m_widgets`.
 * `Build` configures a widget from its element, builds the children depth first, calls `OnBuilt`
 * and then attaches behaviours. `Load` adds its component after that and ends with
 * `RequireHandlers`, so the component's constructor has to claim the handler names through
 * `WidgetComponent::Handle`.
 */
#include "engine/mvvm/ViewLocator.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace fc {

template <class T>
void ViewLocator::RegisterWidget(std::string tag)
{
    m_widgets[std::move(tag)] = [](Widget& parent) -> Widget& { return parent.AddChild<T>(); };
}

ViewLocator::ViewLocator(const Assets& assets) : m_templates(assets)
{
    RegisterWidget<Widget>("Group");
    RegisterWidget<Image>("Image");
    RegisterWidget<Text>("Text");
    RegisterWidget<Stack>("Row");
    RegisterWidget<Stack>("Column");
    RegisterWidget<Grid>("Grid");
    RegisterWidget<ScrollView>("ScrollView");
    RegisterWidget<RecyclingList>("RecyclingList");
    RegisterWidget<ParticleEmitter>("Particles");

    // These have no look of their own; the kit dresses them, under the names without "Bare".
    RegisterWidget<Button>("BareButton");
    RegisterWidget<Toggle>("BareToggle");
    RegisterWidget<Slider>("BareSlider");
    RegisterWidget<InputField>("BareInputField");
    RegisterWidget<Dropdown>("BareDropdown");

    RegisterBehaviour<Motion>("Motion");
}

Widget& ViewLocator::Instantiate(std::string_view path, Widget& parent)
{
    return Build(m_templates.Load(path), parent);
}

Widget& ViewLocator::Build(const Element& element, Widget& parent) const
{
    const auto maker = m_widgets.find(element.tag);
    // An unknown tag fails before anything is added to `parent`.
    if (maker == m_widgets.end())
        element.Fail("is no widget, behaviour or component:", element.tag);

    Widget& widget = maker->second(parent);
    try {
        widget.Configure(element);
        element.RejectUnread();
        for (const Element& child : element.children) {
            // "Values" is data that a `WidgetComponent` reads later, and behaviours wait for the
            // second pass. A misspelt behaviour is taken for a widget here and fails in the nested
            // `Build`.
            if (child.tag != "Values" && !m_behaviours.contains(child.tag))
                Build(child, widget);
        }
        widget.OnBuilt();

        // Last, so that a behaviour finds the widgets it works on.
        for (const Element& child : element.children) {
            if (const auto behaviour = m_behaviours.find(child.tag); behaviour != m_behaviours.end()) {
                behaviour->second(widget, child);
                child.RejectUnread();
            }
        }
    } catch (...) {
        // An error deep in the template passes through here at each level on its way out, so the
        // half-built ancestors go too, innermost first.
        widget.Destroy();
        throw;
    }
    return widget;
}

void ViewLocator::RequireHandlers(const Widget& widget)
{
    // `Handle` clears `wantedHandler` on the controls it answers, so a name that is still there
    // was never claimed.
    if (const auto* control = dynamic_cast<const Control*>(&widget);
        control && !control->wantedHandler.empty())
        control->source->Fail("has no handler", control->wantedHandler);
    for (const Widget* child : widget.ChildWidgets())
        RequireHandlers(*child);
}

} // namespace fc
