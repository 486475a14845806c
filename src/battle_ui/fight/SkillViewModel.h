#pragma once

#include "core/services/ILevelService.h"
#include "core/services/IUserDataService.h"

namespace fc {

/// Who has a head on the skill panel, and whether their skills fire by themselves.
class SkillViewModel {
public:
    SkillViewModel(const ILevelService& levelService, IUserDataService& userDataService)
        : m_levelService(levelService), m_userDataService(userDataService)
    {
    }

    /// The player's own heroes, without the ghosts.
    SoldierUnitList GetHeroes() const;

    bool IsAutomatic() const { return m_userDataService.GetisVoluntarily(); }
    void ToggleAutomatic() const { m_userDataService.SetisVoluntarily(!IsAutomatic()); }

private:
    const ILevelService& m_levelService;
    IUserDataService& m_userDataService;
};

} // namespace fc
