#pragma once

#include "battle/skills/Skill.h"
#include "engine/time/Routine.h"

// The skills that the player's heroes spend their energy on.
namespace fc {

/// The dwarf shields himself and draws every enemy but the heroes.
class AoManTiaoXinSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;
};

/// A volley into the sky, which comes down as a rain of ice where the target stood, even if the caster has
/// fallen by then.
class HanBingJianYuSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;

private:
    Routine Rain();
    void FallStageEffect() const;
    void HitTarget() const;
    void SendDamage(SoldierUnit& target) const;

    Vec3 m_targetPos{0.0f};
};

/// Heals the caster's whole side.
class ShengGuangBiYouSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;

private:
    int GetBloodReturnValue() const;
};

/// A fan of three stunning bolts.
class LeiDianTuxiSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;
};

/// Divine fire on the caster's target.
class ShenHuoJiangLinSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;
};

} // namespace fc
