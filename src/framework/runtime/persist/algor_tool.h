#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/runtime/util/text_encoding.h"

namespace plinkora::framework {

// Digests, in lower-case hex, and Base64. Every failure is thrown as a std::runtime_error.
class AlgorTool {
 public:
  static std::string Md5(std::string_view text);
  static std::string MD5File(const std::filesystem::path& path);
  static std::string Sha1(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);

  // Both serve texts and bytes alike.
  static std::string EncodeBase64(std::string_view bytes);
  static std::string DecodeBase64(std::string_view base64);
};

class MemUtil {
 public:
  // As in "0.50K", "1.00M" and "2.25G", with the decimal mark of the user's locale; "0" from
  // 1024 G up.
  static std::string FormatByte(float count);
};

}  // namespace plinkora::framework
