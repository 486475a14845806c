#pragma once

#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"
#include "engine/mvvm/Window.h"

namespace fc {

/// The choice of the three daily bosses.
class BossDialog : public Window {
public:
    explicit BossDialog(Node& node);

    /// Shows the tickets that are left, and switches off the bosses that have none.
    void Init();

private:
    void OnBattle(int boss);

    IUserDataService& m_userDataService = Service<IUserDataService>();
    ILevelService& m_levelService = Service<ILevelService>();
};

} // namespace fc
