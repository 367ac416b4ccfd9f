// The bytes of a Standard MIDI File that plays a scale on an acoustic grand piano: format
// 0, one quarter note a pitch at 120 beats a minute, the last note held for a half note.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// `pitches` are MIDI note numbers; `title` becomes the track's name.
std::vector<uint8_t> ScaleMidiFile(const std::vector<int>& pitches, std::string_view title);
