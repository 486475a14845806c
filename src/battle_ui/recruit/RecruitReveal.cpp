/*
 * Dresses the panel in the won group's name and colour, then builds a single tween in which the
 * figure, the name and the stars pop in.
 */
#include "battle_ui/recruit/RecruitReveal.h"

#include "core/tips/GetSoldierTips.h"
#include "engine/ui/ParticleEmitter.h"

namespace fc {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kStarInterval = 0.12f;

} // namespace

void RecruitReveal::Show(const SoldierData& soldier)
{
    Root().SetActive(true);
    m_name.SetText(GetSoldierTips::instance->GetSoldierName(soldier.type));
    m_name.color = m_rays.color = GetSoldierTips::instance->GetSoldierColor(soldier.type);
    if (GradeOf(soldier.type) > kCommonGrade)
        Find<ParticleEmitter>("confetti").Play();

    Tween entrance =
        Tween::PopIn(m_figure, kPopSeconds).Insert(m_nameDelay, Tween::PopIn(m_name, kPopSeconds));
    // The first star starts as the figure's pop ends, at 0.3 seconds, the next at 0.42 and 0.54,
    // each overlapping the one before.
    float time = kPopSeconds;
    for (Node* star : m_stars.Children()) {
        entrance.Insert(time, Tween::PopIn(*star, kPopSeconds));
        time += kStarInterval;
    }
    Animate(m_entrance, entrance);
}

} // namespace fc
