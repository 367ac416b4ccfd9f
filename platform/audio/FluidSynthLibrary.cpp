/*
 * Opens the FluidSynth library at run time and hands out one table of its functions for the whole
 * process. The first call of FluidSynthLibrary runs Open, which loads the library and has Bind
 * look up each function by name; later calls return the same table. A library that will not load
 * or lacks a function becomes an EMediaError that names the package to install.
 */
#include "platform/audio/FluidSynthLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/audio/MediaError.h"
#include "platform/classes/SharedLibrary.h"
#include "platform/classes/Translation.h"

namespace {

// FluidSynth 2's library, the one Debian's libfluidsynth3 holds.
constexpr const char* kLibraryName = "libfluidsynth.so.3";

// The function type is deduced from the table's field, so one template serves every signature.
// Throwing at the first missing name spares Open a check after each line.
template <typename Function>
void Bind(void* library, Function& function, const char* name) {
  if (!BindSymbol(library, function, name))
    throw EMediaError(FormatText(_("The FluidSynth library {library} has no {function}, so it is "
                                   "not FluidSynth 2.2 or later. Install the package "
                                   "libfluidsynth3 to hear the scales."),
                                 {{"library", kLibraryName}, {"function", name}}));
}

TFluidSynthLibrary Open() {
  // Never closed: FluidSynth and glib leave threads and handlers behind that would
  // outlive their code.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror may return null and forgets the error once read, so it is called once and its answer
    // kept.
    const char* why = dlerror();
    throw EMediaError(
        FormatText(_("The FluidSynth library {library} cannot be loaded ({reason}). "
                     "Install the package libfluidsynth3 to hear the scales."),
                   {{"library", kLibraryName}, {"reason", why ? why : _("no reason given")}}));
  }
  TFluidSynthLibrary f;
  Bind(library, f.SetLogFunction, "fluid_set_log_function");
  Bind(library, f.IsSoundFont, "fluid_is_soundfont");
  Bind(library, f.NewSettings, "new_fluid_settings");
  Bind(library, f.DeleteSettings, "delete_fluid_settings");
  Bind(library, f.SettingsSetNum, "fluid_settings_setnum");
  Bind(library, f.SettingsSetInt, "fluid_settings_setint");
  Bind(library, f.NewSynth, "new_fluid_synth");
  Bind(library, f.DeleteSynth, "delete_fluid_synth");
  Bind(library, f.SoundFontLoad, "fluid_synth_sfload");
  Bind(library, f.InternalBufferSize, "fluid_synth_get_internal_bufsize");
  Bind(library, f.NoteOn, "fluid_synth_noteon");
  Bind(library, f.NoteOff, "fluid_synth_noteoff");
  Bind(library, f.KeyPressure, "fluid_synth_key_pressure");
  Bind(library, f.ControlChange, "fluid_synth_cc");
  Bind(library, f.ProgramChange, "fluid_synth_program_change");
  Bind(library, f.ChannelPressure, "fluid_synth_channel_pressure");
  Bind(library, f.PitchBend, "fluid_synth_pitch_bend");
  Bind(library, f.AllNotesOff, "fluid_synth_all_notes_off");
  Bind(library, f.AllSoundsOff, "fluid_synth_all_sounds_off");
  Bind(library, f.WriteFloat, "fluid_synth_write_float");
  Bind(library, f.ActiveVoiceCount, "fluid_synth_get_active_voice_count");
  Bind(library, f.SystemReset, "fluid_synth_system_reset");
  Bind(library, f.PinPreset, "fluid_synth_pin_preset");
  Bind(library, f.UnpinPreset, "fluid_synth_unpin_preset");
  return f;
}

}  // namespace

const TFluidSynthLibrary& FluidSynthLibrary() {
  // Plain pointers that nothing destroys: synthesizers that static objects hold are
  // deleted at exit, maybe after this, and still call FluidSynth then.
  static std::mutex mutex;
  static TFluidSynthLibrary library;
  static bool opened = false;
  // The lock is held while the library loads, so threads that arrive together wait for one
  // opening. If Open throws, both the assignment and the flag are skipped, and no half-filled
  // table is ever handed out. Once filled, the table is not written again, which lets callers read
  // it without the lock.
  const std::lock_guard lock(mutex);
  if (!opened) {
    library = Open();
    opened = true;
  }
  return library;
}
