#pragma once

#include "core/types/SoldierType.h"
#include "engine/scene/SceneSingleton.h"

namespace fc {

class Node;

/// The tip that hangs over the selected group. The board only asks for it; the interface shows it.
/// There is no `instance` while no interface is up.
class IUnitLevelTips : public SceneSingleton<IUnitLevelTips> {
public:
    IUnitLevelTips() : SceneSingleton(this) {}
    virtual ~IUnitLevelTips() = default;

    /// Shows the type's name and the level `height` above `target`, and follows it. No buttons yet.
    virtual void Show(Node& target, SoldierType type, int level, float height) = 0;
    /// Pops the recycle and attribute buttons in or out.
    virtual void ShowHuiShou(bool show) = 0;
    virtual void Hide() = 0;
};

} // namespace fc
