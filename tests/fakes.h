// A clock that stands still, and a file in memory that can be made to fail.
#pragma once

#include <memory>
#include <string>

#include "platform/error.h"
#include "platform/services.h"

namespace platform {

struct FakeClock final : Clock {
  Text Date() const override { return L"05.03.2008"; }
  Text Time() const override { return L"9:07:41"; }
};

struct FakeFiles final : Files {
  enum class Step { kNone, kOpen, kWrite, kClose };

  struct OpenFile final : File {
    explicit OpenFile(FakeFiles& owner) : files(owner) { ++files.open_now; }
    ~OpenFile() override { --files.open_now; }

    void Write(std::string_view more) override {
      files.Take(Step::kWrite);
      files.bytes += more;
      ++files.writes;
    }
    void Close() override { files.Take(Step::kClose); }

    FakeFiles& files;
  };

  std::unique_ptr<File> OpenForAppend(const Text& path) override {
    ++opens;
    last_path = path;
    Take(Step::kOpen);
    return std::make_unique<OpenFile>(*this);
  }

  // Makes that step of one coming append fail; 1 is the next append.
  void FailAt(Step step, int append = 1) {
    failing_step = step;
    failing_open = opens + append;
  }

  void Take(Step step) const {
    if (step == failing_step && opens == failing_open) throw Error(L"отказ");
  }

  std::string bytes;
  Text last_path;
  int opens = 0;
  int writes = 0;
  int open_now = 0;
  Step failing_step = Step::kNone;
  int failing_open = 0;
};

}  // namespace platform
