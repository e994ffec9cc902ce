/*
 * Encrypts and decrypts byte arrays with AES through OpenSSL, and turns text into hexadecimal
 * digests. Encrypt and Decrypt share one routine that differs only in a direction flag, so both
 * derive the key and IV bytes from the texts in the same way. Those texts are fitted by character
 * count first and checked by byte count afterwards. Nothing is kept between calls, and failures
 * are thrown as exceptions.
 */
#include "data/save/CryptoUtil.h"

#include "data/save/SerializationError.h"
#include "engine/core/GameError.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace {

// AES-256 takes a 32-byte key, and CBC takes an IV of one 16-byte block.
constexpr std::size_t KEY_LENGTH = 32;
constexpr std::size_t IV_LENGTH = 16;

// Pads with blanks to `length` characters (code points) and cuts there.
std::string PadText(std::string_view text, std::size_t length) {
    std::string result;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx. In the pair C3 A9, C3 & C0 is C0 and
        // starts a character, while A9 & C0 is 80 and continues it.
        bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Stopping at the start of the next character, not at the full count, keeps the last
        // character's continuation bytes.
        if (startsCharacter && characters++ == length) {
            break;
        }
        result += text[i];
    }
    // After a cut the counter stands one past length, for example 17 for 16, and min keeps the
    // unsigned subtraction from wrapping round.
    result.append(length - std::min(characters, length), ' ');
    return result;
}

std::vector<uint8_t> BytesOfLength(const std::string& text, std::size_t length, const char* what) {
    // Characters and bytes differ outside ASCII: 32 characters with one two-byte letter among them
    // make 33 bytes and are refused.
    if (text.size() != length) {
        throw engine::ArgumentError(std::string("the ") + what + " text must come to " +
                                    std::to_string(length) + " bytes");
    }
    return {text.begin(), text.end()};
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::vector<uint8_t> RunCipher(std::span<const uint8_t> data, std::string_view key,
                               const std::optional<std::string>& iv, bool encrypt) {
    std::vector<uint8_t> keyBytes = CryptoUtil::KeyBytes(key);
    std::vector<uint8_t> ivBytes = CryptoUtil::IvBytes(key, iv);
    // OpenSSL takes lengths as int; the 32 held back keep the output size within that range too.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 32) {
        throw SerializationError("payload too large to encrypt");
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyBytes.data(),
                                      ivBytes.data(), encrypt ? 1 : 0) != 1) {
        throw SerializationError("could not set up AES");
    }
    // Two spare blocks leave room for the padding. Encrypting 20 bytes reserves 52, of which 16
    // are written by the update and 16 by the final call, so the result shrinks to 32.
    std::vector<uint8_t> out(data.size() + 32);
    int written = 0;
    int final = 0;
    // The order matters: the final call writes behind what the update wrote, and when decrypting
    // it checks and removes the padding.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &final) != 1) {
        throw SerializationError(encrypt ? "AES encryption failed"
                                         : "AES decryption failed (wrong key or damaged data)");
    }
    out.resize(static_cast<std::size_t>(written + final));
    return out;
}

} // namespace

std::vector<uint8_t> CryptoUtil::KeyBytes(std::string_view key) {
    return BytesOfLength(PadText(key, KEY_LENGTH), KEY_LENGTH, "key");
}

std::vector<uint8_t> CryptoUtil::IvBytes(std::string_view key, const std::optional<std::string>& iv) {
    // Without an IV text, the first 16 characters of the padded key serve, so the same key text
    // gives the same IV each time.
    std::string source = iv ? *iv : PadText(key, KEY_LENGTH);
    return BytesOfLength(PadText(source, IV_LENGTH), IV_LENGTH, "IV");
}

std::vector<uint8_t> CryptoUtil::Encrypt(std::span<const uint8_t> data, std::string_view key,
                                         const std::optional<std::string>& iv) {
    return RunCipher(data, key, iv, true);
}

std::vector<uint8_t> CryptoUtil::Decrypt(std::span<const uint8_t> data, std::string_view key,
                                         const std::optional<std::string>& iv) {
    return RunCipher(data, key, iv, false);
}

std::string CryptoUtil::Hash(std::string_view srcStr, HashAlgorithm algorithm) {
    const EVP_MD* md = nullptr;
    switch (algorithm) {
    case HashAlgorithm::MD5:
        md = EVP_md5();
        break;
    case HashAlgorithm::SHA1:
        md = EVP_sha1();
        break;
    case HashAlgorithm::SHA256:
        md = EVP_sha256();
        break;
    }
    // Still null when a number outside the enum was cast to it.
    if (md == nullptr) {
        throw engine::ArgumentError("unknown hash algorithm " + std::to_string(static_cast<int>(algorithm)));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(srcStr.data(), srcStr.size(), digest, &length, md, nullptr) != 1) {
        throw engine::GameError("digest failed");
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte A7 becomes "a7" and a 32-byte SHA-256 digest becomes 64
        // characters.
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0x0F];
    }
    return text;
}
