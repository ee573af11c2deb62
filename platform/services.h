// The clock and the files, as handlers see them. The executable hands in those of Windows, the
// tests their own. Whatever fails throws Error.
#pragma once

#include <memory>
#include <string_view>

#include "platform/text.h"

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  virtual Text Date() const = 0;  // in the user's short date form
  virtual Text Time() const = 0;  // in the user's long time form
};

class File {
 public:
  // Closes the file if an error kept Close from being called.
  virtual ~File() = default;

  // Adds the bytes to the end of the file in one write.
  virtual void Write(std::string_view bytes) = 0;
  virtual void Close() = 0;
};

class Files {
 public:
  virtual ~Files() = default;

  // Creates the file if it is missing.
  virtual std::unique_ptr<File> OpenForAppend(const Text& path) = 0;
};

}  // namespace platform
