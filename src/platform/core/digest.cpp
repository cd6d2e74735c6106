/*
 * Wraps OpenSSL's digests, HMAC, Base64 and AES behind functions that take and return strings of
 * bytes. In, Out and Length adapt those strings to the library's pointers and int sizes. A string
 * that OpenSSL fills gets its size first, and is cut down afterwards where the true length is
 * shorter. Failures of the digests, HMAC and AES throw, while Base64 text that cannot be decoded
 * gives nullopt.
 */
#include "platform/core/digest.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace plinkora {
namespace {

constexpr size_t kAesBlockBytes = 16;

const unsigned char* In(std::string_view bytes) {
  // OpenSSL takes a null pointer for "no key", which is not the same as an empty one.
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

// The string must already have its size: writing through this pointer does not lengthen it.
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr) != 1) {
    throw std::runtime_error(fmt::format("{} is not available", EVP_MD_get0_name(kind)));
  }
  return digest;
}

const EVP_CIPHER* AesCipher(AesMode mode, size_t keyBytes) {
  const bool chained = mode == AesMode::Cbc;
  switch (keyBytes) {
    case 16:
      return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24:
      return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32:
      return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default:
      throw std::runtime_error("an AES key has 16, 24 or 32 bytes");
  }
}

std::string Aes(bool encrypt, AesMode mode, std::string_view key, std::string_view iv,
                std::string_view bytes) {
  if (mode == AesMode::Cbc && iv.size() != kAesBlockBytes) {
    throw std::runtime_error("an AES initialisation vector has 16 bytes");
  }
  const EVP_CIPHER* cipher = AesCipher(mode, key.size());
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes encrypt to 32; the spare block covers that.
  std::string result(bytes.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // The final call writes behind the body; when decrypting it also checks the padding, which is
  // how a wrong key usually shows.
  if (EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), encrypt ? 1 : 0) != 1 ||
      EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), Length(bytes)) != 1 ||
      EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail) != 1) {
    throw std::runtime_error("the data does not match the AES key");
  }
  result.resize(body + tail);
  return result;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string HmacSha256(std::string_view key, std::string_view bytes) {
  std::string mac(EVP_MD_get_size(EVP_sha256()), '\0');
  if (!HMAC(EVP_sha256(), In(key), Length(key), In(bytes), bytes.size(), Out(mac), nullptr)) {
    throw std::runtime_error("HMAC-SHA256 is not available");
  }
  return mac;
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
  // One more than the text needs, for the NUL that EVP_EncodeBlock writes: 4 bytes take 9 here,
  // and the resize leaves 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // OpenSSL decodes "=" anywhere, as zero bytes.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && !text.ends_with('='))) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  // Four characters decode to three bytes, padding included as zeros, so another count means bad
  // text. "QQ==" gives 3, of which 1 is kept.
  if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string AesEncrypt(AesMode mode, std::string_view key, std::string_view iv,
                       std::string_view bytes) {
  return Aes(true, mode, key, iv, bytes);
}

std::string AesDecrypt(AesMode mode, std::string_view key, std::string_view iv,
                       std::string_view bytes) {
  return Aes(false, mode, key, iv, bytes);
}

}  // namespace plinkora
