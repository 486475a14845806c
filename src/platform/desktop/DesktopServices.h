#pragma once

#include "platform/device/JavaHost.h"

#include <optional>

namespace fc {

/// The desktop's reply to a call of the maker's game services: a success that says it is simulated. Nothing
/// for any other call.
std::optional<JavaMessage> SimulateServiceReply(const JavaCall& call);

} // namespace fc
