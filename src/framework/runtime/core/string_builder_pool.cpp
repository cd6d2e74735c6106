#include "framework/runtime/core/string_builder_pool.h"

#include <utility>

namespace plinkora::framework {
namespace {

// Mere memory, with no content that could outlive one run of the app.
thread_local std::string sCache;

}  // namespace

std::string StringBuilderPool::Aquire(size_t capacity) {
  std::string builder;
  if (sCache.capacity() > capacity) builder.swap(sCache);
  builder.reserve(capacity);
  return builder;
}

void StringBuilderPool::Release(std::string builder) {
  if (builder.capacity() > kMaxCachedCapacity) return;
  builder.clear();
  sCache.swap(builder);
}

std::string StringBuilderPool::GetString(std::string builder) {
  std::string text = builder;
  Release(std::move(builder));
  return text;
}

}  // namespace plinkora::framework
