// Owners for the handles and interfaces of Windows.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace platform::windows {

template <auto kFree>
struct FreeWith {
  void operator()(auto handle) const { kFree(handle); }
};

// A handle, and the function that frees it: Owned<HFONT, DeleteObject>.
template <typename Handle, auto kFree>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, FreeWith<kFree>>;

// The pointer that Windows passes in the integer of a message parameter or of a window's data.
template <typename Pointer>
Pointer AsPointer(auto integer) {
  return reinterpret_cast<Pointer>(integer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace platform::windows
