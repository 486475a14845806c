#pragma once

#include <string>
#include <string_view>

namespace fc {

/// 256 bits from the system's generator, as text.
std::string RandomSecret();

/// A quick one-way digest, for secrets that nobody can guess.
std::string DigestOf(std::string_view secret);

enum class HashEffort {
    Full,
    Least, ///< only for a password that came from `RandomSecret`
};

/// A salted Argon2id hash. At full effort it takes about a tenth of a second and 64 MiB, and so does checking
/// it: the caller decides how many may run at once.
std::string HashPassword(std::string_view password, HashEffort effort);
bool MatchesHash(std::string_view password, const std::string& hash);

} // namespace fc
