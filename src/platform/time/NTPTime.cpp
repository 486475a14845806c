/*
 * Sends one 48-byte request to the configured time server and turns the transmit time of its
 * answer into local ticks. The answer counts from 1900 in big-endian words, so they are put into
 * the machine's byte order and shifted to the tick epoch before the zone is applied.
 */
#include "platform/time/NTPTime.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/net/Datagram.h"
#include "platform/device/Device.h"
#include "platform/time/NetTimeCheck.h"

#include <bit>
#include <cstring>

namespace fc::Sdk::Phone {
namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::size_t kTransmitSecondsAt = 40;
constexpr std::size_t kTransmitFractionAt = 44;
/// No leap warning, version 3, from a client.
constexpr char kRequestHeader = 27;
constexpr std::chrono::milliseconds kTimeout(3000);
// 2,208,988,800 seconds lie between the starts of 1900 and 1970.
constexpr Ticks kYear1900 = kUnixEpochTicks - 2'208'988'800 * kTicksPerSecond;

// Returns 64 bits so that the caller can multiply a full 32-bit word by 1000 without overflow.
std::uint64_t WordAt(const std::string& packet, std::size_t offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, packet.data() + offset, sizeof word);
    return std::endian::native == std::endian::big ? word : NTPTime::swapEndian(word);
}

} // namespace

Ticks NTPTime::getWebTime()
{
    const Settings& settings = Device::Current().engine.settings;
    const std::string& host = settings.GetString("ntpHost");
    if (host.empty())
        throw Error("The setting \"ntpHost\" is empty");

    std::string request(kPacketSize, '\0');
    request.front() = kRequestHeader;
    // `get` holds the calling thread until the exchange ends.
    const std::string answer =
        ExchangeDatagram(host, static_cast<int>(settings.GetNumber("ntpPort")), request, kTimeout).get();
    // Checked before `WordAt`, which reads without looking at the length.
    if (answer.size() < kPacketSize)
        throw Error("{}: an answer of {} bytes holds no time", host, answer.size());

    // The fraction counts in 1/2^32 of a second: 2^31 * 1000 >> 32 gives 500 milliseconds.
    const std::uint64_t milliseconds =
        WordAt(answer, kTransmitSecondsAt) * 1000 + (WordAt(answer, kTransmitFractionAt) * 1000 >> 32);
    return Clock::ToLocal(kYear1900 + static_cast<Ticks>(milliseconds) * (kTicksPerSecond / 1000));
}

std::int64_t NTPTime::getUnixUTC()
{
    return NearestUnixSecond(getWebTime());
}

} // namespace fc::Sdk::Phone
