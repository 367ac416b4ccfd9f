#include "platform/host/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>

#include "platform/classes/Exceptions.h"

namespace {

std::string NoSound(const std::string& why) {
  return "cannot open the sound output: " + why;
}

// One rate for every device: SDL or the sound server converts when the device runs at
// another, so what renders the sound never has to start again at a new rate.
constexpr int kAudioRate = 44100;
// Short buffers keep the time from a click to its sound near 6 ms; some devices refuse
// them and take the next size.
constexpr Uint16 kAudioBufferFrames[] = {256, 512};

}  // namespace

struct TSdlAudioOutput::TState {
  bool Started = false;
  SDL_AudioDeviceID Device = 0;
  TAudioFormat Format;
  TAudioRender Render;  // read by the audio thread, changed under the device's lock

  static void SDLCALL RenderAudio(void* state, Uint8* stream, int bytes) {
    const TAudioRender& render = static_cast<TState*>(state)->Render;
    if (render)
      render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    else
      std::memset(stream, 0, static_cast<size_t>(bytes));
  }
};

TSdlAudioOutput::TSdlAudioOutput() : state_(std::make_unique<TState>()) {}

TSdlAudioOutput::~TSdlAudioOutput() {
  Close();
  if (state_->Started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TAudioFormat TSdlAudioOutput::Open(TAudioRender render) {
  TState& s = *state_;
  if (s.Device) {
    SDL_LockAudioDevice(s.Device);
    s.Render = std::move(render);
    SDL_UnlockAudioDevice(s.Device);
    return s.Format;
  }
  if (!s.Started) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw EHostError(NoSound(SDL_GetError()));
    s.Started = true;
  }
  // No device runs yet, so the audio thread cannot see this.
  s.Render = std::move(render);
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.callback = &TState::RenderAudio;
  want.userdata = &s;
  SDL_AudioSpec have{};
  for (const Uint16 frames : kAudioBufferFrames) {
    want.samples = frames;
    s.Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (s.Device) break;
  }
  if (!s.Device) {
    s.Render = nullptr;
    throw EHostError(NoSound(SDL_GetError()));
  }
  s.Format = {have.freq, have.samples};
  SDL_PauseAudioDevice(s.Device, 0);
  return s.Format;
}

void TSdlAudioOutput::Close() {
  TState& s = *state_;
  if (!s.Device) return;
  SDL_CloseAudioDevice(s.Device);
  s.Device = 0;
  s.Render = nullptr;
}

void TSdlAudioOutput::DeviceRemoved(uint32_t device) {
  if (device == state_->Device) Close();
}
