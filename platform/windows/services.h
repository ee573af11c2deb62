// The clock, the files and the entropy of Windows.
#pragma once

#include <cstdint>

#include "platform/services.h"

namespace platform::windows {

class SystemClock final : public Clock {
 public:
  Text Date() const override;
  Text Time() const override;
};

class SystemFiles final : public Files {
 public:
  // Where the account lacks the rights for the path, opens the account's own copy of it instead,
  // under %LOCALAPPDATA%\VirtualStore.
  std::unique_ptr<File> OpenForAppend(const Text& path) override;
};

// A number that differs from one start of the program to the next.
std::uint64_t Entropy();

}  // namespace platform::windows
