#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// The box by which a finger picks its node out of the world. It stays upright however the node turns.
class BoxCollider : public Component {
public:
    using Component::Component;

    Vec3 WorldCenter() const { return GetNode().WorldPosition() + center; }

    Vec3 center{0};
    Vec3 size{1};
};

} // namespace fc
