#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace plinkora {

// What a stand-in was asked to do, oldest first. Only the latest are kept, since a stand-in also
// serves real games that last for hours.
template <class Call>
class CallRecord {
 public:
  void Add(Call call) {
    if (calls_.size() == kMaxCalls) calls_.pop_front();
    calls_.push_back(std::move(call));
  }
  const std::deque<Call>& all() const { return calls_; }

 private:
  static constexpr size_t kMaxCalls = 256;

  std::deque<Call> calls_;
};

}  // namespace plinkora
