#pragma once

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/Widget.h"

namespace fc {

/// Builds widgets from templates, by resource path. Each call gives a new instance.
class ViewLocator {
public:
    explicit ViewLocator(const Assets& assets);

    /// Lets templates attach `T(node, element)` to a widget by writing `<tag .../>` inside it.
    template <class T>
    void RegisterBehaviour(std::string tag)
    {
        m_behaviours[std::move(tag)] = [](Widget& widget, const Element& element) { widget.Add<T>(element); };
    }

    /// Reads a template now, so that opening it later is quick.
    void Preload(std::string_view path) { m_templates.Load(path); }

    /// The widgets alone, as the last child of `parent`.
    Widget& Instantiate(std::string_view path, Widget& parent);

    /// The widgets, with a `T(node, args...)` on their root, which must bind every handler that the
    /// template names. If anything fails, nothing is left behind.
    template <class T, class... Args>
    T& Load(std::string_view path, Widget& parent, Args&&... args)
    {
        Widget& root = Instantiate(path, parent);
        try {
            T& component = root.Add<T>(std::forward<Args>(args)...);
            RequireHandlers(root);
            return component;
        } catch (...) {
            root.Destroy();
            throw;
        }
    }

private:
    template <class T>
    void RegisterWidget(std::string tag);
    Widget& Build(const Element& element, Widget& parent) const;
    static void RequireHandlers(const Widget& widget);

    TemplateLibrary m_templates;
    std::map<std::string, Widget& (*)(Widget& parent), std::less<>> m_widgets;
    std::map<std::string, void (*)(Widget&, const Element&), std::less<>> m_behaviours;
};

} // namespace fc
