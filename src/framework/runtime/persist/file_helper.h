#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace plinkora::framework {

// A list of file-name endings, as in "png|jpg".
class FilerPattern {
 public:
  // Matches nothing.
  FilerPattern() = default;
  // An empty piece matches everything.
  explicit FilerPattern(std::string_view endings);

  bool Contains(std::string_view name) const;

 private:
  std::vector<std::string> mAllPattern;
};

// Paths and whole files. Errors of the file system reach the caller.
class FileHelper {
 public:
  // Puts a "/" after each part but the last, unless the part ends with one.
  static std::string CombinePath(std::initializer_list<std::string_view> parts);

  // Both take the files directly in the folder whose extension, dot included, is in the pattern.
  // The destination must exist.
  static void CopyFileWithFormat(const std::string& source, const std::string& destination,
                                 const FilerPattern& pattern, bool overwrite);
  static void DelFileWithFormat(const std::string& source, const FilerPattern& pattern);

  // Whether the path lies inside the streaming-assets folder once ".." and links are resolved.
  static bool IsPackaged(const std::filesystem::path& path);

  // Both throw std::runtime_error when the file cannot be read. A text is UTF-8 unless a
  // byte-order mark says otherwise; without a mark it comes byte for byte.
  static std::string ReadBytes(const std::filesystem::path& path);
  static std::string ReadText(const std::filesystem::path& path);
};

}  // namespace plinkora::framework
