#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Marks an object as an Android order; it has no behaviour.
class OrderAndroid : public Component {
public:
    using Component::Component;
};

} // namespace fc
