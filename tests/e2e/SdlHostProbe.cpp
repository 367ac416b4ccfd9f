// A window on the SDL host, for the end-to-end tests and for trying the host by hand:
// it shows a pattern, writes each event it receives to standard output, one a line, and
// fills itself with the next colour on each mouse press. It ends when its window is
// closed or after the seconds given on the command line.
//
//   sdl_host_probe [seconds]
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

int Run(int seconds) {
  TSdlHost host;
  std::vector<TPixel> icon(16 * 16, kProbeMarkerColor);
  THostWindowParams params;
  params.Title = kProbeTitle;
  params.Left = kProbeLeft;
  params.Top = kProbeTop;
  params.Width = kProbeWidth;
  params.Height = kProbeHeight;
  params.Icon = &icon;
  params.IconSize = 16;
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

  const uint32_t end = host.Ticks() + static_cast<uint32_t>(seconds) * 1000;
  THostEvent e;
  for (;;) {
    const int left = seconds > 0 ? static_cast<int>(end - host.Ticks()) : -1;
    if (seconds > 0 && left <= 0) break;
    if (!host.WaitEvent(e, left)) continue;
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
    return Run(argc > 1 ? std::atoi(argv[1]) : 0);
  } catch (const Exception& e) {
    std::fprintf(stderr, "sdl_host_probe: %s\n", e.what());
    return 1;
  }
}
