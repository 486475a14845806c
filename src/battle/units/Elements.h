#pragma once

#include "core/types/BattleTypes.h"
#include "core/types/SoldierType.h"

namespace fc {

/// Only the five heroes have an element.
ElementAttr ElementOf(SoldierType type);

/// Water beats Fire beats Electricity beats Water; Light and Dark beat each other.
bool Beats(ElementAttr attacker, ElementAttr victim);

/// What the attacker's damage is multiplied by: 2, 1 or 0.5.
float ElementFactor(ElementAttr attacker, ElementAttr victim);

} // namespace fc
