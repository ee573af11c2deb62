// The run-time error. Handlers never catch it: the window shows its message and the program ends.
#pragma once

#include <exception>
#include <utility>

#include "platform/text.h"

namespace platform {

class Error : public std::exception {
 public:
  explicit Error(Text message) : message_(std::move(message)) {}

  // What went wrong, in Russian, for the user to read.
  const Text& Message() const { return message_; }

 private:
  Text message_;
};

}  // namespace platform
