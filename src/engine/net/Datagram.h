#pragma once

#include <chrono>
#include <future>
#include <string>

namespace fc {

/// Sends one UDP datagram to the first IPv4 address of a host, and returns at once. The future gives the one
/// that comes back, or throws an `Error` for a failed look-up, a refusal or a time-out. Dropping it never
/// waits.
std::future<std::string> ExchangeDatagram(std::string host, int port, std::string request,
                                          std::chrono::milliseconds timeout);

} // namespace fc
