// A user's hands and eyes on the desktop that scripts/with_desktop sets up: starting programs,
// pressing keys, clicking, and reading windows and pixels.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

// Waits until the condition holds, and throws if it never does.
#define AWAIT(...) desktop::Await([&] { return (__VA_ARGS__); }, #__VA_ARGS__, __FILE__, __LINE__)

namespace desktop {

void Await(const std::function<bool()>& condition, const char* text, const char* file, int line);

// Killed at the end of its life, if it is still running.
class Process {
 public:
  explicit Process(std::vector<std::string> command, int input = 0, int output = 1);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id_; }
  // Waits for the process to end.
  int ExitStatus();

 private:
  pid_t id_ = 0;
  bool ended_ = false;
};

// In pixels.
struct Box {
  int left;
  int top;
  int width;
  int height;
};

struct Control {
  std::string kind;  // the window class
  Box box;           // within the client area
  bool enabled;
  bool focused;
  long style;        // the WS_ flags
  int selected_row;  // of a list, counted from the top row in view
  std::string text;  // the caption, or the selected item of a list
};

// Its box is its client area on the screen, and it has the focus when it is the active window.
struct Window : Control {
  std::vector<Control> controls;  // front to back
};

// The visible windows that bear the quiz's name, message boxes included, front to back.
std::vector<Window> Windows();
// Sends a request to probe.cpp and returns the lines of its reply.
std::vector<std::string> AskProbe(const std::string& request);

void Xdotool(std::vector<std::string> arguments);
void Press(const std::string& key);
void Click(int x, int y);
platform::Bitmap Capture(const Box& area);

int DotsPerInch();
std::filesystem::path DriveC();
std::filesystem::path LogPath();
// The command that starts a program of the Windows build.
std::vector<std::string> UnderWine(const std::string& program);

}  // namespace desktop
