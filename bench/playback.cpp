// Scale playback as a user meets it, each figure beside its goal, in one table:
//
//   open, very first   a fresh process opens "gmaj.mid" on a media player: the sound font
//                      loads in that open (ten processes, the median)
//   open, warm         the same open again in a process whose synthesizer is loaded
//   double click to    on the real main window (headless host) with "play major scale"
//   first sound        ticked and the synthesizer warm: the double click's handler (texts,
//                      open, play), then the wait for the sound card's next buffer (one
//                      256-frame buffer at most) and the frames into it before the first
//                      audible sample; the same once the output has gone to rest after a
//                      scale, and how long SDL takes to open an output through PulseAudio
//                      again, which the double click's first press starts
//   CPU while a scale  rendering a whole scale in 256-frame buffers as the sound card asks
//   sounds             for them, its thread's CPU time over the sound's length; and the
//                      real program's CPU time while it plays a scale under Xvfb
//   resident memory    the real program under Xvfb with SDL's dummy sound driver and the
//                      default sound font, after a real double click has played a scale
//   render callback    each buffer's render call timed while scales sound for 10 s with a
//   under load         busy loop on every core, pulled by a thread at the priority SDL
//                      gives its audio thread: the worst and the 99.9th percentile
//   at rest            the real program through a private PulseAudio server after a
//                      scale: when its stream leaves the server, then its CPU time and
//                      wake-ups over 10 s
//
// Run from anywhere: it works in its own folder, where the scale files lie.
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "bench/playback/AtTheOutput.h"
#include "bench/playback/BusyCores.h"
#include "bench/playback/Measures.h"
#include "bench/playback/RealProgram.h"
#include "controls/BtChkBox.h"
#include "platform/audio/Synthesizer.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Application.h"
#include "platform/host/HeadlessHost.h"
#include "platform/media/MediaPlayer.h"
#include "tests/harness/MouseEvents.h"
#include "tests/support/Process.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Wait.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = kAudioSampleRate;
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

// --- In this process, on the headless host -----------------------------------------

// The platform on a headless host for one measurement.
class TPlatform {
 public:
  TPlatform() { InitPlatform(host_); }
  ~TPlatform() { DonePlatform(); }
  THeadlessHost& Host() { return host_; }

  // Pulls buffers until one is wholly below hearing.
  void PullUntilQuiet() {
    for (long frames = 0;; frames += kBufferFrames) {
      if (frames > 10 * kRate) throw std::runtime_error("the sound did not fall below hearing");
      const std::vector<float> buffer = host_.PullAudio(kBufferFrames);
      Application->ProcessMessages();
      if (std::none_of(buffer.begin(), buffer.end(),
                       [](float v) { return std::fabs(v) > kAudible; }))
        return;
    }
  }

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
    TProcess child({self, "--first-open"}, {.QuietStderr = true});
    std::istringstream line(child.ReadLine(20000).value_or(""));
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
// the round before has ended, on the real main window; from rest, each once the output
// has gone to rest after that scale, so that the double click's first press wakes it.
TLatency DoubleClickToSound(int rounds, bool fromRest) {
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
    // Until the last note's tail is below hearing, so that the next round hears its own
    // scale's first note, not what is left of this one.
    platform.PullUntilQuiet();
    for (long quiet = 0; fromRest && !platform.Host().AudioResting(); quiet += kBufferFrames) {
      if (quiet > 10 * kRate) throw std::runtime_error("the output did not rest after a scale");
      platform.Host().PullAudio(kBufferFrames);
      Application->ProcessMessages();
    }
    // The first round warms the synthesizer up.
    if (round == 0) continue;
    handlerMs.push_back(Ms(took));
    intoMs.push_back(1000.0 * static_cast<double>(frames) / kRate);
  }
  return {Median(handlerMs), Median(intoMs)};
}

struct TCallbackTimes {
  double WorstMs = 0, P999Ms = 0;
  int Buffers = 0, BusyCores = 0;
  int Nice = 0;  // of the thread that pulled, once SDL had raised it
};

// The render callback's wall-clock duration, buffer by buffer, while scales sound one
// after another for `seconds` with every core busy. A thread stands in for the sound
// card: it asks for a 256-frame buffer every buffer period, at the priority SDL gives its
// own audio thread, while the window thread opens and plays the next scale as each ends.
TCallbackTimes CallbackUnderLoad(double seconds) {
  TPlatform platform;
  TMediaPlayer player(nullptr);
  player.SetFileName(kScaleFile);
  player.Open();
  player.Play();
  TCallbackTimes times;
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(seconds * kRate / kBufferFrames) + 1);
  std::atomic<bool> done{false};
  {
    const TBusyCores busy;
    times.BusyCores = busy.Cores();
    std::thread device([&] {
      SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
      times.Nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
      const auto period = std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double, std::milli>(kBufferMs));
      const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(seconds));
      for (auto next = Clock::now(); next < end; next += period) {
        std::this_thread::sleep_until(next);
        const auto start = Clock::now();
        platform.Host().PullAudio(kBufferFrames);
        ms.push_back(Ms(Clock::now() - start));
      }
      done = true;
    });
    while (!done) {
      Application->ProcessMessages();
      if (player.Mode() != mpPlaying) {
        player.Open();
        player.Play();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    device.join();
  }
  std::sort(ms.begin(), ms.end());
  times.Buffers = static_cast<int>(ms.size());
  times.WorstMs = ms.back();
  times.P999Ms = ms[static_cast<size_t>(std::ceil(0.999 * static_cast<double>(ms.size()))) - 1];
  return times;
}

struct TReopen {
  double MedianMs = 0, WorstMs = 0;
};

// An SDL output opened through a private PulseAudio server, as the SDL host opens its
// device again when a press wakes it from rest, until its first buffer is asked for:
// the time a double click's first press gives it before the second press comes.
TReopen ReopenThroughPulseAudio(int rounds) {
  TSoundServer pulse;
  for (const std::string& setting : pulse.ClientEnv()) {
    const size_t equals = setting.find('=');
    setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  std::atomic<bool> asked{false};
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = [](void* flag, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    static_cast<std::atomic<bool>*>(flag)->store(true);
  };
  want.userdata = &asked;
  std::vector<double> ms;
  for (int round = 0; round < rounds; ++round) {
    asked = false;
    const auto start = Clock::now();
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device) throw std::runtime_error(SDL_GetError());
    SDL_PauseAudioDevice(device, 0);
    if (!WaitUntil([&] { return asked.load(); }, 10000, std::chrono::microseconds(200)))
      throw std::runtime_error("SDL's output through PulseAudio asked for no sound");
    ms.push_back(Ms(Clock::now() - start));
    SDL_CloseAudioDevice(device);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return {Median(ms), *std::max_element(ms.begin(), ms.end())};
}

void Row(const char* what, const std::string& figure, const char* goal) {
  std::printf("  %-44s %-26s %s\n", what, figure.c_str(), goal);
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

std::string Spread(const std::vector<double>& ms) {
  return Format("%.1f ms (%.1f to %.1f)", Median(ms), *std::min_element(ms.begin(), ms.end()),
                *std::max_element(ms.begin(), ms.end()));
}

// How far apart two medians of rounds are, beside the noise of that difference: one
// standard error, from the spread of each one's rounds. The wait for the next buffer
// alone spreads a round over 5.8 ms, so a dozen rounds tell medians apart only to about
// a millisecond.
std::string MedianDifference(const std::vector<double>& a, const std::vector<double>& b) {
  const auto variance = [](const std::vector<double>& v) {
    double mean = 0, squares = 0;
    for (double x : v) mean += x / static_cast<double>(v.size());
    for (double x : v) squares += (x - mean) * (x - mean);
    return squares / static_cast<double>(std::max<size_t>(v.size() - 1, 1));
  };
  // A median's standard error is about 1.25 times the mean's, for a spread like this.
  const double noise = 1.25 * std::sqrt(variance(a) / static_cast<double>(a.size()) +
                                        variance(b) / static_cast<double>(b.size()));
  return Format("%+.1f ms (noise %.1f ms)", Median(a) - Median(b), noise);
}

void PrintAtTheOutput(const TAtTheOutput& heard, const char* server, double pianoAttackMs) {
  std::printf(
      "At the output: the X server's second press of a double click to the first sound above\n"
      "-60 dBFS at a private %s server's sink, %zu interleaved rounds; the bare\n"
      "program is bare_sdl_tone, of the same audio settings (median, min to max)\n\n",
      server, heard.Program.WarmMs.size());
  std::printf("  %-44s %-26s %-26s %s\n", "", "tonmira", "bare SDL program", "goal");
  const auto row = [](const char* what, const std::string& a, const std::string& b,
                      const char* goal) {
    std::printf("  %-44s %-26s %-26s %s\n", what, a.c_str(), b.c_str(), goal);
  };
  row("double click to sound at the output, warm", Spread(heard.Program.WarmMs),
      Spread(heard.Bare.WarmMs), "median within 1 ms of the bare program's");
  row("  from rest", Spread(heard.Program.FromRestMs), Spread(heard.Bare.FromRestMs),
      "median within 1 ms of the bare program's");
  row("  tonmira's median less the bare one's, warm",
      MedianDifference(heard.Program.WarmMs, heard.Bare.WarmMs), "", "");
  row("    from rest", MedianDifference(heard.Program.FromRestMs, heard.Bare.FromRestMs), "", "");
  row("  of which the sound's own attack to -60 dBFS", Format("%.2f ms (the piano)", pianoAttackMs),
      Format("%.2f ms (a sine)", 1000.0 / kRate), "");
  row("  dropouts heard in these rounds", Format("%.0f", heard.Program.Dropouts),
      Format("%.0f", heard.Bare.Dropouts), "");
  row("  rounds measured once the buffer had grown",
      Format("%.0f of %.0f", heard.Program.RoundsAfterGrowth,
             static_cast<double>(heard.Program.WarmMs.size())),
      "", "none: a grown buffer adds its size to each");
  const std::string busy =
      Format("dropouts in %.0f scales, %.0f busy cores", heard.Scales, heard.BusyCores);
  row(busy.c_str(), Format("%.0f", heard.ProgramDropouts), Format("%.0f", heard.BareDropouts),
      "0, and never more than the bare program");
  row("audio thread's scheduling", heard.ProgramScheduling, heard.BareScheduling, "");
  row("recorder's lost frames", Format("%.0f", static_cast<double>(heard.RecorderLostFrames)), "",
      "");
  std::printf("  %-44s %s\n", "the program's buffer grew",
              heard.ProgramSaid.empty() ? "no" : heard.ProgramSaid.front().c_str());
  for (size_t i = 1; i < heard.ProgramSaid.size(); ++i)
    std::printf("  %-44s %s\n", "", heard.ProgramSaid[i].c_str());
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  std::filesystem::current_path(self.parent_path());
  if (argc == 2 && std::string(argv[1]) == "--first-open") return FirstOpenChild();
  // --at-the-output alone measures only what a listener hears; --latency-msec N asks the
  // sound server for N ms of both programs' sound, as PULSE_LATENCY_MSEC does; --rounds
  // and --scales give fewer or more of each; --pipewire plays through PipeWire's
  // pipewire-pulse instead of PulseAudio.
  bool outputOnly = false;
  int rounds = 12, scales = 20;
  bool pipeWire = false;
  std::vector<std::string> outputEnv;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--at-the-output") outputOnly = true;
    if (arg == "--pipewire") pipeWire = true;
    // The first round only warms up: at least one more is measured.
    if (arg == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    if (arg == "--scales" && i + 1 < argc) scales = std::atoi(argv[++i]);
    if (arg == "--latency-msec" && i + 1 < argc)
      outputEnv.push_back("PULSE_LATENCY_MSEC=" + std::string(argv[++i]));
  }
  try {
    const TAtTheOutput heard =
        MeasureAtTheOutput(pipeWire, TONMIRA_PROGRAM, BARE_SDL_TONE, rounds, scales, outputEnv);
    // The piano's attack, in this process: where its first note passes -60 dBFS in the
    // first buffer after a double click, as the program renders it.
    const double pianoAttackMs = DoubleClickToSound(3, false).IntoBufferMs;
    PrintAtTheOutput(heard, pipeWire ? "PipeWire (pipewire-pulse)" : "PulseAudio", pianoAttackMs);
    if (outputOnly) return 0;
    const TFirstOpens first = FirstOpens(self.string(), 10);
    const double warm = WarmOpenMs(50);
    const TLatency latency = DoubleClickToSound(20, false);
    const TLatency fromRest = DoubleClickToSound(10, true);
    const double share = RenderShare();
    const TCallbackTimes callback = CallbackUnderLoad(10);
    const TReopen reopen = ReopenThroughPulseAudio(5);
    const TSoundingFigures program = WhileAScaleSounds(TONMIRA_PROGRAM);
    const TRestFigures rest = AtRestAfterAScale(TONMIRA_PROGRAM);

    std::printf("Scale playback, \"%s\", sound font %s\n\n", kScaleFile, first.SoundFont.c_str());
    std::printf("  %-44s %-26s %s\n", "", "measured", "goal");
    Row("open, very first (fresh process, median)",
        Format("%.1f ms (%.1f to %.1f)", first.MedianMs, first.MinMs, first.MaxMs), "");
    Row("open, warm (median)", Format("%.3f ms", warm), "under 1 ms");
    Row("double click: handler with open and play", Format("%.3f ms", latency.HandlerMs),
        "under 1 ms");
    Row("  then the wait for the next buffer, at most", Format("%.2f ms", kBufferMs), "");
    Row("  then into that buffer to the first sound", Format("%.2f ms", latency.IntoBufferMs), "");
    Row("double click to the first sample the callback writes, worst",
        Format("%.2f ms", latency.HandlerMs + kBufferMs + latency.IntoBufferMs),
        "at most 5.80 + 1 ms");
    Row("from rest: handler with open and play", Format("%.3f ms", fromRest.HandlerMs), "");
    Row("  then into that buffer to the first sound", Format("%.2f ms", fromRest.IntoBufferMs), "");
    Row("  double click to the callback's first sound, worst",
        Format("%.2f ms", fromRest.HandlerMs + kBufferMs + fromRest.IntoBufferMs),
        "at most 5.80 + 1 ms from the second press");
    Row("  output reopened by the first press, median",
        Format("%.1f ms (worst %.1f)", reopen.MedianMs, reopen.WorstMs), "before the second press");
    Row("CPU while a scale sounds: rendering", Format("%.2f %% of a core", 100 * share),
        "under 1 %");
    Row("  the real program, all its threads", Format("%.2f %% of a core", 100 * program.CpuShare),
        "");
    Row("resident memory of the real program",
        Format("%.1f MiB (peak %.1f)", program.RssMiB, program.PeakRssMiB), "under 60 MiB");
    const std::string fifth = Format("under %.2f ms (a fifth of a buffer)", kBufferMs / 5);
    Row("render callback, every core busy: worst", Format("%.3f ms", callback.WorstMs),
        fifth.c_str());
    Row("  99.9th percentile", Format("%.3f ms", callback.P999Ms), "");
    Row("  buffers, busy cores, audio thread's nice",
        Format("%.0f, %.0f, %+.0f", callback.Buffers, callback.BusyCores, callback.Nice), "");
    Row("output at rest, from the scale's last note",
        rest.RestAfterS < 0 ? std::string("not within 10 s") : Format("%.2f s", rest.RestAfterS),
        "after at most a couple of seconds of quiet");
    Row("CPU at rest after a scale (PulseAudio, 10 s)",
        Format("%.3f %% of a core", 100 * rest.CpuShare), "at most 0.1 %");
    Row("  wake-ups at rest", Format("%.1f a second", rest.WakeUpsPerS), "");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playback: %s\n", error.what());
    return 1;
  }
  return 0;
}
