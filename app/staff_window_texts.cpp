/*
 * Turns keys, scales, notes and triads into the window's texts. Most methods take a translated
 * pattern with named blanks and let FormatText fill them with names that the music core makes from
 * Naming and Words. ScaleName is also a building block of the staff and keyboard descriptions.
 * Nothing is cached, so after Naming is replaced the window has to ask for its texts again.
 */
#include "app/staff_window_texts.h"

#include "music/MusicText.h"
#include "platform/classes/Translation.h"

namespace {

// The scale's name, to be read out, with its tonic as a blank.
const char* ScalePattern(TScaleKind kind) {
  switch (kind) {
    case TScaleKind::Major:
      return _("{tonic} major scale");
    case TScaleKind::NaturalMinor:
      return _("{tonic} natural minor scale");
    case TScaleKind::HarmonicMinor:
      return _("{tonic} harmonic minor scale");
    case TScaleKind::MelodicMinor:
      return _("{tonic} melodic minor scale");
  }
  // Reached only by a value outside the four kinds; the text is then the tonic alone.
  return "{tonic}";
}

// A triad's button as a screen reader says it, with its root and degree as blanks.
const char* SpokenTriadPattern(TTriadQuality quality) {
  switch (quality) {
    case TTriadQuality::Major:
      return _("{root} major triad on degree {degree}");
    case TTriadQuality::Minor:
      return _("{root} minor triad on degree {degree}");
    case TTriadQuality::Diminished:
      return _("{root} diminished triad on degree {degree}");
    case TTriadQuality::Augmented:
      return _("{root} augmented triad on degree {degree}");
  }
  return "{root}";
}

}  // namespace

std::string TStaffWindowTexts::Caption(const TKey& majorKey) const {
  // Translators: the staff and keyboard window's title, "Tonmira: G major".
  return FormatText(_("Tonmira: {key}"), {{"key", KeyName(majorKey, Naming, Words)}});
}

// The minor name is derived from the major key, so the two cannot disagree: G major gives E minor.
std::string TStaffWindowTexts::KeyLine(const TKey& majorKey) const {
  return FormatText(_("{major}, relative minor {minor}"),
                    {{"major", KeyName(majorKey, Naming, Words)},
                     {"minor", KeyName(majorKey.Relative(), Naming, Words)}});
}

std::string TStaffWindowTexts::ScaleName(const TPitch& tonic, TScaleKind kind) const {
  // A minor scale is named by its key, whose tonic some systems write in lower case.
  const TMode mode = kind == TScaleKind::Major ? TMode::Major : TMode::Minor;
  // All three minor kinds count as Minor here, so they write the tonic alike.
  return FormatText(ScalePattern(kind), {{"tonic", KeyTonic(Naming.Spoken(tonic), mode, Naming)}});
}

std::string TStaffWindowTexts::StaffDescription(const TKey& majorKey, TScaleKind kind,
                                                const std::vector<TPitch>& notes) const {
  // `notes` must not be empty, as its first note names the scale. The signature is the major key's
  // even for a minor scale, so a raised note shows only in the list: E harmonic minor reads one
  // sharp, F sharp, and its D sharp comes among the notes.
  return FormatText(_("Treble and bass clef. Key signature: {signature}. {scale}: {notes}."),
                    {{"signature", SignatureInWords(majorKey.Signature(), Naming, Words)},
                     {"scale", ScaleName(notes.front(), kind)},
                     {"notes", SpokenNoteList(notes, Naming, Words)}});
}

std::string TStaffWindowTexts::KeyboardDescription(const TPitch& tonic, TScaleKind kind,
                                                   const std::vector<TPitch>& marked) const {
  return FormatText(_("Piano keyboard of two octaves. The {scale} is marked on it: {notes}. "
                      "The key note, {tonic}, is set apart."),
                    {{"scale", ScaleName(tonic, kind)},
                     {"notes", SpokenNoteList(marked, Naming, Words)},
                     {"tonic", Naming.Spoken(tonic)}});
}

std::string TStaffWindowTexts::TriadName(const TTriad& triad) const {
  // The leading :: reaches the music core's function; without it the name would find this method,
  // which takes only a triad.
  return ::TriadName(triad, Naming, Words);
}

std::string TStaffWindowTexts::SpokenTriad(const TTriad& triad) const {
  return FormatText(SpokenTriadPattern(triad.Quality), {{"root", Naming.Spoken(triad.Root())},
                                                        {"degree", std::to_string(triad.Degree)}});
}

std::string TStaffWindowTexts::Tempo(int beatsPerMinute) const {
  // `n` only selects the plural form, while the text shows the number itself. Some languages
  // choose by more than one or many: Russian uses the singular form for 121.
  const auto n = static_cast<unsigned long>(beatsPerMinute);
  return FormatText(P_("{count} beat a minute", "{count} beats a minute", n),
                    {{"count", std::to_string(beatsPerMinute)}});
}
