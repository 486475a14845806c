#pragma once

namespace fc {

class Node;

/// Creates under `parent` all that a battle needs in its scene: the field, the cameras, the touch selector
/// and the effects. Comes before `ILevelService::Init`.
void BuildBattleScene(Node& parent);

} // namespace fc
