#pragma once

#include "app/main/MainWindowPart.h"

namespace fc {

/// Tells the player how the save stands: that it is saving, when a paid change has waited for the disk a
/// while; that it cannot, while the write of one fails; and, once, that a damaged save was replaced.
class SaveNotices : public MainWindowPart {
public:
    using MainWindowPart::MainWindowPart;

    /// How long a paid change waits before the player is told that the game is saving.
    static constexpr double kPatienceSeconds = 1;

    void Update(float deltaTime) override;

private:
    bool m_toldOfRecovery = false;
    Ref<Window> m_saving;
    Ref<Window> m_failed;
};

} // namespace fc
