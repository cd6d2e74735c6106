/*
 * Turns texts and files into hex digests and Base64, and byte counts into short labels, with
 * failures to read or decode rethrown or raised as std::runtime_error.
 */
#include "framework/runtime/persist/algor_tool.h"

#include <stdexcept>
#include <utility>

#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/util/text_util.h"
#include "platform/core/digest.h"

namespace plinkora::framework {

std::string AlgorTool::Md5(std::string_view text) { return ToHex(plinkora::Md5(text)); }

std::string AlgorTool::MD5File(const std::filesystem::path& path) {
  try {
    // The whole file is held in memory while it is digested.
    return Md5(FileHelper::ReadBytes(path));
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("MD5File Fail。 ERROR:") + error.what());
  }
}

std::string AlgorTool::Sha1(std::string_view text, TextEncoding encoding) {
  // The digest is of the encoded bytes, so the same text gives another result under another
  // encoding.
  return ToHex(plinkora::Sha1(EncodeText(text, encoding)));
}

std::string AlgorTool::EncodeBase64(std::string_view bytes) { return ToBase64(bytes); }

std::string AlgorTool::DecodeBase64(std::string_view base64) {
  auto bytes = FromBase64(base64);
  if (!bytes) throw std::runtime_error("Base64Error the text is not Base64");
  return std::move(*bytes);
}

std::string MemUtil::FormatByte(float count) {
  constexpr float kStep = 1024.f;
  for (const char unit : {'K', 'M', 'G'}) {
    // Divides before the test, so 512 gives 0.50K. For 1048576 the first step leaves 1024, which
    // is not below the limit, and the second gives 1.00M.
    count /= kStep;
    if (count < kStep) return NumberFormater::ToPoint2(count) + unit;
  }
  return "0";
}

}  // namespace plinkora::framework
