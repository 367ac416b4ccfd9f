// FluidSynth, opened when the synthesizer first loads instead of linked into the program:
// it brings in a score of libraries (glib, JACK, PulseAudio, readline, ...) that the
// dynamic linker would otherwise load and relocate before the first frame, though only
// a scale being played needs them. Its header still gives the types; the functions the
// synthesizer calls come from this table. Only the synthesizer's sources include this.
#pragma once

#include <fluidsynth.h>

struct TFluidSynthLibrary {
  decltype(&fluid_set_log_function) SetLogFunction;
  decltype(&fluid_is_soundfont) IsSoundFont;
  decltype(&new_fluid_settings) NewSettings;
  decltype(&delete_fluid_settings) DeleteSettings;
  decltype(&fluid_settings_setnum) SettingsSetNum;
  decltype(&fluid_settings_setint) SettingsSetInt;
  decltype(&new_fluid_synth) NewSynth;
  decltype(&delete_fluid_synth) DeleteSynth;
  decltype(&fluid_synth_sfload) SoundFontLoad;
  decltype(&fluid_synth_get_internal_bufsize) InternalBufferSize;
  decltype(&fluid_synth_noteon) NoteOn;
  decltype(&fluid_synth_noteoff) NoteOff;
  decltype(&fluid_synth_key_pressure) KeyPressure;
  decltype(&fluid_synth_cc) ControlChange;
  decltype(&fluid_synth_program_change) ProgramChange;
  decltype(&fluid_synth_channel_pressure) ChannelPressure;
  decltype(&fluid_synth_pitch_bend) PitchBend;
  decltype(&fluid_synth_all_notes_off) AllNotesOff;
  decltype(&fluid_synth_all_sounds_off) AllSoundsOff;
  decltype(&fluid_synth_write_float) WriteFloat;
  decltype(&fluid_synth_get_active_voice_count) ActiveVoiceCount;
  decltype(&fluid_synth_system_reset) SystemReset;
  decltype(&fluid_synth_pin_preset) PinPreset;
  decltype(&fluid_synth_unpin_preset) UnpinPreset;
};

// The process's FluidSynth, opened on first use from any thread and kept open. Throws
// EMediaError saying what to install when it cannot be opened; the next call tries again.
const TFluidSynthLibrary& FluidSynthLibrary();
