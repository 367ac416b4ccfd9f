/*
 * Builds the seven triads of a scale by stacking every other degree, then classifies each by the
 * semitones above its root. Numeral later turns the stored degree and quality into a Roman
 * numeral.
 */
#include "music/Triad.h"

#include <cctype>
#include <string>

#include "platform/classes/Exceptions.h"

TTriadQuality TriadQuality(const TPitch& root, const TPitch& third, const TPitch& fifth) {
  // The notes must already stand in rising octaves, because the MIDI distances are not reduced to
  // one octave.
  const int toThird = third.Midi() - root.Midi(), toFifth = fifth.Midi() - root.Midi();
  if (toThird == 4 && toFifth == 7) return TTriadQuality::Major;
  if (toThird == 3 && toFifth == 7) return TTriadQuality::Minor;
  if (toThird == 3 && toFifth == 6) return TTriadQuality::Diminished;
  if (toThird == 4 && toFifth == 8) return TTriadQuality::Augmented;
  throw Exception("the notes stack no major, minor, diminished or augmented triad");
}

std::string TTriad::Numeral() const {
  static constexpr const char* kFigures[kScaleDegrees] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  if (Degree < 1 || Degree > kScaleDegrees)
    throw Exception("a triad stands on degree 1 to 7 of its scale, not " + std::to_string(Degree));
  std::string numeral = kFigures[Degree - 1];
  if (Quality == TTriadQuality::Minor || Quality == TTriadQuality::Diminished)
    for (char& c : numeral) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Marks are added after the case change, so only the letters pass through tolower.
  if (Quality == TTriadQuality::Diminished) numeral += "\u00B0";
  if (Quality == TTriadQuality::Augmented) numeral += "+";
  return numeral;
}

std::array<TTriad, kScaleDegrees> DiatonicTriads(const TPitch& tonic, TScaleKind kind) {
  const TOctaveScale scale = RisingScale(tonic, kind);
  // The notes of the scale's degrees over two octaves, so each triad stacks upwards.
  auto degree = [&](int index) {
    // The index reaches 10, and the remainder wraps it while the quotient raises the octave. In G4
    // major, the seventh triad takes indices 6, 8 and 10: F sharp 5, A5 and C6, which are 3 and 6
    // semitones above the root, hence diminished. The copy leaves the scale itself unchanged.
    TPitch p = scale[index % kScaleDegrees];
    p.Octave += index / kScaleDegrees;
    return p;
  };
  std::array<TTriad, kScaleDegrees> triads;
  for (int i = 0; i < kScaleDegrees; ++i) {
    TTriad& t = triads[i];
    t.Degree = i + 1;
    t.Notes = {degree(i), degree(i + 2), degree(i + 4)};
    t.Quality = TriadQuality(t.Notes[0], t.Notes[1], t.Notes[2]);
  }
  return triads;
}
