// What the SDL host probe shows, shared with the tests that look at it.
#pragma once

#include <cstdint>

inline constexpr const char* kProbeTitle = "SDL host probe";
// The outer position of the frame and the size of the drawable area.
inline constexpr int kProbeLeft = 100;
inline constexpr int kProbeTop = 80;
inline constexpr int kProbeWidth = 200;
inline constexpr int kProbeHeight = 120;
// A square in the top-left corner, then the fill, which changes with each mouse press.
inline constexpr int kProbeMarker = 8;
inline constexpr uint32_t kProbeMarkerColor = 0xFFE0A020;
inline constexpr uint32_t kProbeFills[] = {0xFF2060C0, 0xFF30B050, 0xFFC03040};
