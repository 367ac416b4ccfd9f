// A window on the SDL host, for the end-to-end tests and for trying the host by hand:
// it shows a pattern, writes each event it receives to standard output, one a line, and
// fills itself with the next colour on each mouse press. It ends when its window is
// closed or after the seconds given on the command line. With "sound" it also plays a
// quiet 440 Hz tone through the host's sound output, says "Audio <rate> <frames>" (or
// "AudioError <why>"), says "Sounding" for the audio thread's notices (it asks for one
// every tenth of a second of sound rendered), and "AudioLost" when the output goes away.
//
//   sdl_host_probe [seconds] [sound]
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/classes/Exceptions.h"
#include "platform/host/sdl/SdlHost.h"
#include "tests/e2e/SdlHostProbe.h"

namespace {

std::string ShiftText(TShiftState s) {
  static const std::pair<TShiftFlag, const char*> names[] = {
      {ssShift, "shift"}, {ssAlt, "alt"},     {ssCtrl, "ctrl"},
      {ssLeft, "left"},   {ssRight, "right"}, {ssMiddle, "middle"}};
  std::string text;
  for (const auto& [flag, name] : names)
    if (s.Contains(flag)) text += (text.empty() ? "" : "+") + std::string(name);
  return "[" + text + "]";
}

const char* ButtonText(TMouseButton b) {
  return b == mbLeft ? "left" : b == mbRight ? "right" : "middle";
}

std::string EventText(const THostEvent& e) {
  const std::string at = std::to_string(e.X) + " " + std::to_string(e.Y);
  switch (e.Type) {
    case THostEventType::MouseDown:
      return std::string("MouseDown ") + ButtonText(e.Button) + " " + at + " " + ShiftText(e.Shift);
    case THostEventType::MouseUp:
      return std::string("MouseUp ") + ButtonText(e.Button) + " " + at + " " + ShiftText(e.Shift);
    case THostEventType::MouseMove:
      return "MouseMove " + at + " " + ShiftText(e.Shift);
    case THostEventType::MouseWheel:
      return "MouseWheel " + std::to_string(e.Wheel) + " " + at;
    case THostEventType::KeyDown:
      return "KeyDown " + std::to_string(e.Key) + " " + ShiftText(e.Shift);
    case THostEventType::KeyUp:
      return "KeyUp " + std::to_string(e.Key) + " " + ShiftText(e.Shift);
    case THostEventType::Char:
      return std::string("Char ") + e.Char + " " + ShiftText(e.Shift);
    case THostEventType::CloseWindow:
      return "CloseWindow";
    case THostEventType::Expose:
      return "Expose";
    case THostEventType::Activate:
      return "Activate";
    case THostEventType::Resize:
      return "Resize " + std::to_string(e.Width) + " " + std::to_string(e.Height);
    case THostEventType::Quit:
      return "Quit";
    case THostEventType::PostedTask:
      return "PostedTask";
  }
  return "?";
}

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void Paint(std::vector<TPixel>& pixels, TPixel fill) {
  for (int y = 0; y < kProbeHeight; ++y)
    for (int x = 0; x < kProbeWidth; ++x)
      pixels[y * kProbeWidth + x] = x < kProbeMarker && y < kProbeMarker ? kProbeMarkerColor : fill;
}

// The tone, and the notices of its progress.
class TTone final : public TAudioSource {
 public:
  explicit TTone(THost& host) : host_(host) {}
  ~TTone() { host_.CloseAudio(); }
  TTone(const TTone&) = delete;
  TTone& operator=(const TTone&) = delete;
  void Start() {
    try {
      const TAudioFormat format = host_.OpenAudio(*this);
      rate_ = format.SampleRate;
      Say("Audio " + std::to_string(format.SampleRate) + " " + std::to_string(format.BufferFrames));
    } catch (const EHostError& e) {
      Say(std::string("AudioError ") + e.what());
    }
  }

  void Render(float* out, int frames) override {
    for (int i = 0; i < frames; ++i, ++frame_)
      out[2 * i] = out[2 * i + 1] =
          0.25f * static_cast<float>(std::sin(2 * M_PI * 440.0 * frame_ / rate_.load()));
    if (frame_ / (rate_ / 10) != (frame_ - frames) / (rate_ / 10)) host_.NotifyFromAudio();
  }
  void AudioOpened() override {}
  void AudioNotice() override { Say("Sounding"); }
  void AudioLost() override { Say("AudioLost"); }
  void AudioEnding() override {}

 private:
  THost& host_;
  std::atomic<int> rate_ = 44100;
  uint64_t frame_ = 0;  // audio thread only
};

int Run(int seconds, bool sound) {
  TSdlHost host;
  TTone tone(host);
  const std::vector<TIconPicture> icons{{16, std::vector<TPixel>(16 * 16, kProbeMarkerColor)}};
  THostWindowParams params;
  params.Title = kProbeTitle;
  params.Left = kProbeLeft;
  params.Top = kProbeTop;
  params.Width = kProbeWidth;
  params.Height = kProbeHeight;
  params.Icons = &icons;
  const THostWindow window = host.CreateWindow(params);
  host.SetCursor(crHSplit);

  std::vector<TPixel> pixels(kProbeWidth * kProbeHeight);
  const TSurface surface{pixels.data(), kProbeWidth, kProbeHeight, kProbeWidth};
  size_t colour = 0;
  Paint(pixels, kProbeFills[colour]);
  host.Present(window, surface, {surface.Rect()});
  const TPoint origin = host.WindowOrigin(window);
  Say("Origin " + std::to_string(origin.X) + " " + std::to_string(origin.Y));
  Say("Ready");
  if (sound) tone.Start();

  const uint32_t end = host.Ticks() + static_cast<uint32_t>(seconds) * 1000;
  THostEvent e;
  for (;;) {
    const int left = seconds > 0 ? static_cast<int>(end - host.Ticks()) : -1;
    if (seconds > 0 && left <= 0) break;
    if (!host.WaitEvent(e, left)) continue;
    if (e.Type == THostEventType::PostedTask) {
      while (const auto task = host.TakePostedTask()) task();
      continue;
    }
    Say(EventText(e));
    if (e.Type == THostEventType::CloseWindow || e.Type == THostEventType::Quit) return 0;
    if (e.Type == THostEventType::MouseDown) {
      colour = (colour + 1) % std::size(kProbeFills);
      Paint(pixels, kProbeFills[colour]);
    }
    if (e.Type == THostEventType::MouseDown || e.Type == THostEventType::Expose)
      host.Present(window, surface, {surface.Rect()});
  }
  Say("TimeOut");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc > 1 ? std::atoi(argv[1]) : 0, argc > 2 && std::string(argv[2]) == "sound");
  } catch (const Exception& e) {
    std::fprintf(stderr, "sdl_host_probe: %s\n", e.what());
    return 1;
  }
}
