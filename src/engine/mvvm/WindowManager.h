#pragma once

#include "engine/mvvm/Window.h"

namespace fc {

/// A container of windows, the newest on top.
class WindowManager : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

    /// A new window, not yet created or shown.
    template <std::derived_from<Window> T, class... Args>
    T& Load(std::string_view path, Args&&... args)
    {
        return Views().Load<T>(path, Root(), std::forward<Args>(args)...);
    }

    /// The topmost window of that class that has not been dismissed.
    template <std::derived_from<Window> T = Window>
    T* FindWindow() const
    {
        for (const Widget* child : Root().ChildWidgets() | std::views::reverse) {
            if (T* window = child->Get<T>(); window && window->IsShown())
                return window;
        }
        return nullptr;
    }

private:
    friend class Window;

    void UpdateTopmost();

    Ref<Window> m_topmost;
};

/// The scene's home for window containers.
class GlobalWindowManager : public WidgetComponent, public SceneSingleton<GlobalWindowManager> {
public:
    explicit GlobalWindowManager(Node& node) : WidgetComponent(node), SceneSingleton(this) {}

    WindowManager& CreateContainer(std::string name);
};

} // namespace fc
