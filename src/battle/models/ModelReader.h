#pragma once

#include "battle/models/ModelKit.h"

namespace fc {

/// Assembles the model that a <Model> element describes.
SoldierModel ReadModel(const Element& root, const ModelKit& kit);

} // namespace fc
