#include "framework/runtime/persist/mix_tool.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "framework/runtime/persist/algor_tool.h"
#include "framework/runtime/util/text_encoding.h"
#include "platform/core/digest.h"
#include "platform/core/engine_owned.h"
#include "platform/core/strings.h"
#include "platform/io/app_settings.h"

namespace plinkora::framework {
namespace {

// A shifted character from 'z' up is folded back by this much, which puts it just below the digits.
constexpr int kFold = 80;

std::string Setting(const std::string& name) {
  const std::string member = "framework.mixing." + name;
  std::string value = AppSettings::Instance().GetString(member);
  if (value.empty()) throw std::runtime_error("the setting " + member + " is empty");
  return value;
}

void RequireKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("the mixing key is empty");
}

std::string_view Slice(std::string_view bytes, size_t offset, size_t length) {
  const std::string_view slice = bytes.substr(offset, length);
  if (slice.size() < length) throw std::out_of_range("the range lies outside the data");
  return slice;
}

// The tagged format takes its key as UTF-16 units, each cut to its low byte.
std::string MixWithLowBytes(std::string_view data, std::string_view key) {
  const std::string units = EncodeText(key, TextEncoding::Utf16);
  std::string lowBytes;
  for (size_t index = 0; index < units.size(); index += 2) lowBytes += units[index];
  std::string mixed(data);
  MixTool::StreamMixByteData(mixed, lowBytes);
  return mixed;
}

std::string ShiftEach(std::string text, std::string_view key, int (*shift)(int byte, int places)) {
  RequireKey(key);
  size_t used = 0;
  for (char& byte : text) {
    if (byte == '_') continue;
    const int places = static_cast<uint8_t>(key[used++ % key.size()]) % 3;
    byte = static_cast<char>(shift(static_cast<uint8_t>(byte), places));
  }
  return text;
}

}  // namespace

MixTool::MixTool()
    : kDefaultBase64MixKey(Setting("baseKey")),
      kLastWorld(Setting("trailerTag")),
      kKey(Setting("spareKey")),
      DefaultPassword(Setting("defaultPassword")),
      AESFillChar(Setting("fillChar").front()) {}

const MixTool& MixTool::Instance() { return EngineOwned<MixTool>(); }

void MixTool::StreamMixByteData(std::string& data, std::string_view key) {
  RequireKey(key);
  for (size_t index = 0; index < data.size(); ++index) data[index] ^= key[index % key.size()];
}

std::string MixTool::EncodeBaseStr(std::string text) {
  StreamMixByteData(text, Instance().kDefaultBase64MixKey);
  return text;
}

std::string MixTool::DecodeBaseStr(std::string text) { return EncodeBaseStr(std::move(text)); }

std::string MixTool::EncodeByteAll(std::string_view data, size_t length, std::string_view key) {
  const std::string& tag = Instance().kLastWorld;
  const std::string_view plain = Slice(data, 0, length);
  return plain.ends_with(tag) ? std::string(data) : MixWithLowBytes(plain, key) + tag;
}

std::string MixTool::DecodeByteAll(std::string& data, size_t length, std::string_view key) {
  const std::string& tag = Instance().kLastWorld;
  if (!Slice(data, 0, length).ends_with(tag)) return data;
  std::string plain = MixWithLowBytes(Slice(data, 0, length - tag.size()), key);
  data.replace(0, plain.size(), plain);
  return plain;
}

std::string MixTool::StreamAddCrypt(std::string text, std::string_view key) {
  return ShiftEach(std::move(text), key, [](int byte, int places) {
    const int shifted = static_cast<uint8_t>(byte + places);
    return shifted >= 'z' ? shifted - kFold : shifted;
  });
}

std::string MixTool::StreamSubCrypt(std::string text, std::string_view key) {
  return ShiftEach(std::move(text), key, [](int byte, int places) {
    return (byte < '0' ? byte + kFold : byte) - places;
  });
}

std::string MixTool::Encrypt(std::string_view text, std::string_view password) {
  return ToBase64(Encrypt(text, 0, text.size(), password));
}

std::string MixTool::Decrypt(std::string_view base64, std::string_view password) {
  const auto bytes = FromBase64(base64);
  if (!bytes) throw std::runtime_error("the text to decrypt is not Base64");
  return Decrypt(*bytes, 0, bytes->size(), password);
}

std::string MixTool::Encrypt(std::string_view bytes, size_t offset, size_t length,
                             std::string_view password) {
  return AesEncrypt(AesMode::Ecb, FmtPassword(password), {}, Slice(bytes, offset, length));
}

std::string MixTool::Decrypt(std::string_view bytes, size_t offset, size_t length,
                             std::string_view password) {
  return AesDecrypt(AesMode::Ecb, FmtPassword(password), {}, Slice(bytes, offset, length));
}

std::string MixTool::FmtPassword(std::string_view password) {
  std::string key = FirstCharacters(password, AESKeyLength);
  key.append(AESKeyLength - CountCharacters(key), Instance().AESFillChar);
  return key;
}

std::string MixTool::DecryptionByte(std::string_view bytes) {
  return std::string(bytes.substr(kHeaderBytes));
}

std::string MixTool::MixString(std::string_view name) { return AlgorTool::Md5(name); }

}  // namespace plinkora::framework
