/*
 * Derives damage factors from a single table of which element preys on which. Beats reads that
 * table in one direction and ElementFactor asks it both ways, so a changed pairing needs an edit
 * in one place only.
 */
#include "battle/units/Elements.h"

namespace fc {
namespace {

constexpr float kAdvantage = 2.0f;
constexpr float kDisadvantage = 0.5f;

ElementAttr PreyOf(ElementAttr element)
{
    switch (element) {
    case ElementAttr::Water: return ElementAttr::Fire;
    case ElementAttr::Fire: return ElementAttr::Electricity;
    case ElementAttr::Electricity: return ElementAttr::Water;
    case ElementAttr::Light: return ElementAttr::Dark;
    case ElementAttr::Dark: return ElementAttr::Light;
    default: return ElementAttr::None;
    }
}

} // namespace

ElementAttr ElementOf(SoldierType type)
{
    switch (type) {
    case SoldierType::JingYingHuoFaShi: return ElementAttr::Fire;
    case SoldierType::JingYingSheShou: return ElementAttr::Water;
    case SoldierType::JingYingDianFaShi: return ElementAttr::Electricity;
    case SoldierType::AiRenZhanShi: return ElementAttr::Dark;
    case SoldierType::JingYingQiBing: return ElementAttr::Light;
    default: return ElementAttr::None;
    }
}

bool Beats(ElementAttr attacker, ElementAttr victim)
{
    // Without the first test None would beat None, since PreyOf answers None for it.
    return victim != ElementAttr::None && PreyOf(attacker) == victim;
}

float ElementFactor(ElementAttr attacker, ElementAttr victim)
{
    if (Beats(attacker, victim))
        return kAdvantage;
    const bool resistsItself = victim == ElementAttr::Light || victim == ElementAttr::Dark;
    // Light against Dark has already returned 2, whichever attacks. The reverse test serves the
    // ring of three: Fire on Water gives 0.5. Fire on Fire gives 1, Light on Light 0.5.
    if (Beats(victim, attacker) || (resistsItself && attacker == victim))
        return kDisadvantage;
    return 1.0f;
}

} // namespace fc
