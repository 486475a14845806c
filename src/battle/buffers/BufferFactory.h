#pragma once

#include "battle/buffers/IBuffer.h"
#include "core/types/BattleTypes.h"

#include <memory>

namespace fc {

class ILevelService;
class SoldierUnit;

/// A charge, invincibility, burning or holy light; null for any other kind.
std::unique_ptr<IBuffer> CreateBuffer(SoldierBuffer buffer, SoldierUnit& soliderUnit,
                                      ILevelService& levelService, float duration, int damager);

/// A weakened attack or a paralysis; null for any other kind.
std::unique_ptr<IBuffer> CreateBuffer(SoldierBuffer buffer, SoldierUnit& soliderUnit,
                                      const SoldierUnit& launcherSoldierUnit, float duration);

} // namespace fc
