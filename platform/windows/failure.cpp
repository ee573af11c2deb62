/*
 * Joins what failed, the system's description and the error code into one message and throws it as
 * an Error.
 */
#include "platform/windows/failure.h"

#include <array>

#include "platform/error.h"

namespace platform::windows {
namespace {

// In Russian where Windows has it, otherwise in the language of the system.
Text Describe(DWORD reason) {
  constexpr DWORD kFlags =
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  // Language 0 leaves the choice to the system, so it comes last.
  constexpr DWORD kLanguages[] = {MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), 0};

  std::array<wchar_t, 512> words{};
  for (const DWORD language : kLanguages) {
    const DWORD length =
        FormatMessageW(kFlags, nullptr, reason, language, words.data(), words.size(), nullptr);
    if (length != 0) return {words.data(), length};
  }
  // Without a description the message still carries the code.
  return {};
}

}  // namespace

void Fail(TextView what, DWORD reason) {
  // Signed, so an HRESULT shows as negative: 0x80004005 becomes -2147467259.
  const Text code = DecimalText(static_cast<std::int32_t>(reason));
  throw Error(Text(what) + L".\n" + Describe(reason) + L"(код " + code + L")");
}

}  // namespace platform::windows
