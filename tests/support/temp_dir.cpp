/*
 * Makes a folder with mkdtemp, which writes the name it chose over the pattern's X's.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace plinkora::test {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "plinkora-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace plinkora::test
