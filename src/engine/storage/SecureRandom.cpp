/*
 * Draws bytes from OpenSSL's generator and writes each as two hexadecimal digits, so 16 bytes give
 * 32 characters.
 */
#include "engine/storage/SecureRandom.h"

#include "engine/base/Error.h"

#include <openssl/rand.h>

#include <vector>

namespace fc {

std::string SecureRandomHex(std::size_t bytes)
{
    std::vector<unsigned char> drawn(bytes);
    if (RAND_bytes(drawn.data(), static_cast<int>(bytes)) != 1)
        throw Error("The system gives no random numbers");
    return fmt::format("{:02x}", fmt::join(drawn, ""));
}

} // namespace fc
