#include "app/main/SaveNotices.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cerrno>

namespace fc {
namespace {

/// Says why the last write failed, and tries it again on request.
class SaveFailedDialog : public Window {
public:
    explicit SaveFailedDialog(Node& node) : Window(node)
    {
        Handle("OnRetry", [this] { Service<IUserDataService>().RetrySave(); });
    }

    void Tell(int failure)
    {
        const char* key = failure == ENOSPC || failure == EDQUOT                      ? "fullKey"
                          : failure == EROFS || failure == EACCES || failure == EPERM ? "readOnlyKey"
                          : failure == ETIMEDOUT                                      ? "hungKey"
                                                                                      : "brokenKey";
        Find<Text>("message").SetKey(Authored<std::string>(key));
    }
};

class SaveRestoredDialog : public Window {
public:
    explicit SaveRestoredDialog(Node& node) : Window(node)
    {
        Handle("OnClose", [this] { Dismiss(); });
    }

    /// Says which it was: the copy brought back, part of the save kept, or a new game.
    void Tell(Preferences::Recovery recovery)
    {
        const std::string_view kind = recovery == Preferences::Recovery::FromCopy  ? "restored"
                                      : recovery == Preferences::Recovery::Partial ? "partial"
                                                                                   : "lost";
        Find<Text>("title").SetKey(Authored<std::string>(fmt::format("{}Title", kind)));
        Find<Text>("message").SetKey(Authored<std::string>(fmt::format("{}Key", kind)));
    }
};

/// Shows or dismisses a window of its own.
template <class T>
T* ShowWhile(WindowManager& windows, Ref<Window>& window, bool shown, std::string_view path)
{
    if (shown && !window) {
        T& opened = windows.Load<T>(path);
        opened.Show();
        window = opened;
    } else if (!shown && window) {
        window->Dismiss();
        window = {};
    }
    return window ? static_cast<T*>(window.Get()) : nullptr;
}

} // namespace

void SaveNotices::Update(float /*deltaTime*/)
{
    const SaveState state = m_userDataService.GetSaveState();
    if (state.recovery != Preferences::Recovery::None && !std::exchange(m_toldOfRecovery, true)) {
        SaveRestoredDialog& dialog = m_windows.Load<SaveRestoredDialog>("UI/SaveRestored");
        dialog.Tell(state.recovery);
        dialog.Show();
    }

    // Until the write lands the window covers the screen, and takes every touch: nothing more is spent.
    if (SaveFailedDialog* failed =
            ShowWhile<SaveFailedDialog>(m_windows, m_failed, state.HoldsSpending(), "UI/SaveFailed"))
        failed->Tell(state.failure);
    ShowWhile<Window>(m_windows, m_saving, state.waited > kPatienceSeconds && !state.HoldsSpending(),
                      "UI/Saving");
}

} // namespace fc
