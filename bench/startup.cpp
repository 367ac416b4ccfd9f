// Start-up to the first presented frame of the main window.
//
//   HeadlessFirstFrame   in process: the platform on the headless host, the main window
//                        read from its layout resource and painted once (a benchmark)
//   then, under Xvfb     the real program and a bare SDL window that presents one frame,
//                        each started forty times as a new process on one virtual X
//                        server, in turn, timed from the start of the process
//
// Both times end when the new window's first frame shows on the X server (the bare
// window's fill, the program's menu bar text), watched every half millisecond. The goal:
// the program's median at most 1.2 times the bare window's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "platform/forms/Application.h"
#include "platform/host/HeadlessHost.h"

// Xlib's macros (None, KeyPress...) clash with the platform's names, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void HeadlessFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    THeadlessHost host;
    InitPlatform(host);
    TForm1* Form1 = nullptr;
    Application->CreateForm(Form1);
    Form1->Show();
    const THostWindow window = Form1->Window()->HostWindow();
    while (host.Find(window)->PresentCount == 0) Application->ProcessMessages();
    state.PauseTiming();
    DonePlatform();
    state.ResumeTiming();
  }
}
BENCHMARK(HeadlessFirstFrame)->Unit(benchmark::kMillisecond);

// A child process with its standard output on a pipe and its standard error discarded;
// given a display, it runs on that X display.
class TChild {
 public:
  explicit TChild(const std::vector<std::string>& argv, const std::string& display = "") {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (display.empty() || (!std::string_view(*e).starts_with("DISPLAY=") &&
                              !std::string_view(*e).starts_with("WAYLAND_DISPLAY=")))
        env.emplace_back(*e);
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    const int failed = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    out_ = out[0];
    if (failed) {
      close(out_);
      throw std::runtime_error("cannot start " + argv[0]);
    }
  }
  ~TChild() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
  }
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  // The next line of output; empty when none came in time or the output ended.
  std::string ReadLine(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
      pollfd p{out_, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, left) <= 0) return "";
      char chunk[512];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) return "";
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

  // Asks the program to end, as the desktop does at log-out, and waits for it.
  void Stop() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

constexpr uint32_t kFaceColour = 0xC0C0C0;

int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

// One Xvfb for the whole run, started on a display number it picks itself.
class TVirtualDisplay {
 public:
  TVirtualDisplay()
      : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}) {
    const std::string number = server_.ReadLine(20000);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (Debian package xvfb)");
    name_ = ":" + number;
    XSetErrorHandler(IgnoreXError);
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) throw std::runtime_error("cannot connect to Xvfb on " + name_);
  }
  ~TVirtualDisplay() { XCloseDisplay(display_); }

  const std::string& Name() const { return name_; }

  std::set<Window> TopLevelWindows() {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::set<Window> windows;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
      windows.insert(children, children + count);
      XFree(children);
    }
    return windows;
  }

  // A window, not among `before`, whose top-left area shows the face colour and, when
  // `text` is asked for, dark text on it.
  bool NewWindowShows(const std::set<Window>& before, int width, int height, bool text) {
    for (const Window w : TopLevelWindows()) {
      XWindowAttributes a;
      if (before.count(w) || !XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable ||
          a.width < width || a.height < height)
        continue;
      XImage* image = XGetImage(display_, w, 0, 0, width, height, AllPlanes, ZPixmap);
      if (!image) continue;
      bool face = false, dark = false;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const uint32_t rgb = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
          face = face || rgb == kFaceColour;
          dark = dark || (rgb & 0xC0C0C0) == 0;
        }
      XDestroyImage(image);
      if (face && (dark || !text)) return true;
    }
    return false;
  }

 private:
  TChild server_;
  std::string name_;
  Display* display_ = nullptr;
};

TVirtualDisplay& Xvfb() {
  static TVirtualDisplay display;
  return display;
}

// The menu bar's first title, "File", at the window's top-left: only a painted frame
// shows it. Before that the new window shows black, then a plain face colour.
constexpr int kTitleWidth = 40, kTitleHeight = 20;
constexpr int kTimeoutMs = 10000;

// Milliseconds from starting a program to its new window showing its first frame on the
// X server: for the bare window its face-coloured fill, for the program its menu bar's
// text. Both are watched the same way, every half millisecond.
double FirstFrame(const char* path, bool text) {
  const std::set<Window> before = Xvfb().TopLevelWindows();
  const auto start = Clock::now();
  TChild child({path}, Xvfb().Name());
  while (!Xvfb().NewWindowShows(before, kTitleWidth, kTitleHeight, text)) {
    if (Clock::now() - start > std::chrono::milliseconds(kTimeoutMs))
      throw std::runtime_error(std::string(path) + ": its window did not show");
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const double ms = Milliseconds(Clock::now() - start);
  child.Stop();
  return ms;
}

double BareWindowFirstFrame() {
  return FirstFrame(BARE_SDL_WINDOW, false);
}
double ProgramFirstFrame() {
  return FirstFrame(TONMIRA_PROGRAM, true);
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// The two start in turn, so that both meet the same load on the machine.
void CompareUnderXvfb(int rounds) {
  std::vector<double> bare, program;
  for (int i = 0; i < rounds; ++i) {
    bare.push_back(BareWindowFirstFrame());
    program.push_back(ProgramFirstFrame());
  }
  std::printf("\nFirst frame under Xvfb, %d starts each, in turn (ms):\n", rounds);
  std::printf("  %-16s %8s %8s %8s\n", "", "10%", "median", "90%");
  for (const auto& [name, times] : {std::pair{"bare SDL window", &bare}, {"tonmira", &program}})
    std::printf("  %-16s %8.1f %8.1f %8.1f\n", name, Percentile(*times, 0.1),
                Percentile(*times, 0.5), Percentile(*times, 0.9));
  std::printf("  tonmira / bare SDL window, medians: %.2f (goal: at most 1.2)\n",
              Percentile(program, 0.5) / Percentile(bare, 0.5));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  try {
    CompareUnderXvfb(40);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup: no comparison under Xvfb: %s\n", error.what());
    return 1;
  }
  return 0;
}
