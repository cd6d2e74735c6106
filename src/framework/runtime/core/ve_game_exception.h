#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/stack_trace.h"

namespace plinkora::framework {

// The framework's own failure, usually raised through QLogger::ToEx. The framework's loops log it
// and go on.
class VeGameException : public std::runtime_error {
 public:
  explicit VeGameException(const std::string& message = {}, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  const std::exception_ptr& inner() const { return inner_; }
  // Where it was thrown.
  std::string_view stackTrace() const { return *stackTrace_; }

 private:
  std::exception_ptr inner_;
  // Shared, because copying an exception must not throw.
  std::shared_ptr<const std::string> stackTrace_ =
      std::make_shared<const std::string>(CurrentStackTrace());
};

}  // namespace plinkora::framework
