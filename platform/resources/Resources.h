// Named resources linked into the executable: bitmaps, layout descriptions, the icon.
// A build step turns the readable sources into a generated file whose registrations
// run before main.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

inline constexpr std::string_view kBitmapResource = "BITMAP";
inline constexpr std::string_view kLayoutResource = "LAYOUT";
inline constexpr std::string_view kIconResource = "ICON";

// Adds a resource; the data must live as long as the program (generated arrays do).
void RegisterResource(std::string_view name, std::string_view type, std::span<const uint8_t> data);
// The data of the named resource of that type, names compared without regard to case.
std::optional<std::span<const uint8_t>> FindResource(std::string_view name, std::string_view type);
