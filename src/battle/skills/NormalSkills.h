#pragma once

#include "battle/skills/Skill.h"

// The skills that a unit casts by itself, in place of an attack, whenever its cooldown has run out.
namespace fc {

/// A meteor on the caster's target.
class YunShiSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;
};

/// Lightning on the six nearest enemies.
class ShanDianSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;
};

/// A fan of three arrows of light.
class ShanXingGuangJianSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;
};

/// A thunder clap that hurts up to twelve enemies around the caster.
class LeiTingZhengJiSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;
};

/// A rocket on each of the three nearest enemies.
class HuoJianDanSkill final : public Skill {
public:
    using Skill::Skill;
    void Cast(KDQuery& findQuery, float disToTarget) override;
};

} // namespace fc
