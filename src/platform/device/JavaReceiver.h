#pragma once

#include "engine/scene/Scene.h"

namespace fc {

/// A component to whose object the Java side sends messages, by the object's name.
class JavaReceiver : public Component {
public:
    using TextEvent = Signal<const std::string&>;

    explicit JavaReceiver(Node& node) : Component(node)
    {
        if (node.Parent() == &node.GetScene().Root())
            node.SetParent(node.GetScene().Persistent());
    }

    /// False when it knows no message of that name.
    virtual bool Receive(std::string_view method, const std::string& payload) = 0;
};

} // namespace fc
