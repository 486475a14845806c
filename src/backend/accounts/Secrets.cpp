/*
 * Makes random secrets, digests secrets, and hashes and checks passwords, all through libsodium.
 * Each public function calls `StartSodium` first, because the library has to be initialised before
 * it is used.
 */
#include "backend/accounts/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace fc {
namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium()
{
    // The static initialises once, even when threads race here, and remembers a failure, so later
    // calls throw too. libsodium returns 1 when it was already started, hence `>= 0`.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium does not start");
}

std::string ToHex(const Bytes& bytes)
{
    // Padded to two digits: a byte of 7 gives "07", so 32 bytes make 64 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string RandomSecret()
{
    StartSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::string DigestOf(std::string_view secret)
{
    StartSodium();
    Bytes digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return ToHex(digest);
}

std::string HashPassword(std::string_view password, HashEffort effort)
{
    StartSodium();
    const bool full = effort == HashEffort::Full;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw std::runtime_error("no memory to hash a password");
    // Stops at the terminating zero. The text carries its own salt and costs, so `MatchesHash`
    // needs no effort argument.
    return hash.data();
}

bool MatchesHash(std::string_view password, const std::string& hash)
{
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace fc
