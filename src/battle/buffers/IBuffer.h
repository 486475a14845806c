#pragma once

namespace fc {

class KDQuery;

/// A lasting effect on one unit, which owns it: either the unit's innate one, or one that a skill applied.
class IBuffer {
public:
    virtual ~IBuffer() = default;

    virtual void Init() = 0;
    virtual void Update(KDQuery& findQuery, float disToTarget, float deltaTime) = 0;
    /// Ends it and frees its effect. An applied buffer also takes itself off its unit.
    virtual void Shutdown() = 0;
    virtual bool IsActive() const = 0;
    /// The same kind was applied again.
    virtual void UpdateBufferData(int damage, float duration) = 0;
};

} // namespace fc
