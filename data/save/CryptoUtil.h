#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// AES-256-CBC with PKCS#7 padding over whole byte arrays, and text digests.
class CryptoUtil {
public:
    enum class HashAlgorithm : int { MD5 = 0, SHA1 = 1, SHA256 = 2 };

    // The key text is padded with blanks to 32 characters and cut to 32; the IV text (the padded
    // key when there is none) to 16. The UTF-8 bytes must then be 32 and 16 bytes long.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::string_view key,
                                        const std::optional<std::string>& iv);
    // Wrong key, IV or damaged data raise SerializationError.
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::string_view key,
                                        const std::optional<std::string>& iv);
    // Lower-case hexadecimal digest of the UTF-8 bytes of srcStr.
    static std::string Hash(std::string_view srcStr, HashAlgorithm algorithm);

    // The raw key and IV bytes that Encrypt and Decrypt use.
    static std::vector<uint8_t> KeyBytes(std::string_view key);
    static std::vector<uint8_t> IvBytes(std::string_view key, const std::optional<std::string>& iv);
};
