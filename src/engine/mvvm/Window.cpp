/*
 * Takes a window through its single showing, from hidden at construction to destroyed after
 * `Dismiss`, and tells its manager when the topmost may have changed.
 */
#include "engine/mvvm/Window.h"

#include "engine/base/Error.h"
#include "engine/mvvm/WindowManager.h"

namespace fc {

Window::Window(Node& node) : View(node)
{
    SetVisible(false);
}

WindowManager& Window::GetWindowManager() const
{
    auto* manager = Root().GetInParents<WindowManager>();
    if (!manager)
        throw Error("{} is not in a window container", Path());
    return *manager;
}

void Window::Create()
{
    if (!std::exchange(m_created, true))
        OnCreate();
}

void Window::Show(bool animated)
{
    Create();
    // `OnCreate` may itself have dismissed the window, which must not then come back.
    if (m_dismissed)
        return;

    if (animated)
        Enter();
    else
        SetVisible(true);
    GetWindowManager().UpdateTopmost();
}

void Window::Dismiss()
{
    if (std::exchange(m_dismissed, true))
        return;

    Disappear(Animation(AnimationType::ExitAnimation));
    // Follows `Disappear`, which makes `IsShown` false, so that the manager passes over this
    // window.
    GetWindowManager().UpdateTopmost();
    OnDismiss();
}

} // namespace fc
