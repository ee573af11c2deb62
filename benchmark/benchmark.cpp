// Measures the executable beside an empty window under the same warm Wine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "tests/end_to_end/desktop.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

// Launches the quiz and a bare window in turn, then prints figures for both and the ratio between
// them. A Running object owns one launched process. Samples keeps the figures of many short runs,
// while MeasureLongUse keeps a single process alive and Play drives it through the probe. Memory
// and processor time are read from the process's files under /proc.
constexpr const char* kQuiz = "topoved.exe";
constexpr const char* kEmptyWindow = "benchmark/empty_window.exe";

// A program from its launch until its window answers, and on until the end of this object.
class Running {
 public:
  explicit Running(const char* program) {
    // The clock starts after this wait, so time spent on the previous program's window is not
    // counted as launch time.
    AWAIT(Windows().empty());
    const auto launch = Clock::now();
    process_.emplace(UnderWine(program));
    AWAIT(!AskProbe("ask").empty());
    launch_time_ = Clock::now() - launch;
  }

  double LaunchMilliseconds() const { return launch_time_.count(); }

  double ResidentMiB() const {
    std::ifstream status = Open("status");
    // Stops just after the label, so the next word is the figure in KiB. If the label never comes,
    // the stream is at its end and ReadNumber throws.
    for (std::string word; status >> word && word != "VmRSS:";) continue;
    return ReadNumber(status) / 1024;
  }

  // Processor time for each second in which the user does nothing.
  double IdleMilliseconds() const {
    constexpr int kSeconds = 10;
    Settle();
    const double before = ProcessorNanoseconds();
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    // Nanoseconds become milliseconds, then a rate per second: 50,000,000 ns over the 10 seconds
    // give 5.0.
    return (ProcessorNanoseconds() - before) / 1e6 / kSeconds;
  }

  // Lets the first painting end.
  static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }

 private:
  std::ifstream Open(const std::string& name) const {
    return std::ifstream("/proc/" + std::to_string(process_->Id()) + "/" + name);
  }

  static double ReadNumber(std::istream& file) {
    double number = 0;
    if (!(file >> number)) throw std::runtime_error("the program has ended");
    return number;
  }

  double ProcessorNanoseconds() const {
    std::ifstream times = Open("schedstat");
    return ReadNumber(times);
  }

  // Optional, so that the constructor can wait for an empty screen before the process starts.
  std::optional<Process> process_;
  std::chrono::duration<double, std::milli> launch_time_{};
};

struct Samples {
  void Take(const char* program) {
    // Ends with this call, so the next program does not run beside it.
    const Running running(program);
    launch.push_back(running.LaunchMilliseconds());
    Running::Settle();
    memory.push_back(running.ResidentMiB());
  }

  std::vector<double> launch;
  std::vector<double> memory;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // The middle of 21 sorted values is index 10. The list must not be empty.
  return values[values.size() / 2];
}

void Compare(const char* figure, double quiz, double empty) {
  std::printf("%-38s %7.1f   empty window %7.1f   %.2f x\n", figure, quiz, empty, quiz / empty);
}

void MeasureStart() {
  Samples quiz;
  Samples empty;
  // Taking turns spreads any drift in the machine's speed over both programs.
  for (int round = 0; round < 21; ++round) {
    quiz.Take(kQuiz);
    empty.Take(kEmptyWindow);
  }
  Compare("launch until the window answers, ms", Median(quiz.launch), Median(empty.launch));
  Compare("resident memory, MiB", Median(quiz.memory), Median(empty.memory));
}

// With nothing selected a test and its restart take 16 presses and write 17 lines. One test at a
// time, so that the window is painted in between.
void Play(int tests) {
  const auto log = LogPath();
  const auto lines = [&log] {
    std::ifstream file(log);
    return std::count(std::istreambuf_iterator<char>(file), {}, '\n');
  };
  for (int test = 0; test < tests; ++test) {
    // Each test starts its count of lines from zero; a log that does not exist yet also counts as
    // zero.
    std::filesystem::remove(log);
    AskProbe("press 16");
    AWAIT(lines() == 17);
  }
}

void MeasureLongUse() {
  const Running quiz(kQuiz);
  Running::Settle();
  const double fresh = quiz.ResidentMiB();
  Play(10);
  // The first ten tests include one-time costs, so growth after this point shows what the other
  // 990 add.
  const double warm = quiz.ResidentMiB();
  Play(990);
  std::printf("%-38s %7.2f   of it after the tenth %.2f\n", "growth over 1,000 tests, MiB",
              quiz.ResidentMiB() - fresh, quiz.ResidentMiB() - warm);

  std::printf("%-38s %7.1f\n", "idle in a test, processor ms/s", quiz.IdleMilliseconds());
  // One press short of the 16, so the test is over but not restarted.
  AskProbe("press 15");
  std::printf("%-38s %7.1f\n", "idle at the mark, processor ms/s", quiz.IdleMilliseconds());
}

}  // namespace
}  // namespace desktop

int main() {
  const auto size = std::filesystem::file_size(desktop::UnderWine(desktop::kQuiz).back());
  std::printf("%-38s %7.1f\n", "executable, KiB", static_cast<double>(size) / 1024);
  desktop::MeasureStart();
  desktop::MeasureLongUse();
}
