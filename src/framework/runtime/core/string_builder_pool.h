#pragma once

#include <cstddef>
#include <string>

namespace plinkora::framework {

// Keeps one text buffer per thread for reuse. A buffer leaves the cache while it is in use, so
// uses may nest.
class StringBuilderPool {
 public:
  // A larger buffer is not kept.
  static constexpr size_t kMaxCachedCapacity = 512;

  // An empty buffer: the cached one if it holds more than `capacity`, else a new one.
  static std::string Aquire(size_t capacity);
  static void Release(std::string builder);
  // A tight copy of the text; the buffer is released.
  static std::string GetString(std::string builder);
};

}  // namespace plinkora::framework
