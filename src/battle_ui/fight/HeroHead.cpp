/*
 * Mirrors one hero's energy and death on a skill button. SetHero binds the unit and shows the
 * head, Refresh copies the unit's current state to the widgets, and Clear lets go of the unit and
 * hides the head. Refresh and IsReady tolerate an empty head; the other state methods read m_hero
 * unchecked.
 */
#include "battle_ui/fight/HeroHead.h"

#include "battle/field/BattleZoneProp.h"
#include "battle/units/SoldierUnit.h"
#include "core/messages/BoardMessages.h"
#include "engine/ui/ParticleEmitter.h"

namespace fc {

void HeroHead::SetHero(std::shared_ptr<const SoldierUnit> hero)
{
    m_hero = std::move(hero);
    const BattleZoneProp& zone = *BattleZoneProp::instance;
    // A type without an entry leaves the previous sprite in place, here and for the attribute
    // below.
    if (const SoldierNameAndIcon* display = zone.GetSoldierNameAndIcon(m_hero->prop.type))
        m_icon.SetSprite(display->icon);
    if (const SoldierHeroSkill* skill = zone.GetSoldierHeroSkill(m_hero->prop.type))
        m_attribute.SetSprite(skill->AttributeImage);
    Root().SetActive(true);
    Refresh();
}

void HeroHead::Clear()
{
    m_hero.reset();
    Root().SetActive(false);
}

void HeroHead::Refresh()
{
    if (!m_hero)
        return;

    SetSkillHeadState();
    SetSkillHeadGrey();
}

void HeroHead::SetSkillHeadState()
{
    // At least 1, so that a hero with no maximum does not divide by zero. With 30 of 120 points
    // the mask covers 0.75 of the icon.
    const auto full = static_cast<float>(std::max(m_hero->prop.maxEnergyPoint, 1));
    const float energy = IsDead() ? 0 : std::min(static_cast<float>(m_hero->curEnergyPoint) / full, 1.0f);
    m_mask.fillAmount = 1 - energy;
    m_ready.SetActive(IsReady());
}

void HeroHead::SetSkillHeadGrey()
{
    Find<Button>("head").SetEnabled(!IsDead());
}

bool HeroHead::IsReady() const
{
    // The null test has to come first, because IsDead dereferences the hero.
    return m_hero && !IsDead() && m_hero->curEnergyPoint >= m_hero->prop.maxEnergyPoint;
}

void HeroHead::Cast(Sender sender)
{
    // The check below reads the energy after this call: a head that is no longer ready has spent
    // it, and the effect plays.
    MessageHub::Publish(ActiveSkillMessage{{sender}, m_hero->prop.ultimateSkill});

    // A hero on the road to the next trial stage keeps the energy.
    if (!IsReady())
        Find<ParticleEmitter>("castFx").Play();
}

bool HeroHead::IsDead() const
{
    return m_hero->currState == AIState::Death;
}

} // namespace fc
