#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plinkora::framework {

// Reversible scrambling of bytes. This is obfuscation, not secrecy: the keys ship with the game,
// and all they do is keep a casual reader out. Every operation throws std::invalid_argument for an
// empty key, and std::out_of_range for a range that lies outside its data.
class MixTool {
 public:
  static constexpr int AESKeyLength = 32;
  static constexpr size_t kHeaderBytes = 43;

  MixTool();
  static const MixTool& Instance();

  // XOR with the key, over and over; its own inverse.
  static void StreamMixByteData(std::string& data, std::string_view key);
  // The same with the base key.
  static std::string EncodeBaseStr(std::string text);
  static std::string DecodeBaseStr(std::string text);

  // XOR of the first `length` bytes, marked by a plain tag behind them. Data that is in the wanted
  // form already comes back whole and unchanged. Decoding also un-mixes `data` in place.
  static std::string EncodeByteAll(std::string_view data, size_t length, std::string_view key);
  static std::string DecodeByteAll(std::string& data, size_t length, std::string_view key);

  // Shifts every character but '_' by up to two places. The second undoes the first on letters and
  // digits.
  static std::string StreamAddCrypt(std::string text, std::string_view key);
  static std::string StreamSubCrypt(std::string text, std::string_view key);

  // AES-256 in ECB mode, as Base64 or as raw bytes. A password that is not ASCII, and data that
  // does not decrypt, throw std::runtime_error. An empty password is allowed.
  static std::string Encrypt(std::string_view text, std::string_view password);
  static std::string Decrypt(std::string_view base64, std::string_view password);
  static std::string Encrypt(std::string_view bytes, size_t offset, size_t length,
                             std::string_view password);
  static std::string Decrypt(std::string_view bytes, size_t offset, size_t length,
                             std::string_view password);
  // Cut or filled to AESKeyLength characters.
  static std::string FmtPassword(std::string_view password);

  // Without the header.
  static std::string DecryptionByte(std::string_view bytes);
  static std::string MixString(std::string_view name);

  // From the settings under "framework.mixing". Files mixed with other values cannot be read.
  const std::string kDefaultBase64MixKey;
  const std::string kLastWorld;
  const std::string kKey;
  const std::string DefaultPassword;
  const char AESFillChar;
};

}  // namespace plinkora::framework
