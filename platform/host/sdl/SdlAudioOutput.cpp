#include "platform/host/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <semaphore.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/classes/Exceptions.h"

namespace {

std::string NoSound(const std::string& why) {
  return "cannot open the sound output: " + why;
}

// Short buffers keep the time from a click to its sound near 6 ms; some devices refuse
// them and take the next size.
constexpr Uint16 kAudioBufferFrames[] = {256, 512};
// What PulseAudio holds of our stream, in milliseconds. SDL asks it for one buffer of
// ours, 5.8 ms, which leaves the server some 4 ms to spare: on a busy desktop the stream
// then runs dry several times a scale, and a held note drops out for a few milliseconds.
// 30 ms held without a single underrun through a parallel build on the same two cores.
constexpr int kPulseAudioLatencyMs = 30;

}  // namespace

struct TSdlAudioOutput::TState {
  explicit TState(std::function<void()> wake) : Wake(std::move(wake)) {}

  std::function<void()> Wake;
  bool Started = false;  // SDL's audio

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

  static void SDLCALL RenderAudio(void* state, Uint8* stream, int bytes) {
    TAudioSource* source = static_cast<TState*>(state)->Source.load(std::memory_order_acquire);
    if (source)
      source->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    else
      std::memset(stream, 0, static_cast<size_t>(bytes));
  }

  // What the sound server and SDL may still hold of a device's sound once it is paused:
  // the server's buffer, the buffer SDL writes as it pauses, and one more for the server's
  // timing.
  std::chrono::milliseconds DrainTime() const {
    const int buffer = Format.BufferFrames * 1000 / std::max(1, Format.SampleRate) + 1;
    return std::chrono::milliseconds(kPulseAudioLatencyMs + 2 * buffer);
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
    for (const Uint16 frames : kAudioBufferFrames) {
      want.samples = frames;
      if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0)) {
        format = {have.freq, have.samples};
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
      } else if (Device) {
        const SDL_AudioDeviceID device = Device;
        lock.unlock();
        // Once paused, SDL calls the render function no more and writes silence.
        SDL_PauseAudioDevice(device, 1);
        lock.lock();
        Device = 0;
        ToClose.push_back({device, std::chrono::steady_clock::now() + DrainTime()});
      } else {
        return;  // stopping, with no device open
      }
      Changed.notify_all();
    }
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

  void StartThreads() {
    if (DeviceThread.joinable()) return;
    sem_init(&NoticePosted, 0, 0);
    DeviceThread = std::thread([this] { RunDevices(); });
    CloseThread = std::thread([this] { RunCloses(); });
    NoticeThread = std::thread([this] { RunNotices(); });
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
    : state_(std::make_unique<TState>(std::move(wake))) {
  // libpulse reads this when a stream connects; SDL has no setting of its own for it. Set
  // with the host, before any thread that could read the environment; a user's own wins.
  setenv("PULSE_LATENCY_MSEC", std::to_string(kPulseAudioLatencyMs).c_str(), 0);
}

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
