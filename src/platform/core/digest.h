#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinkora {

// Bytes travel in std::string, here and throughout the engine. Digests are raw; see ToHex.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

// Lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

enum class AesMode { Ecb, Cbc };

// AES with PKCS#7 padding. The key has 16, 24 or 32 bytes; only CBC reads the 16-byte `iv`.
// Both throw std::runtime_error for a bad key, and decrypting also for bad padding.
std::string AesEncrypt(AesMode mode, std::string_view key, std::string_view iv,
                       std::string_view bytes);
std::string AesDecrypt(AesMode mode, std::string_view key, std::string_view iv,
                       std::string_view bytes);

}  // namespace plinkora
