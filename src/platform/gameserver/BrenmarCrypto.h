#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How the maker's game server signs requests and enciphers replies. MD5 and DES are what it speaks; nothing
/// else in the game should use them.
namespace fc::Sdk::BrenmarCrypto {

/// 32 hexadecimal digits in upper case.
std::string MD5Hash(std::string_view text);

/// The digest of the texts, sorted by their UTF-16 code units and joined by "&".
std::string EncrpytParam(std::vector<std::string> texts);

/// Base64 of DES in CBC mode, under a key of 8 characters and a vector of 16 hexadecimal digits. A failure is
/// logged, and gives nothing.
std::optional<std::string> DecryptDES(std::string_view base64, std::string_view key,
                                      const std::string& hexIv);

} // namespace fc::Sdk::BrenmarCrypto
