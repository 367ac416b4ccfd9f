#include "platform/host/DisplayScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr double kClassicDpi = 96;
// Screens smaller than this are not made for a desk; a display that claims one has most
// likely reported its aspect ratio as its size (16 x 9 cm, as some TVs and projectors do).
constexpr double kSmallestDiagonalInches = 8;
// Pixels are square on every monitor: DPIs further apart come from a size made up in
// one direction, as virtual machines often report.
constexpr double kSquareness = 0.1;

std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

int WholeNumber(std::string_view text) {
  text = WithoutLeadingBlanks(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return 0;
  return value;
}

int ScaleOfDpi(double dpi) {
  return static_cast<int>(std::floor(dpi / kClassicDpi + 0.5));
}

// The value of "Xft.dpi:" in a resource database, one resource a line; 0 when absent or
// not a number.
double XftDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  while (!resources.empty()) {
    const size_t end = std::min(resources.find('\n'), resources.size());
    const std::string_view line = resources.substr(0, end);
    if (line.starts_with(kName)) {
      const std::string_view value = WithoutLeadingBlanks(line.substr(kName.size()));
      double dpi = 0;
      const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
      return error == std::errc() && last != value.data() && dpi > 0 ? dpi : 0;
    }
    resources.remove_prefix(std::min(end + 1, resources.size()));
  }
  return 0;
}

bool Believable(const TDisplayDensity& d) {
  if (d.HorizontalDpi <= 0 || d.VerticalDpi <= 0 || d.Width <= 0 || d.Height <= 0) return false;
  if (std::abs(d.HorizontalDpi - d.VerticalDpi) >
      kSquareness * std::max(d.HorizontalDpi, d.VerticalDpi))
    return false;
  return std::hypot(d.Width / d.HorizontalDpi, d.Height / d.VerticalDpi) >= kSmallestDiagonalInches;
}

int ChosenScale(const TScaleSources& s) {
  if (s.Requested > 0) return s.Requested;
  if (const int gdk = WholeNumber(s.GdkScale); gdk > 0) return gdk;
  if (const double xft = s.XResources ? XftDpi(s.XResources()) : 0; xft > 0) return ScaleOfDpi(xft);
  if (Believable(s.Display))
    return ScaleOfDpi((s.Display.HorizontalDpi + s.Display.VerticalDpi) / 2);
  return 1;
}

}  // namespace

int DesktopScale(const TScaleSources& sources) {
  return std::clamp(ChosenScale(sources), 1, kMaxScale);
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
