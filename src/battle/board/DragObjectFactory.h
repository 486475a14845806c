/*
 * Hangs each new group on its own child node of one parent; a reset puts back only that node and
 * leaves the group's record and soldiers as they are.
 */
#pragma once

#include "battle/board/DragGroup.h"
#include "engine/scene/ObjectPool.h"

namespace fc {

/// Makes the pooled objects of the board's groups.
class DragObjectFactory : public ObjectFactory<DragGroup> {
public:
    explicit DragObjectFactory(Node& parent) : m_parent(parent) {}

    DragGroup& Create() override { return m_parent.AddChild().Add<DragGroup>(); }

    void Reset(DragGroup& group) override
    {
        Node& node = group.GetNode();
        node.SetActive(false);
        node.name = "Drag Object";
        node.position = Vec3(0);
        node.rotation = Vec3(0);
    }

private:
    Node& m_parent;
};

} // namespace fc
