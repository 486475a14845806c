#pragma once

#include <string>
#include <string_view>

namespace fc {

/// AES-128 in CBC mode with PKCS#7 padding.
class AesCipher {
public:
    struct Result {
        std::string bytes;
        bool whole =
            false; ///< false: the input was cut short or badly padded, and `bytes` is what came first
    };

    /// Throws `Error` unless both are 16 bytes long.
    AesCipher(std::string key, std::string iv);

    std::string Encrypt(std::string_view plain) const;
    Result Decrypt(std::string_view enciphered) const;

private:
    Result Run(std::string_view input, bool encrypt) const;

    std::string m_key;
    std::string m_iv;
};

} // namespace fc
