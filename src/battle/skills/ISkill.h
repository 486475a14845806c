#pragma once

namespace fc {

class KDQuery;

/// What a unit casts, in place of an attack or as a hero's ultimate. The unit owns it.
class ISkill {
public:
    virtual ~ISkill() = default;

    virtual void Init() {}
    /// Performs the skill from where the caster stands, at its present target.
    virtual void Cast(KDQuery& findQuery, float disToTarget) = 0;
};

} // namespace fc
