// Turns the failure of a system call into an Error that the user can read.
#pragma once

#include <windows.h>

#include "platform/text.h"

namespace platform::windows {

// Throws an Error of two lines: what could not be done, and the system's reason.
[[noreturn]] void Fail(TextView what, DWORD reason);

// Passes on the result of a call that returns zero when it fails.
template <typename Result>
Result Check(Result result, TextView what) {
  if (!result) Fail(what, GetLastError());
  return result;
}

}  // namespace platform::windows
