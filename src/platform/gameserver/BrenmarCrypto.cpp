/*
 * Digests texts with MD5 and deciphers Base64 texts with DES, both through OpenSSL. EncrpytParam
 * sorts and joins its texts before MD5Hash digests them. DecryptDES feeds the decoded text and
 * vector to Decipher; the helpers throw an Error on unusable input, which DecryptDES logs and
 * turns into nothing.
 */
#include "platform/gameserver/BrenmarCrypto.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"

#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace fc::Sdk::BrenmarCrypto {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kBlockSize = 8;
constexpr std::size_t kDigestSize = 16;

/// UTF-8 sorts as UTF-16 does, but for U+E000 to U+FFFF, which UTF-16 puts after everything else.
int Utf16Rank(unsigned char byte)
{
    // The lead bytes 0xEE and 0xEF become 494 and 495, above 0xF0 to 0xF4, which lead the
    // characters that UTF-16 writes as surrogate pairs. So U+1F600 (F0 ...) sorts before U+FF01
    // (EF ...), the reverse of plain byte order.
    return byte == 0xee || byte == 0xef ? byte + 0x100 : byte;
}

bool PrecedesInUtf16(const std::string& one, const std::string& other)
{
    return std::ranges::lexicographical_compare(one, other, {}, Utf16Rank, Utf16Rank);
}

Bytes DecodeBase64(std::string_view text)
{
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    const Bytes input(text.begin(), text.end());
    // Three bytes come from four characters, so the input's size is room enough.
    Bytes bytes(input.size());
    int body = 0;
    int tail = 0;
    EVP_DecodeInit(decoder.get());
    // Zero is no error here, as it marks the end of the data; only a negative result is.
    if (EVP_DecodeUpdate(decoder.get(), bytes.data(), &body, input.data(), static_cast<int>(input.size())) <
            0 ||
        EVP_DecodeFinal(decoder.get(), bytes.data() + body, &tail) < 0)
        throw Error("the text is not Base64");
    bytes.resize(static_cast<std::size_t>(body + tail));
    return bytes;
}

Bytes DecodeVector(const std::string& hex)
{
    Bytes iv(kBlockSize);
    std::size_t size = 0;
    // Fewer digits convert without complaint, so the size is checked too: 14 digits give 7 bytes
    // and are refused.
    if (!OPENSSL_hexstr2buf_ex(iv.data(), iv.size(), &size, hex.c_str(), 0) || size != kBlockSize)
        throw Error("the vector is not {} hexadecimal digits", 2 * kBlockSize);
    return iv;
}

std::string Decipher(const Bytes& input, std::string_view key, const Bytes& iv)
{
    if (key.size() != kBlockSize)
        throw Error("the key is not {} bytes long", kBlockSize);

    // Triple DES with one key three times is single DES, which OpenSSL only has in its legacy provider.
    Bytes keys;
    // The cipher reads 24 bytes from this buffer, whatever its size, hence the length check above.
    for (int round = 0; round < 3; ++round)
        keys.insert(keys.end(), key.begin(), key.end());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // OpenSSL may write up to one block more than it is given.
    Bytes plain(input.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    // The update holds back the last block; the final call checks its padding and writes what
    // remains after `body`.
    if (!EVP_DecryptInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, keys.data(), iv.data()) ||
        !EVP_DecryptUpdate(cipher.get(), plain.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_DecryptFinal_ex(cipher.get(), plain.data() + body, &tail))
        throw Error("the key is wrong, or the text is cut short");
    return {plain.begin(), plain.begin() + body + tail};
}

} // namespace

std::string MD5Hash(std::string_view text)
{
    std::array<unsigned char, kDigestSize> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw Error("MD5 is not available");
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string EncrpytParam(std::vector<std::string> texts)
{
    // Sorting first makes the digest independent of the caller's order: "b", "a" is digested as
    // "a&b".
    std::ranges::sort(texts, PrecedesInUtf16);
    return MD5Hash(fmt::to_string(fmt::join(texts, "&")));
}

std::optional<std::string> DecryptDES(std::string_view base64, std::string_view key, const std::string& hexIv)
{
    try {
        return Decipher(DecodeBase64(base64), key, DecodeVector(hexIv));
    } catch (const Error& error) {
        Log::Error("DES解密字符串错误 : {}", error.what());
        return std::nullopt;
    }
}

} // namespace fc::Sdk::BrenmarCrypto
