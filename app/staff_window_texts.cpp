#include "app/staff_window_texts.h"

#include "music/MusicText.h"

namespace {

const char* ScalePattern(TScaleKind kind) {
  switch (kind) {
    case TScaleKind::Major:
      return "{tonic} major scale";
    case TScaleKind::NaturalMinor:
      return "{tonic} natural minor scale";
    case TScaleKind::HarmonicMinor:
      return "{tonic} harmonic minor scale";
    case TScaleKind::MelodicMinor:
      return "{tonic} melodic minor scale";
  }
  return "{tonic}";
}

const char* QualityWord(TTriadQuality quality) {
  switch (quality) {
    case TTriadQuality::Major:
      return "major";
    case TTriadQuality::Minor:
      return "minor";
    case TTriadQuality::Diminished:
      return "diminished";
    case TTriadQuality::Augmented:
      return "augmented";
  }
  return "";
}

}  // namespace

std::string TStaffWindowTexts::Caption(const TKey& majorKey) const {
  return FillIn("Tonmira: {key}", "key", KeyName(majorKey, Naming, Words));
}

std::string TStaffWindowTexts::KeyLine(const TKey& majorKey) const {
  return FillIn(
      FillIn("{major}, relative minor {minor}", "major", KeyName(majorKey, Naming, Words)), "minor",
      KeyName(majorKey.Relative(), Naming, Words));
}

std::string TStaffWindowTexts::ScaleName(const TPitch& tonic, TScaleKind kind) const {
  return FillIn(ScalePattern(kind), "tonic", Naming.Spoken(tonic));
}

std::string TStaffWindowTexts::StaffDescription(const TKey& majorKey, TScaleKind kind,
                                                const std::vector<TPitch>& notes) const {
  std::string text = FillIn("Treble and bass clef. Key signature: {signature}. ", "signature",
                            SignatureInWords(majorKey.Signature(), Naming, Words));
  const std::string scale =
      FillIn(FillIn("{scale}: {notes}.", "scale", ScaleName(notes.front(), kind)), "notes",
             SpokenNoteList(notes, Naming, Words));
  return text + scale;
}

std::string TStaffWindowTexts::KeyboardDescription(const TPitch& tonic, TScaleKind kind,
                                                   const std::vector<TPitch>& marked) const {
  std::string text = FillIn("Piano keyboard of two octaves. The {scale} is marked on it: {notes}. ",
                            "scale", ScaleName(tonic, kind));
  text = FillIn(text, "notes", SpokenNoteList(marked, Naming, Words));
  return text + FillIn("The key note, {tonic}, is set apart.", "tonic", Naming.Spoken(tonic));
}

std::string TStaffWindowTexts::TriadName(const TTriad& triad) const {
  return ::TriadName(triad, Naming, Words);
}

std::string TStaffWindowTexts::SpokenTriad(const TTriad& triad) const {
  static constexpr const char* kDegrees[kScaleDegrees] = {"first", "second", "third",  "fourth",
                                                          "fifth", "sixth",  "seventh"};
  std::string text =
      FillIn("{root} {quality} triad on the {degree} degree", "root", Naming.Spoken(triad.Root()));
  text = FillIn(text, "quality", QualityWord(triad.Quality));
  return FillIn(text, "degree", kDegrees[(triad.Degree - 1) % kScaleDegrees]);
}

std::string TStaffWindowTexts::Tempo(int beatsPerMinute) const {
  return FillIn("{count} beats a minute", "count", std::to_string(beatsPerMinute));
}
