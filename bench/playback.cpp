// Scale playback as a user meets it, each figure beside its goal, in one table:
//
//   open, very first   a fresh process opens "gmaj.mid" on a media player: the sound font
//                      loads in that open (ten processes, the median)
//   open, warm         the same open again in a process whose synthesizer is loaded
//   double click to    on the real main window (headless host) with "play major scale"
//   first sound        ticked and the synthesizer warm: the double click's handler (texts,
//                      open, play), then the wait for the sound card's next buffer (one
//                      256-frame buffer at most) and the frames into it before the first
//                      audible sample
//   CPU while a scale  rendering a whole scale in 256-frame buffers as the sound card asks
//   sounds             for them, its thread's CPU time over the sound's length; and the
//                      real program's CPU time while it plays a scale under Xvfb
//   resident memory    the real program under Xvfb with SDL's dummy sound driver and the
//                      default sound font, after a real double click has played a scale
//
// Run from anywhere: it works in its own folder, where the scale files lie.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/key_table.h"
#include "app/main_window.h"
#include "bench/support/Child.h"
#include "bench/support/MouseInput.h"
#include "bench/support/VirtualDisplay.h"
#include "controls/BtChkBox.h"
#include "platform/audio/Synthesizer.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/host/HeadlessHost.h"
#include "platform/media/MediaPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr int kBufferFrames = 256;
constexpr double kBufferMs = 1000.0 * kBufferFrames / kRate;
// -60 dBFS: the quietest sample that counts as heard.
constexpr float kAudible = 0.001f;
constexpr const char* kScaleFile = "gmaj.mid";

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// --- In this process, on the headless host -----------------------------------------

// The platform on a headless host for one measurement.
class TPlatform {
 public:
  TPlatform() { InitPlatform(host_); }
  ~TPlatform() { DonePlatform(); }
  THeadlessHost& Host() { return host_; }

  // Pulls buffers until the player's song has ended; the CPU seconds the pulls took.
  double RenderToTheEnd(TMediaPlayer& player, double& audioSeconds) {
    double cpu = 0;
    long frames = 0;
    while (player.Mode() == mpPlaying && frames < 10 * kRate) {
      const double before = ThreadCpuSeconds();
      host_.PullAudio(kBufferFrames);
      cpu += ThreadCpuSeconds() - before;
      frames += kBufferFrames;
      Application->ProcessMessages();
    }
    audioSeconds = static_cast<double>(frames) / kRate;
    return cpu;
  }

 private:
  THeadlessHost host_;
};

// A child run of this program: the milliseconds of the process's very first open.
int FirstOpenChild() {
  TPlatform platform;
  TMediaPlayer player(nullptr);
  player.SetFileName(kScaleFile);
  const auto start = Clock::now();
  player.Open();
  std::printf("%.3f %s\n", Ms(Clock::now() - start), LoadedSynthesizer(kRate)->SoundFont().c_str());
  return 0;
}

struct TFirstOpens {
  double MedianMs = 0, MinMs = 0, MaxMs = 0;
  std::string SoundFont;
};

TFirstOpens FirstOpens(const std::string& self, int runs) {
  std::vector<double> ms;
  TFirstOpens result;
  for (int i = 0; i < runs; ++i) {
    TChild child({self, "--first-open"});
    std::istringstream line(child.ReadLine(20000));
    double value = 0;
    if (!(line >> value >> result.SoundFont)) throw std::runtime_error("a first open failed");
    ms.push_back(value);
  }
  result.MedianMs = Median(ms);
  result.MinMs = *std::min_element(ms.begin(), ms.end());
  result.MaxMs = *std::max_element(ms.begin(), ms.end());
  return result;
}

double WarmOpenMs(int runs) {
  TPlatform platform;
  TMediaPlayer player(nullptr);
  player.SetFileName(kScaleFile);
  player.Open();
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    player.Open();
    ms.push_back(Ms(Clock::now() - start));
  }
  return Median(ms);
}

double RenderShare() {
  TPlatform platform;
  TMediaPlayer player(nullptr);
  player.SetFileName(kScaleFile);
  player.Open();
  player.Play();
  double audio = 0;
  const double cpu = platform.RenderToTheEnd(player, audio);
  return cpu / audio;
}

struct TLatency {
  double HandlerMs = 0;     // the double click's handler: texts, open, play
  double IntoBufferMs = 0;  // from the buffer's start to its first audible sample
};

// Rounds of a double click on G with "play major scale" ticked, each after the scale of
// the round before has ended, on the real main window.
TLatency DoubleClickToSound(int rounds) {
  TPlatform platform;
  TForm1* form = nullptr;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  auto* cover = dynamic_cast<TControl*>(form->FindComponent("SlidePanel1"));
  if (cover) cover->SetHeight(8);
  form->BitCheckBox1->SetChecked(true);
  auto* g = dynamic_cast<TPanel*>(form->FindComponent("Panel2"));
  const TNotifyEvent handler = g->OnDblClick;
  Clock::duration took{};
  g->OnDblClick = [&](TObject* sender) {
    const auto start = Clock::now();
    handler(sender);
    took = Clock::now() - start;
  };
  const TPoint discCentre{g->Left() + 16, g->Top() + 16};

  std::vector<double> handlerMs, intoMs;
  for (int round = 0; round <= rounds; ++round) {
    platform.Host().Advance(1000);
    PostDoubleClick(platform.Host(), *form, discCentre);
    Application->ProcessMessages();
    long frames = 0;
    bool heard = false;
    while (!heard && frames < kRate) {
      const std::vector<float> buffer = platform.Host().PullAudio(kBufferFrames);
      for (size_t i = 0; i < buffer.size() && !heard; ++i)
        if (std::fabs(buffer[i]) > kAudible) {
          heard = true;
          frames += static_cast<long>(i / 2);
        }
      if (!heard) frames += kBufferFrames;
    }
    double audio = 0;
    platform.RenderToTheEnd(*form->MediaPlayer1, audio);
    // The first round warms the synthesizer up.
    if (round == 0) continue;
    handlerMs.push_back(Ms(took));
    intoMs.push_back(1000.0 * static_cast<double>(frames) / kRate);
  }
  return {Median(handlerMs), Median(intoMs)};
}

// --- The real program under Xvfb ---------------------------------------------------

struct TProgramFigures {
  double CpuShare = 0;  // of one core, while a scale sounds
  double RssMiB = 0, PeakRssMiB = 0;
};

double ProcessCpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the command's closing parenthesis: utime and stime are the 12th
  // and 13th of them.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i)
    if (i >= 12) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double StatusMiB(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
  return 0;
}

void Xdotool(const std::string& display, const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  TChild tool(argv, display);
  tool.ReadLine(10000);  // its output ends when it does
}

TProgramFigures RealProgram(const std::string& program) {
  TVirtualDisplay xvfb;
  const std::set<unsigned long> before = xvfb.TopLevelWindows();
  TChild tonmira({program}, xvfb.Name(), {"SDL_AUDIODRIVER=dummy"});
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (!xvfb.NewWindowShows(before, 40, 20, true)) {
    if (Clock::now() > deadline) throw std::runtime_error("the program's window did not show");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const TScreenPlace w = xvfb.NewWindowPlace(before);
  const int top = w.Top + kMenuBarHeight, midX = w.Left + 569 / 2;
  auto at = [&](int x, int y) {
    return std::vector<std::string>{std::to_string(x), std::to_string(y)};
  };
  // Up with the cover, tick "play major scale", double-click G.
  std::vector<std::string> drag{"mousemove"};
  for (const std::string& s : at(midX, top + 389)) drag.push_back(s);
  drag.insert(drag.end(), {"mousedown", "1"});
  for (int y = 373; y > 12; y -= 16) {
    drag.push_back("mousemove");
    for (const std::string& s : at(midX, top + y)) drag.push_back(s);
  }
  drag.insert(drag.end(), {"mouseup", "1"});
  Xdotool(xvfb.Name(), drag);
  std::vector<std::string> tick{"mousemove"};
  for (const std::string& s : at(w.Left + 390, top + 256)) tick.push_back(s);
  tick.insert(tick.end(), {"click", "1"});
  Xdotool(xvfb.Name(), tick);
  const TKeyRow& g = *FindKeyRow("Panel2");
  std::vector<std::string> dbl{"mousemove"};
  for (const std::string& s : at(w.Left + g.Left + 16, top + g.Top + 16)) dbl.push_back(s);
  dbl.insert(dbl.end(), {"click", "--repeat", "2", "--delay", "80", "1"});
  // The scale sounds for 4.5 seconds; four of them are measured.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Xdotool(xvfb.Name(), dbl);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double cpuBefore = ProcessCpuSeconds(tonmira.Pid());
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(4));
  TProgramFigures figures;
  figures.CpuShare =
      (ProcessCpuSeconds(tonmira.Pid()) - cpuBefore) / (Ms(Clock::now() - start) / 1000);
  figures.RssMiB = StatusMiB(tonmira.Pid(), "VmRSS");
  figures.PeakRssMiB = StatusMiB(tonmira.Pid(), "VmHWM");
  tonmira.Stop();
  return figures;
}

void Row(const char* what, const std::string& figure, const char* goal) {
  std::printf("  %-44s %-26s %s\n", what, figure.c_str(), goal);
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  std::filesystem::current_path(self.parent_path());
  if (argc == 2 && std::string(argv[1]) == "--first-open") return FirstOpenChild();
  try {
    const TFirstOpens first = FirstOpens(self.string(), 10);
    const double warm = WarmOpenMs(50);
    const TLatency latency = DoubleClickToSound(20);
    const double share = RenderShare();
    const TProgramFigures program = RealProgram(TONMIRA_PROGRAM);

    std::printf("Scale playback, \"%s\", sound font %s\n\n", kScaleFile, first.SoundFont.c_str());
    std::printf("  %-44s %-26s %s\n", "", "measured", "goal");
    Row("open, very first (fresh process, median)",
        Format("%.1f ms (%.1f to %.1f)", first.MedianMs, first.MinMs, first.MaxMs), "");
    Row("open, warm (median)", Format("%.3f ms", warm), "under 1 ms");
    Row("double click: handler with open and play", Format("%.3f ms", latency.HandlerMs),
        "under 1 ms");
    Row("  then the wait for the next buffer, at most", Format("%.2f ms", kBufferMs), "");
    Row("  then into that buffer to the first sound", Format("%.2f ms", latency.IntoBufferMs), "");
    Row("double click to first audible sample, worst",
        Format("%.2f ms", latency.HandlerMs + kBufferMs + latency.IntoBufferMs),
        "at most 5.80 + 1 ms");
    Row("CPU while a scale sounds: rendering", Format("%.2f %% of a core", 100 * share),
        "under 1 %");
    Row("  the real program, all its threads", Format("%.2f %% of a core", 100 * program.CpuShare),
        "");
    Row("resident memory of the real program",
        Format("%.1f MiB (peak %.1f)", program.RssMiB, program.PeakRssMiB), "under 60 MiB");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playback: %s\n", error.what());
    return 1;
  }
  return 0;
}
