// A Windows program that runs beside the quiz and tells the tests what its windows hold, the way
// an accessibility tool would see them. It reads one request a line and ends each reply with "end".
//
//   look     one line for each visible window of the quiz, each followed by its controls
//   ask      one line for each such window, once it has answered a message
//   press N  posts N presses of Enter to every such window, so that they all work at once
//   hold     opens the results log and shares it with no one
//   release  closes it again
#include <windows.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Buffer = std::array<wchar_t, 1024>;

std::string OneLine(const Buffer& text) {
  std::array<char, 4096> bytes{};
  WideCharToMultiByte(CP_UTF8, 0, text.data(), -1, bytes.data(), bytes.size(), nullptr, nullptr);
  std::ranges::replace(bytes, '\n', ' ');
  return bytes.data();
}

std::string ClassOf(HWND window) {
  Buffer name{};
  GetClassNameW(window, name.data(), name.size());
  return OneLine(name);
}

// The caption, or the selected item of a list. It waits for the window to answer.
std::string TextOf(HWND window) {
  Buffer text{};
  const auto address = reinterpret_cast<LPARAM>(text.data());
  if (ClassOf(window) == "ListBox") {
    const auto selection = static_cast<WPARAM>(SendMessageW(window, LB_GETCURSEL, 0, 0));
    SendMessageW(window, LB_GETTEXT, selection, address);
  } else {
    SendMessageW(window, WM_GETTEXT, text.size(), address);
  }
  return OneLine(text);
}

std::vector<HWND> QuizWindows() {
  std::vector<HWND> windows;
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, nullptr, L"Топовед"))) {
    if (IsWindowVisible(window)) windows.push_back(window);
  }
  return windows;
}

void Describe(const char* role, HWND window, const RECT& box, bool focused) {
  const bool is_list = ClassOf(window) == "ListBox";
  const LRESULT row = is_list ? SendMessageW(window, LB_GETCURSEL, 0, 0) -
                                    SendMessageW(window, LB_GETTOPINDEX, 0, 0)
                              : 0;
  std::cout << role << ' ' << ClassOf(window) << ' ' << box.left << ' ' << box.top << ' '
            << box.right - box.left << ' ' << box.bottom - box.top << ' ' << IsWindowEnabled(window)
            << ' ' << focused << ' ' << GetWindowLongW(window, GWL_STYLE) << ' ' << row << ' '
            << TextOf(window) << '\n';
}

void Look(HWND window) {
  GUITHREADINFO input{.cbSize = sizeof(GUITHREADINFO)};
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &input);
  RECT box;
  GetClientRect(window, &box);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&box), 2);
  Describe("window", window, box, window == GetForegroundWindow());

  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
    Describe("control", child, box, child == input.hwndFocus);
  }
}

void Ask(HWND window) { std::cout << TextOf(window) << '\n'; }

void Press(int times) {
  const std::vector<HWND> windows = QuizWindows();
  for (int i = 0; i < times; ++i) {
    for (HWND window : windows) PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
  }
}

}  // namespace

int main() {
  SetProcessDPIAware();
  HANDLE held = nullptr;
  for (std::string request; std::getline(std::cin, request);) {
    if (request == "look") std::ranges::for_each(QuizWindows(), Look);
    if (request == "ask") std::ranges::for_each(QuizWindows(), Ask);
    if (request.starts_with("press ")) Press(std::stoi(request.substr(request.find(' '))));
    if (request == "hold") {
      held = CreateFileW(L"c:\\tpv.text", GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    }
    if (request == "release") CloseHandle(held);
    std::cout << "end" << std::endl;
  }
}
