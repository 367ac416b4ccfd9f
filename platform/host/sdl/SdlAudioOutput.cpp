#include "platform/host/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <semaphore.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"
#include "platform/host/sdl/AudioThreadPriority.h"
#include "platform/host/sdl/DryOutputWatch.h"

namespace {

std::string NoSound(const std::string& why) {
  return FormatText(_("cannot open the sound output: {reason}"), {{"reason", why}});
}

// The device buffers, smallest first. The sound server holds about one buffer of ours
// beside the one being rendered, so the smallest keeps the time from a click to its sound
// near that of a bare SDL program; a device that refuses one size takes the next. An
// output that runs dry all the same moves on to the next size when it next rests, up to
// the largest.
constexpr Uint16 kAudioBufferFrames[] = {256, 512, 1024};

}  // namespace

struct TSdlAudioOutput::TState {
  explicit TState(std::function<void()> wake) : Wake(std::move(wake)) {}

  std::function<void()> Wake;
  bool Started = false;  // SDL's audio
  // A user's own PULSE_LATENCY_MSEC sets what the server holds, whatever the buffer.
  const bool UserLatency = std::getenv("PULSE_LATENCY_MSEC") != nullptr;

  // Read by the audio thread; changed only while no device is open.
  std::atomic<TAudioSource*> Source = nullptr;

  // The device, opened and stopped by the device thread as WantRunning says, all guarded
  // by Mutex. A stopped device no longer renders and is closed by the closing thread:
  // PulseAudio drains what it holds first, for a second or more, and the next device
  // need not wait for that.
  std::mutex Mutex;
  std::condition_variable Changed;
  bool WantRunning = false;
  SDL_AudioDeviceID Device = 0;
  TAudioFormat Format;               // the last device's
  std::atomic<int64_t> DelayNs = 0;  // the last device's, read on any thread
  bool Opening = false;
  std::string OpenFailure;  // why the last open failed, until the next is asked for
  // Stopped devices with the time from which what they handed to the sound server has
  // played: SDL closes a PulseAudio stream without draining it, and would cut off the
  // fade still held there.
  struct TStopped {
    SDL_AudioDeviceID Device;
    std::chrono::steady_clock::time_point Played;
  };
  std::vector<TStopped> ToClose;
  bool Stopping = false;
  std::thread DeviceThread;
  std::thread CloseThread;

  // The audio thread's notices, passed on by the notice thread. A semaphore's post is
  // wait-free, where waking the event loop directly would take SDL's event queue lock.
  std::atomic<bool> Notice = false;
  std::atomic<bool> NoticeThreadStopping = false;
  sem_t NoticePosted{};
  std::thread NoticeThread;

  TAudioSource* Lost = nullptr;  // the source whose output was lost, not yet told

  // The device buffer's size, as an index into kAudioBufferFrames; the device thread's.
  size_t BufferSize = 0;
  // The running device's audio thread, as the audio thread tells it, and whether its
  // output ran dry.
  std::atomic<pid_t> AudioThread = 0;
  TDryOutputWatch Watch;
  std::atomic<bool> Watching = false;

  static void SDLCALL RenderAudio(void* state, Uint8* stream, int bytes) {
    TState& s = *static_cast<TState*>(state);
    if (s.Watching.load(std::memory_order_relaxed)) s.Watch.Arrived(ClockNs());
    if (!s.AudioThread.load(std::memory_order_relaxed))
      s.AudioThread.store(gettid(), std::memory_order_release);
    TAudioSource* source = s.Source.load(std::memory_order_acquire);
    if (source)
      source->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    else
      std::memset(stream, 0, static_cast<size_t>(bytes));
  }

  // What the sound server and SDL may still hold of a device's sound once it is paused:
  // what the server holds, the buffer SDL writes as it pauses, and one more for the
  // server's timing.
  std::chrono::nanoseconds DrainTime() const {
    const int64_t buffer =
        int64_t{Format.BufferFrames} * 1000000000 / std::max(1, Format.SampleRate);
    return std::chrono::nanoseconds(DelayNs + 2 * buffer);
  }

  // A frame rendered into a device buffer leaves the output once the stream has played
  // what it holds ahead of it: the sound server asks for a buffer when the one it holds
  // runs low, so about one buffer; a user's own PULSE_LATENCY_MSEC sets what it holds.
  static int64_t OutputDelayNs(const TAudioFormat& format) {
    if (const char* latency = std::getenv("PULSE_LATENCY_MSEC"); latency && std::atoi(latency) > 0)
      return int64_t{std::atoi(latency)} * 1000000;
    return int64_t{format.BufferFrames} * 1000000000 / std::max(1, format.SampleRate);
  }

  // Device thread; returns the device and its format, or 0 and why it failed.
  SDL_AudioDeviceID OpenDevice(TAudioFormat& format, std::string& failure) {
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.callback = &TState::RenderAudio;
    want.userdata = this;
    SDL_AudioSpec have{};
    for (size_t size = BufferSize; size < std::size(kAudioBufferFrames); ++size) {
      want.samples = kAudioBufferFrames[size];
      if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0)) {
        format = {have.freq, have.samples};
        AudioThread = 0;
        // Only a device with a clock of its own can run dry.
        const std::string driver = SDL_GetCurrentAudioDriver();
        Watching = driver != "disk" && driver != "dummy";
        Watch.Start(have.samples, have.freq);
        SDL_PauseAudioDevice(device, 0);
        return device;
      }
    }
    failure = NoSound(SDL_GetError());
    return 0;
  }

  void RunDevices() {
    std::unique_lock lock(Mutex);
    while (true) {
      Changed.wait(lock, [&] { return Stopping || WantRunning != (Device != 0); });
      if (WantRunning && !Device) {
        Opening = true;
        lock.unlock();
        TAudioFormat format;
        std::string failure;
        const SDL_AudioDeviceID device = OpenDevice(format, failure);
        lock.lock();
        Opening = false;
        Device = device;
        if (device) {
          Format = format;
          DelayNs = OutputDelayNs(format);
        }
        OpenFailure = failure;
        if (!device) WantRunning = false;
        if (device) {
          Changed.notify_all();
          lock.unlock();
          ScheduleAudioThread();
          lock.lock();
        }
      } else if (Device) {
        const SDL_AudioDeviceID device = Device;
        lock.unlock();
        // Once paused, SDL calls the render function no more and writes silence.
        SDL_PauseAudioDevice(device, 1);
        Watching = false;
        GrowIfDry();
        lock.lock();
        Device = 0;
        ToClose.push_back({device, std::chrono::steady_clock::now() + DrainTime()});
      } else {
        return;  // stopping, with no device open
      }
      Changed.notify_all();
    }
  }

  // Device thread, once a device runs: its audio thread has asked SDL for its priority
  // before its first callback; where that gave no real-time policy, it gets one here.
  void ScheduleAudioThread() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!AudioThread.load(std::memory_order_acquire) &&
           std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (const pid_t tid = AudioThread.load(std::memory_order_acquire)) MakeAudioThreadRealtime(tid);
  }

  // Device thread, at rest: an output that ran dry takes the next buffer size from its
  // next device on, and says so once.
  void GrowIfDry() {
    const int dry = Watch.DryRuns();
    if (!dry || UserLatency || BufferSize + 1 >= std::size(kAudioBufferFrames)) return;
    ++BufferSize;
    const int frames = kAudioBufferFrames[BufferSize];
    std::ostringstream milliseconds;
    milliseconds << frames * 1000.0 / std::max(1, Format.SampleRate);
    std::cerr << FormatText(P_("tonmira: the sound output ran dry {count} time; it now buffers "
                               "{frames} frames ({ms} ms)",
                               "tonmira: the sound output ran dry {count} times; it now buffers "
                               "{frames} frames ({ms} ms)",
                               static_cast<unsigned long>(dry)),
                            {{"count", std::to_string(dry)},
                             {"frames", std::to_string(frames)},
                             {"ms", milliseconds.str()}})
              << "\n";
  }

  void RunCloses() {
    std::unique_lock lock(Mutex);
    while (true) {
      Changed.wait(lock, [&] { return Stopping || !ToClose.empty(); });
      if (ToClose.empty()) return;
      const TStopped stopped = ToClose.back();
      ToClose.pop_back();
      lock.unlock();
      std::this_thread::sleep_until(stopped.Played);
      SDL_CloseAudioDevice(stopped.Device);
      lock.lock();
    }
  }

  void RunNotices() {
    while (true) {
      while (sem_wait(&NoticePosted) != 0) {
      }
      if (NoticeThreadStopping) return;
      Wake();
    }
  }

  // Runs a thread of ours that calls SDL. SDL keeps state for each thread that calls it
  // (its error text, set by a failed open or a query), which it frees itself only for
  // the threads it made.
  static void ForSdl(const std::function<void()>& run) {
    run();
    SDL_TLSCleanup();
  }

  void StartThreads() {
    if (DeviceThread.joinable()) return;
    sem_init(&NoticePosted, 0, 0);
    DeviceThread = std::thread([this] { ForSdl([this] { RunDevices(); }); });
    CloseThread = std::thread([this] { ForSdl([this] { RunCloses(); }); });
    NoticeThread = std::thread([this] { ForSdl([this] { RunNotices(); }); });
  }

  // Asks the device thread for a running device and waits for it; throws EHostError, and
  // the output is closed, when it cannot be opened.
  void Run(std::unique_lock<std::mutex>& lock) {
    if (!Device) OpenFailure.clear();
    WantRunning = true;
    Changed.notify_all();
    Changed.wait(lock, [&] { return Device != 0 || !OpenFailure.empty(); });
    if (Device) return;
    Source = nullptr;
    throw EHostError(OpenFailure);
  }

  // Stops the device and waits until it has stopped: no Render runs from then on.
  void Stop(std::unique_lock<std::mutex>& lock) {
    WantRunning = false;
    Changed.notify_all();
    Changed.wait(lock, [&] { return Device == 0 && !Opening; });
  }
};

TSdlAudioOutput::TSdlAudioOutput(std::function<void()> wake)
    : state_(std::make_unique<TState>(std::move(wake))) {}

TSdlAudioOutput::~TSdlAudioOutput() {
  End();
  TState& s = *state_;
  if (s.DeviceThread.joinable()) {
    {
      const std::lock_guard lock(s.Mutex);
      s.Stopping = true;
    }
    s.Changed.notify_all();
    s.DeviceThread.join();
    // What was stopped is closed before SDL's audio ends.
    s.CloseThread.join();
    s.NoticeThreadStopping = true;
    sem_post(&s.NoticePosted);
    s.NoticeThread.join();
    sem_destroy(&s.NoticePosted);
  }
  if (s.Started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TSdlAudioOutput::End() {
  TState& s = *state_;
  if (!s.DeviceThread.joinable()) return;
  bool running;
  {
    const std::lock_guard lock(s.Mutex);
    running = s.Device != 0;
  }
  if (TAudioSource* source = s.Source; source && running) source->AudioEnding();
  Close();
}

TAudioFormat TSdlAudioOutput::Open(TAudioSource& source) {
  TState& s = *state_;
  if (s.Source == &source) {
    const std::lock_guard lock(s.Mutex);
    return s.Format;
  }
  Close();
  if (!s.Started) {
    AskForRealtimeAudioThread();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw EHostError(NoSound(SDL_GetError()));
    s.Started = true;
  }
  s.StartThreads();
  source.AudioOpened();
  std::unique_lock lock(s.Mutex);
  // No device runs, so the audio thread cannot see this yet.
  s.Source = &source;
  s.Lost = nullptr;
  s.Run(lock);
  return s.Format;
}

void TSdlAudioOutput::Close() {
  TState& s = *state_;
  if (!s.DeviceThread.joinable()) return;
  std::unique_lock lock(s.Mutex);
  s.Stop(lock);
  s.Source = nullptr;
  s.Lost = nullptr;
  s.Notice = false;
}

void TSdlAudioOutput::Rest() {
  TState& s = *state_;
  const std::lock_guard lock(s.Mutex);
  if (!s.Source) return;
  s.WantRunning = false;
  s.Changed.notify_all();
}

void TSdlAudioOutput::Wake() {
  TState& s = *state_;
  std::unique_lock lock(s.Mutex);
  if (!s.Source || (s.WantRunning && s.Device)) return;
  s.Run(lock);
}

void TSdlAudioOutput::Pressed() {
  TState& s = *state_;
  const std::lock_guard lock(s.Mutex);
  if (!s.Source || s.WantRunning) return;
  s.OpenFailure.clear();
  s.WantRunning = true;
  s.Changed.notify_all();
}

void TSdlAudioOutput::NotifyFromAudio() {
  TState& s = *state_;
  s.Notice.store(true, std::memory_order_release);
  sem_post(&s.NoticePosted);
}

int64_t TSdlAudioOutput::ClockNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t TSdlAudioOutput::DelayNs() const {
  return state_->DelayNs.load(std::memory_order_relaxed);
}

bool TSdlAudioOutput::DeviceRemoved(uint32_t device) {
  TState& s = *state_;
  std::unique_lock lock(s.Mutex);
  if (!device || device != s.Device) return false;
  s.Stop(lock);
  s.Lost = s.Source.exchange(nullptr);
  s.Notice = false;
  return true;
}

std::function<void()> TSdlAudioOutput::TakeTask() {
  TState& s = *state_;
  SDL_AudioDeviceID device;
  {
    const std::lock_guard lock(s.Mutex);
    device = s.Device;
    // A wait for the end of a song takes posted tasks without reading SDL's events,
    // where a removed device is told: the device's own state says so too.
    if (device && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) device = 0;
  }
  if (device) DeviceRemoved(device);
  if (TAudioSource* lost = std::exchange(s.Lost, nullptr)) return [lost] { lost->AudioLost(); };
  if (s.Source && s.Notice.exchange(false, std::memory_order_acquire))
    return [&s] {
      if (TAudioSource* source = s.Source) source->AudioNotice();
    };
  return nullptr;
}
