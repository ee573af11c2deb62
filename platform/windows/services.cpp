#include "platform/windows/services.h"

#include <windows.h>

#include <shlobj.h>

#include <array>
#include <random>

#include "platform/windows/failure.h"
#include "platform/windows/handles.h"

namespace platform::windows {
namespace {

constexpr TextView kCannotReadClock = L"Не удалось узнать дату и время";
constexpr int kLongestDateOrTime = 256;

// Windows finds the end of a file and writes there in one step. Wine takes two, and a line from
// another copy of the program can be lost in between, so the copies take turns. One that cannot
// get its turn writes all the same.
Owned<HANDLE, ReleaseMutex> AwaitTurn() {
  constexpr DWORD kPatienceMilliseconds = 2000;
  static const Owned<HANDLE, CloseHandle> mutex(CreateMutexW(nullptr, FALSE, L"Topoved.Append"));
  const DWORD outcome = WaitForSingleObject(mutex.get(), kPatienceMilliseconds);
  const bool granted = outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED;
  return Owned<HANDLE, ReleaseMutex>(granted ? mutex.get() : nullptr);
}

class SystemFile final : public File {
 public:
  SystemFile(HANDLE handle, const Text& path)
      : handle_(handle), cannot_write_(L"Не удалось записать файл " + path) {}

  void Write(std::string_view bytes) override {
    const auto size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    const auto turn = AwaitTurn();
    Check(WriteFile(handle_.get(), bytes.data(), size, &written, nullptr), cannot_write_);
    if (written != size) Fail(cannot_write_, ERROR_WRITE_FAULT);
  }

  void Close() override { Check(CloseHandle(handle_.release()), cannot_write_); }

 private:
  Owned<HANDLE, CloseHandle> handle_;
  Text cannot_write_;
};

// With the right to append and no other, each write lands at the end of the file as it is at that
// moment, so two copies of the program can share the file.
std::unique_ptr<File> TryToOpen(const Text& path, DWORD& reason) {
  HANDLE handle = CreateFileW(path.c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  reason = GetLastError();
  return handle == INVALID_HANDLE_VALUE ? nullptr : std::make_unique<SystemFile>(handle, path);
}

// Windows also says "access denied" of a directory and of a read-only file. Those are obstacles for
// every account, and the user must hear of them.
bool LacksRights(const Text& path, DWORD reason) {
  if (reason != ERROR_ACCESS_DENIED && reason != ERROR_PRIVILEGE_NOT_HELD) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes == INVALID_FILE_ATTRIBUTES ||
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0;
}

// Where Windows itself sends the refused writes of older programs. Created if it is missing.
Text VirtualStore() {
  std::array<wchar_t, MAX_PATH> local_app_data{};
  const HRESULT result = SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT,
                                          local_app_data.data());
  if (result != S_OK) Fail(L"Не удалось найти папку %LOCALAPPDATA%", static_cast<DWORD>(result));

  Text folder = Text(local_app_data.data()) + L"\\VirtualStore";
  if (!CreateDirectoryW(folder.c_str(), nullptr)) {
    const DWORD reason = GetLastError();
    if (reason != ERROR_ALREADY_EXISTS) Fail(L"Не удалось создать папку " + folder, reason);
  }
  return folder;
}

}  // namespace

Text SystemClock::Date() const {
  std::array<wchar_t, kLongestDateOrTime> date{};
  Check(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date.data(),
                       date.size()),
        kCannotReadClock);
  return date.data();
}

Text SystemClock::Time() const {
  std::array<wchar_t, kLongestDateOrTime> time{};
  Check(GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time.data(), time.size()),
        kCannotReadClock);
  return time.data();
}

std::unique_ptr<File> SystemFiles::OpenForAppend(const Text& path) {
  Text tried = path;
  DWORD reason = ERROR_SUCCESS;
  auto file = TryToOpen(tried, reason);
  if (!file && LacksRights(path, reason)) {
    tried = VirtualStore() + path.substr(path.find(L'\\'));
    file = TryToOpen(tried, reason);
  }
  if (!file) Fail(L"Не удалось открыть файл " + tried, reason);
  return file;
}

std::uint64_t Entropy() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace platform::windows
