// bare_sdl_tone: the yardstick for the time from a double click to its sound at the
// output. A bare SDL2 program with the SDL host's audio settings (44100 Hz stereo float,
// 256-frame buffers, the same real-time route for its audio thread): a window whose double
// click starts a 440 Hz tone at -18 dBFS in the next buffer the device asks for. Like the
// program's output, its device opens at a press when it is closed and closes once it has
// been quiet for 1.5 s.
//
//   bare_sdl_tone <tone seconds>
//
// It says "Ready" once its window shows, and ends when the window is closed.
#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/host/sdl/AudioThreadPriority.h"

namespace {

constexpr int kRate = 44100;
constexpr Uint16 kBufferFrames = 256;
constexpr Uint32 kRestAfterMs = 1500;

struct TTone {
  std::atomic<bool> Start = false;
  std::atomic<bool> Sounding = false;
  std::atomic<pid_t> Thread = 0;
  long Frames = 0;  // of the tone; the audio thread's
  long Played = 0;
};

void SDLCALL Render(void* data, Uint8* stream, int bytes) {
  TTone& tone = *static_cast<TTone*>(data);
  if (!tone.Thread.load(std::memory_order_relaxed)) tone.Thread = gettid();
  auto* out = reinterpret_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  if (tone.Start.exchange(false)) {
    tone.Played = 0;
    tone.Sounding = true;
  }
  for (int i = 0; i < frames; ++i) {
    float v = 0;
    if (tone.Sounding && tone.Played < tone.Frames) {
      v = 0.125f * static_cast<float>(std::sin(2 * M_PI * 440.0 * tone.Played / kRate));
      if (++tone.Played == tone.Frames) tone.Sounding = false;
    }
    out[2 * i] = out[2 * i + 1] = v;
  }
}

}  // namespace

int main(int argc, char** argv) {
  TTone tone;
  tone.Frames = static_cast<long>((argc > 1 ? std::atof(argv[1]) : 0.3) * kRate);
  AskForRealtimeAudioThread();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "bare_sdl_tone: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare_sdl_tone", 800, 100, 160, 120, SDL_WINDOW_SHOWN);
  SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0xC0C0C0);
  SDL_UpdateWindowSurface(window);
  std::printf("Ready\n");
  std::fflush(stdout);

  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = Render;
  want.userdata = &tone;
  SDL_AudioDeviceID device = 0;
  Uint32 quietSince = 0;
  for (;;) {
    SDL_Event e;
    const bool got = SDL_WaitEventTimeout(&e, 100) != 0;
    if (got && e.type == SDL_QUIT) break;
    if (got && e.type == SDL_MOUSEBUTTONDOWN) {
      if (!device) {
        tone.Thread = 0;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        SDL_PauseAudioDevice(device, 0);
        while (!tone.Thread) SDL_Delay(1);
        MakeAudioThreadRealtime(tone.Thread);
      }
      if (e.button.clicks == 2) tone.Start = true;
      quietSince = 0;
    }
    if (device && !tone.Sounding && !tone.Start) {
      if (!quietSince) quietSince = SDL_GetTicks();
      if (SDL_GetTicks() - quietSince >= kRestAfterMs) {
        SDL_CloseAudioDevice(device);
        device = 0;
        quietSince = 0;
      }
    }
  }
  if (device) SDL_CloseAudioDevice(device);
  SDL_Quit();
  return 0;
}
