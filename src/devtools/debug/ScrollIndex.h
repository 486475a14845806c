#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Lets a cell of a list remember which entry it was given.
class ScrollIndex : public Component {
public:
    using Component::Component;

    void ScrollCellIndex(int idx)
    {
        index = idx;
        if (IndexAction)
            IndexAction(idx);
    }

    std::function<void(int)> IndexAction;
    int index = 0;
    std::string info;
};

} // namespace fc
