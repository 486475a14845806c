#pragma once

#include "app/main/ResidentViews.h"
#include "core/services/ILevelService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "engine/base/Log.h"
#include "engine/mvvm/WindowManager.h"

namespace fc {

/// One of the main window's jobs, with what they all work with.
class MainWindowPart : public WidgetComponent {
public:
    MainWindowPart(Node& node, const ResidentViews& views) : WidgetComponent(node), m_views(views) {}

protected:
    /// Opens a new window. `prepare` hands it its data, and calls `Create` or `Show` itself when the data
    /// has to come after them. A window that fails is logged, and leaves nothing on the screen.
    template <class T>
    void Open(std::string_view path, const std::function<void(T&)>& prepare = {}) const
    {
        T* window = nullptr;
        try {
            window = &m_windows.Load<T>(path);
            if (prepare)
                prepare(*window);
            if (!window->IsVisible())
                window->Show();
        } catch (const std::exception& error) {
            Log::Warn("could not open {}: {}", path, error.what());
            if (window)
                window->Root().Destroy();
        }
    }

    /// Shows a resident view; a failure is logged like a window's.
    static void ShowGuarded(auto& view)
    {
        try {
            view.Show(true);
        } catch (const std::exception& error) {
            Log::Warn("could not open {}: {}", view.Path(), error.what());
        }
    }

    const ResidentViews& m_views;
    WindowManager& m_windows = *Root().GetInParents<WindowManager>();
    ILevelService& m_levelService = Service<ILevelService>();
    IUserDataService& m_userDataService = Service<IUserDataService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
};

} // namespace fc
