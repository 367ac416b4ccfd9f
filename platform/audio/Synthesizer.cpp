#include "platform/audio/Synthesizer.h"

#include <array>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/audio/FluidSynthLibrary.h"
#include "platform/audio/MediaError.h"
#include "platform/classes/Translation.h"

namespace {

// Debian's General MIDI sound fonts, best first: the system's chosen one, then the two
// that Debian packages.
constexpr const char* kSystemSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};
constexpr int kChannels = 16;
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr int kBankSelect = 0;
constexpr int kSustainPedal = 64;
constexpr int kSostenutoPedal = 66;

int Instrument(int bank, int program) {
  return bank << 7 | program;
}

// Every instrument a song may make FluidSynth pick, as bank << 7 | program: on each
// channel, from its power-on piano, each program change in the bank then chosen (FluidSynth
// takes bank selects the GS way: the most significant byte alone, and none on the drum
// channel), and the fallbacks FluidSynth takes when the font has no such instrument.
std::set<int> InstrumentsOf(const TMidiSong& song) {
  std::set<int> instruments;
  std::array<int, kChannels> bank{};
  for (const TMidiEvent& e : song.Events) {
    const int channel = e.Status & 0x0F;
    const int kind = e.Status & 0xF0;
    if (kind == 0xB0 && e.Data1 == kBankSelect && channel != kDrumChannel) bank[channel] = e.Data2;
    if (kind != 0xC0) continue;
    if (channel == kDrumChannel) {
      instruments.insert(Instrument(kDrumBank, e.Data1));
      continue;
    }
    instruments.insert(Instrument(bank[channel], e.Data1));
    instruments.insert(Instrument(0, e.Data1));
  }
  return instruments;
}

// FluidSynth reports through a log of its own, on stderr by default. Its first error while
// a sound font loads, the cause, becomes part of our message; what follows it (the other
// readers it tried, each failing, then that the load failed) and everything else it says
// is dropped.
thread_local std::string* errorSink = nullptr;

void KeepError(int, const char* message, void*) {
  if (!errorSink || !message || !errorSink->empty()) return;
  *errorSink = message;
}

void RouteFluidLog(const TFluidSynthLibrary& fluid) {
  static std::once_flag once;
  std::call_once(once, [&fluid] {
    fluid.SetLogFunction(FLUID_PANIC, KeepError, nullptr);
    fluid.SetLogFunction(FLUID_ERR, KeepError, nullptr);
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid.SetLogFunction(level, nullptr, nullptr);
  });
}

const char* Missing() {
  return _("there is no such file");
}

// Why `path` cannot be used as a sound font before FluidSynth is asked, or nothing.
std::string Unusable(const TFluidSynthLibrary& fluid, const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return Missing();
  if (!std::filesystem::is_regular_file(status)) return _("it is not a file");
  if (!fluid.IsSoundFont(path.c_str())) return _("it is not a SoundFont file, or cannot be read");
  return {};
}

}  // namespace

struct TSynthesizer::TFluid {
  explicit TFluid(const TFluidSynthLibrary& f) : F(&f) {}
  TFluid(const TFluid&) = delete;
  TFluid& operator=(const TFluid&) = delete;

  const TFluidSynthLibrary* F;
  fluid_settings_t* Settings = nullptr;
  fluid_synth_t* Synth = nullptr;
  int SoundFont = FLUID_FAILED;

  ~TFluid() {
    if (Synth) F->DeleteSynth(Synth);
    if (Settings) F->DeleteSettings(Settings);
  }

  // Why `path` did not load, or nothing when it did.
  std::string Load(const std::string& path, int sampleRate) {
    if (std::string why = Unusable(*F, path); !why.empty()) return why;
    Settings = F->NewSettings();
    if (!Settings) return _("FluidSynth could not start");
    F->SettingsSetNum(Settings, "synth.sample-rate", sampleRate);
    F->SettingsSetNum(Settings, "synth.gain", kGain);
    // Only the instruments a song picks are read from the file: a General MIDI font
    // loads in a third of the time and a quarter of the memory.
    F->SettingsSetInt(Settings, "synth.dynamic-sample-loading", 1);
    // Reverb and chorus would ring on after all-sound-off, where a stopped song must be
    // silent; a piano scale needs neither, and rendering costs half as much without.
    F->SettingsSetInt(Settings, "synth.reverb.active", 0);
    F->SettingsSetInt(Settings, "synth.chorus.active", 0);
    // One thread at a time holds the synthesizer (TSynthesizer::TryHold), so FluidSynth's
    // own lock, which the audio thread would otherwise take on every call, is not needed.
    F->SettingsSetInt(Settings, "synth.threadsafe-api", 0);
    Synth = F->NewSynth(Settings);
    if (!Synth) return _("FluidSynth could not start");
    std::string errors;
    errorSink = &errors;
    SoundFont = F->SoundFontLoad(Synth, path.c_str(), 1);
    errorSink = nullptr;
    if (SoundFont == FLUID_FAILED)
      return errors.empty()
                 ? std::string(_("FluidSynth cannot load it"))
                 : FormatText(_("FluidSynth cannot load it ({errors})"), {{"errors", errors}});
    // Every channel starts with these, here and after each reset.
    F->PinPreset(Synth, SoundFont, 0, 0);
    F->PinPreset(Synth, SoundFont, kDrumBank, 0);
    return {};
  }
};

TSynthesizer::TSynthesizer(std::unique_ptr<TFluid> fluid, int sampleRate, std::string soundFont)
    : fluid_(std::move(fluid)),
      sampleRate_(sampleRate),
      soundFont_(std::move(soundFont)),
      scrap_(2 * static_cast<size_t>(fluid_->F->InternalBufferSize(fluid_->Synth))) {}

TSynthesizer::~TSynthesizer() = default;

std::shared_ptr<TSynthesizer> LoadSynthesizer(const std::string& soundFontPath, int sampleRate) {
  // Opened here, on the loading thread, so that the program starts without it.
  const TFluidSynthLibrary& library = FluidSynthLibrary();
  RouteFluidLog(library);
  std::vector<std::string> candidates;
  if (!soundFontPath.empty())
    candidates.push_back(soundFontPath);
  else
    candidates.assign(std::begin(kSystemSoundFonts), std::end(kSystemSoundFonts));
  std::string tried, looked;
  bool noneThere = true;
  for (const std::string& path : candidates) {
    auto fluid = std::make_unique<TSynthesizer::TFluid>(library);
    const std::string why = fluid->Load(path, sampleRate);
    if (why.empty())
      return std::shared_ptr<TSynthesizer>(new TSynthesizer(std::move(fluid), sampleRate, path));
    if (!soundFontPath.empty())
      throw EMediaError(FormatText(_("The sound font {file} cannot be used: {reason}."),
                                   {{"file", soundFontPath}, {"reason", why}}));
    tried += (tried.empty() ? "" : "; ") + path + ": " + why;
    looked += (looked.empty() ? "" : ", ") + path;
    noneThere = noneThere && why == Missing();
  }
  // On most machines without sound fonts none of them is there: say that once.
  if (noneThere)
    throw EMediaError(FormatText(_("No General MIDI sound font is installed (none of {files}). "
                                   "Install the package fluid-soundfont-gm, or give a sound font "
                                   "with --soundfont FILE."),
                                 {{"files", looked}}));
  throw EMediaError(FormatText(_("No General MIDI sound font could be loaded ({faults}). Install "
                                 "the package fluid-soundfont-gm, or give a sound font with "
                                 "--soundfont FILE."),
                               {{"faults", tried}}));
}

void TSynthesizer::Send(const TMidiEvent& e) {
  silenced_ = false;
  const TFluidSynthLibrary& f = *fluid_->F;
  fluid_synth_t* s = fluid_->Synth;
  const int channel = e.Status & 0x0F;
  const int d1 = e.Data1 & 0x7F, d2 = e.Data2 & 0x7F;
  switch (e.Status & 0xF0) {
    case 0x80:
      f.NoteOff(s, channel, d1);
      break;
    case 0x90:
      if (d2 == 0)
        f.NoteOff(s, channel, d1);
      else
        f.NoteOn(s, channel, d1, d2);
      break;
    case 0xA0:
      f.KeyPressure(s, channel, d1, d2);
      break;
    case 0xB0:
      f.ControlChange(s, channel, d1, d2);
      break;
    case 0xC0:
      f.ProgramChange(s, channel, d1);
      break;
    case 0xD0:
      f.ChannelPressure(s, channel, d1);
      break;
    case 0xE0:
      f.PitchBend(s, channel, d1 | (d2 << 7));
      break;
    default:
      break;
  }
}

bool TSynthesizer::HasInstrumentsOf(const TMidiSong& song) const {
  for (const int instrument : InstrumentsOf(song))
    if (!songInstruments_.contains(instrument)) return false;
  return true;
}

void TSynthesizer::PinInstrumentsOf(const TMidiSong& song) {
  const std::lock_guard hold(use_);
  for (const int instrument : InstrumentsOf(song))
    if (songInstruments_.insert(instrument).second)
      fluid_->F->PinPreset(fluid_->Synth, fluid_->SoundFont, instrument >> 7, instrument & 0x7F);
}

void TSynthesizer::DropSongInstruments() {
  const std::lock_guard hold(use_);
  for (const int instrument : songInstruments_)
    fluid_->F->UnpinPreset(fluid_->Synth, fluid_->SoundFont, instrument >> 7, instrument & 0x7F);
  // The power-on instruments were pinned once more when the font loaded.
  songInstruments_.clear();
}

void TSynthesizer::Reset() {
  fluid_->F->SystemReset(fluid_->Synth);
  Silence();
}

void TSynthesizer::ReleaseAll() {
  const TFluidSynthLibrary& f = *fluid_->F;
  for (int channel = 0; channel < kChannels; ++channel) {
    // Pedals first, or the notes they hold would stay held.
    f.ControlChange(fluid_->Synth, channel, kSustainPedal, 0);
    f.ControlChange(fluid_->Synth, channel, kSostenutoPedal, 0);
  }
  f.AllNotesOff(fluid_->Synth, -1);
}

void TSynthesizer::Silence() {
  const TFluidSynthLibrary& f = *fluid_->F;
  f.AllSoundsOff(fluid_->Synth, -1);
  // The rest of the step FluidSynth has computed still sounds: it goes unheard, so that
  // the next frame comes from a step computed without the voices.
  const int step = static_cast<int>(scrap_.size() / 2);
  if (const int left = (step - phase_) % step; left > 0)
    f.WriteFloat(fluid_->Synth, left, scrap_.data(), 0, 2, scrap_.data(), 1, 2);
  phase_ = 0;
  silenced_ = true;
}

bool TSynthesizer::Sounding() const {
  const TFluidSynthLibrary& f = *fluid_->F;
  return !silenced_ && f.ActiveVoiceCount(fluid_->Synth) > 0;
}

void TSynthesizer::Render(float* stereo, int frames) {
  const TFluidSynthLibrary& f = *fluid_->F;
  f.WriteFloat(fluid_->Synth, frames, stereo, 0, 2, stereo, 1, 2);
  silenced_ = false;
  phase_ = static_cast<int>((phase_ + static_cast<int64_t>(frames)) % (scrap_.size() / 2));
}
