#pragma once

#include "engine/mvvm/View.h"

namespace fc {

class WindowManager;

/// A view that is made for one showing: loaded by a `WindowManager`, given its data, created, shown, and
/// destroyed once it has been dismissed.
class Window : public View {
public:
    explicit Window(Node& node);

    WindowManager& GetWindowManager() const;

    /// Runs `OnCreate`, once. `Show` does so too if nobody has.
    void Create();
    void Show(bool animated = true);

    /// Plays the exit animation and destroys the window. Asking again changes nothing.
    void Dismiss();
    bool IsDismissed() const { return m_dismissed; }

protected:
    /// For what depends on the data that the window was given after loading.
    virtual void OnCreate() {}

    /// The window begins to leave.
    virtual void OnDismiss() {}

private:
    friend class WindowManager;

    void OnHidden() final { Root().Destroy(); }

    bool m_created = false;
    bool m_dismissed = false;
};

} // namespace fc
