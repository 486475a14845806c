/*
 * Encrypts and decrypts through one OpenSSL routine, whose failure Encrypt turns into an
 * exception, while Decrypt hands back the flag with whatever bytes came out.
 */
#include "engine/storage/AesCipher.h"

#include "engine/base/Error.h"

#include <openssl/evp.h>

#include <memory>

namespace fc {
namespace {

constexpr std::size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

AesCipher::AesCipher(std::string key, std::string iv) : m_key(std::move(key)), m_iv(std::move(iv))
{
    // OpenSSL takes bare pointers and reads 16 bytes from each, so the lengths must be checked
    // here.
    if (m_key.size() != kBlockSize || m_iv.size() != kBlockSize)
        throw Error("An AES key and its vector must be {} characters each", kBlockSize);
}

std::string AesCipher::Encrypt(std::string_view plain) const
{
    Result result = Run(plain, true);
    if (!result.whole)
        throw Error("AES encryption failed");
    return std::move(result.bytes);
}

AesCipher::Result AesCipher::Decrypt(std::string_view enciphered) const
{
    return Run(enciphered, false);
}

AesCipher::Result AesCipher::Run(std::string_view input, bool encrypt) const
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 16 bytes in give 32 out, so one spare block is enough.
    std::string bytes(input.size() + kBlockSize, '\0');
    auto* output = reinterpret_cast<unsigned char*>(bytes.data());
    int body = 0;
    int tail = 0;
    const bool whole =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(m_key), Bytes(m_iv), encrypt) &&
        EVP_CipherUpdate(context.get(), output, &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output + body, &tail);
    // Decryption holds back a final full block until its padding is checked, so 32 bytes with bad
    // padding leave 16 here; a failed setup leaves none.
    bytes.resize(static_cast<std::size_t>(body + tail));
    return {std::move(bytes), whole};
}

} // namespace fc
