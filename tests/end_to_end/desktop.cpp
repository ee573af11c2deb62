/*
 * Works the quiz from outside: keys and clicks go out through xdotool, window contents come back
 * from a probe running under Wine, and pixels come from the X server. Process starts the children,
 * and one of them, the probe, stays up behind a socket while Windows parses its reply lines. The
 * desktop reacts in its own time, so callers poll these functions through Await, which throws once
 * kPatience has passed.
 */
#include "tests/end_to_end/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds kPatience = 60s;

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  Require(value != nullptr, "This program must be run by scripts/with_desktop.");
  return value;
}

// One probe serves the whole run, since starting a Windows program is slow.
class Probe {
 public:
  // One end of the pair becomes both standard input and output of the probe. SOCK_CLOEXEC keeps
  // the ends out of programs started later, and duplicating onto 0 and 1 drops that flag for the
  // probe's copies.
  Probe() {
    std::array<int, 2> ends{};
    Require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0, "no socket");
    socket_ = ends[0];
    // A window that hangs takes the probe with it.
    const timeval timeout{.tv_sec = kPatience.count()};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    process_.emplace(UnderWine("tests/probe.exe"), ends[1], ends[1]);
    // The probe has its own copies by now. With this one closed, read can return 0 once those are
    // gone, without sitting out the timeout.
    close(ends[1]);
  }
  ~Probe() { close(socket_); }

  std::vector<std::string> Ask(const std::string& request) const {
    Require(dprintf(socket_, "%s\n", request.c_str()) > 0, "the probe does not listen");
    std::string reply;
    // A read may bring part of a reply, so the bytes pile up until the closing line. The first
    // comparison is for a reply with no other lines, as when no window is open.
    while (reply != "end\r\n" && !reply.ends_with("\nend\r\n")) {
      std::array<char, 4096> bytes{};
      const ssize_t count = read(socket_, bytes.data(), bytes.size());
      Require(count > 0, "the probe does not answer");
      reply.append(bytes.data(), static_cast<std::size_t>(count));
    }
    std::erase(reply, '\r');

    std::vector<std::string> lines;
    std::istringstream stream(reply);
    for (std::string line; std::getline(stream, line) && line != "end";) lines.push_back(line);
    return lines;
  }

 private:
  int socket_;
  std::optional<Process> process_;
};

}  // namespace

void Await(const std::function<bool()>& condition, const char* text, const char* file, int line) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    Require(std::chrono::steady_clock::now() < deadline,
            file + (":" + std::to_string(line)) + ": waited in vain for " + text);
    std::this_thread::sleep_for(2ms);
  }
}

Process::Process(std::vector<std::string> command, int input, int output) {
  // The extra element stays null and ends the argument list, as posix_spawnp requires.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Require(error == 0, "cannot start " + command[0]);
}

Process::~Process() {
  // Once the process has been waited for, its id may belong to another, so it must not be
  // signalled.
  if (ended_) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

int Process::ExitStatus() {
  int status = 0;
  // WNOHANG makes this a poll, so a process that hangs ends in Await's exception instead of
  // blocking the run.
  AWAIT(waitpid(id_, &status, WNOHANG) == id_);
  // Set before the check below can throw, so that the destructor leaves the reaped id alone.
  ended_ = true;
  Require(WIFEXITED(status), "the process was killed");
  return WEXITSTATUS(status);
}

std::vector<std::string> AskProbe(const std::string& request) {
  static const Probe probe;
  return probe.Ask(request);
}

std::vector<Window> Windows() {
  std::vector<Window> windows;
  for (const std::string& line : AskProbe("look")) {
    std::istringstream fields(line);
    std::string role;
    Control seen{};
    fields >> role >> seen.kind >> seen.box.left >> seen.box.top >> seen.box.width >>
        seen.box.height >> seen.enabled >> seen.focused >> seen.style >> seen.selected_row;
    // The text comes last because it may hold spaces; ignore drops the one space that parts it
    // from the row.
    std::getline(fields.ignore(), seen.text);
    if (role == "window") {
      windows.push_back({seen});
    } else {
      // Relies on the probe writing a window's line ahead of those of its controls.
      windows.back().controls.push_back(seen);
    }
  }
  return windows;
}

void Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  Require(Process(arguments).ExitStatus() == 0, "xdotool failed");
}

void Press(const std::string& key) { Xdotool({"key", key}); }

void Click(int x, int y) {
  Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "--delay", "0", "1"});
}

platform::Bitmap Capture(const Box& area) {
  static const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr),
                                                                   XCloseDisplay);
  Require(display != nullptr, "no display");
  const auto width = static_cast<unsigned>(area.width);
  const auto height = static_cast<unsigned>(area.height);
  XImage* image = XGetImage(display.get(), XDefaultRootWindow(display.get()), area.left, area.top,
                            width, height, XAllPlanes(), ZPixmap);
  platform::Bitmap bitmap{width, height};
  // Copies the image in one piece, which takes four bytes a pixel and no padding between rows.
  std::memcpy(bitmap.pixels.data(), image->data, bitmap.pixels.size() * sizeof(platform::Pixel));
  XDestroyImage(image);
  // The X server gives no meaningful alpha here, and without a fixed 255 no pixel could be counted
  // on to equal one from a PNG.
  for (platform::Pixel& pixel : bitmap.pixels) pixel[3] = 255;
  return bitmap;
}

int DotsPerInch() { return std::stoi(Setting("DESKTOP_DPI")); }

std::filesystem::path DriveC() { return Setting("WINEPREFIX") + "/drive_c"; }

std::filesystem::path LogPath() { return DriveC() / "tpv.text"; }

std::vector<std::string> UnderWine(const std::string& program) {
  const std::string path = WINDOWS_BUILD "/" + program;
  Require(std::filesystem::exists(path), path + " is missing: build the windows preset first");
  return {"wine", path};
}

}  // namespace desktop
