#pragma once

#include "engine/mvvm/WidgetComponent.h"

namespace fc {

/// Tells the player that the board has no free cell.
class MessageErrorFull : public WidgetComponent, public SceneSingleton<MessageErrorFull> {
public:
    explicit MessageErrorFull(Node& node) : WidgetComponent(node), SceneSingleton(this) {}

    /// While the pop-up is up, starts it again.
    void NewTips();

private:
    Widget& m_messageErrorFull = Find("messageErrorFull");
    const std::string m_errorAudio = Authored<std::string>("errorAudio");
    TweenHandle m_sequence;
};

} // namespace fc
