#include "platform/host/DisplayScale.h"

#include <algorithm>
#include <charconv>

namespace {

// Beyond this a window would not fit any screen made.
constexpr int kMaxScale = 8;
constexpr double kClassicDpi = 96;

int WholeNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return 0;
  return value;
}

int ScaleOfDpi(double dpi) {
  return dpi >= 2 * kClassicDpi ? static_cast<int>(dpi / kClassicDpi) : 1;
}

// The value of "Xft.dpi:" in a resource database, one resource a line; 0 when absent.
int XftDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  while (!resources.empty()) {
    const size_t end = std::min(resources.find('\n'), resources.size());
    const std::string_view line = resources.substr(0, end);
    if (line.starts_with(kName)) return WholeNumber(line.substr(kName.size()));
    resources.remove_prefix(std::min(end + 1, resources.size()));
  }
  return 0;
}

}  // namespace

int DesktopScale(std::string_view gdkScale, std::string_view xResources, double displayDpi) {
  int scale = WholeNumber(gdkScale);
  if (scale < 1) {
    const int dpi = XftDpi(xResources);
    scale = dpi > 0 ? ScaleOfDpi(dpi) : ScaleOfDpi(displayDpi);
  }
  return std::clamp(scale, 1, kMaxScale);
}

THostEvent ToWindowPixels(THostEvent e, int scale) {
  if (scale == 1) return e;
  // Flooring division keeps a point just left of or above the window outside it.
  const auto down = [scale](int v) { return v >= 0 ? v / scale : -(-(v + 1) / scale) - 1; };
  const auto up = [scale](int v) { return v > 0 ? (v - 1) / scale + 1 : v / scale; };
  e.X = down(e.X);
  e.Y = down(e.Y);
  e.Width = up(e.Width);
  e.Height = up(e.Height);
  return e;
}
