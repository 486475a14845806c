#pragma once

#include "engine/mvvm/MessageHub.h"

#include <vector>

namespace fc {

/// The messages of one class that have been published, oldest first.
template <class Message>
struct MessageLog {
    std::vector<Message> messages;
    Subscription listening =
        MessageHub::Subscribe<Message>([this](const Message& message) { messages.push_back(message); });
};

} // namespace fc
