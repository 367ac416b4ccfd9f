/*
 * Builds the display and spoken texts for keys, signatures, note lists and triads by joining names
 * from a TNoteNaming with words from a TMusicWords. Written and spoken key names share one path:
 * the caller picks the form of the tonic, KeyTonic settles its case, and FormatText puts it into
 * the pattern for the mode. Both signature texts first turn the altered letters into pitches, so
 * that a naming's exceptional names can apply. Nothing is kept between calls.
 */
#include "music/MusicText.h"

#include <cctype>
#include <utility>

#include "platform/classes/Translation.h"

namespace {
std::string Lower(std::string s) {
  // tolower is undefined for negative values other than EOF, so each char is converted to unsigned
  // first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A signature's notes as the naming writes or says them; octaves do not matter here.
std::vector<TPitch> SignatureNotes(const TKeySignature& signature) {
  std::vector<TPitch> notes;
  // One signature never mixes sharps and flats, so its single sign serves every letter: two flats
  // give B flat and E flat.
  for (TLetter letter : signature.Letters()) notes.push_back({letter, signature.Sign(), 4});
  return notes;
}
// The key's name with `tonic` for its tonic.
std::string KeyNamedBy(const TKey& key, std::string tonic, const TNoteNaming& naming,
                       const TMusicWords& words) {
  return FormatText(key.Mode == TMode::Major ? words.MajorKey : words.MinorKey,
                    {{"tonic", KeyTonic(std::move(tonic), key.Mode, naming)}});
}
}  // namespace

std::string KeyTonic(std::string tonic, TMode mode, const TNoteNaming& naming) {
  // Only the first char changes, so "Fis" becomes "fis". The emptiness test comes before tonic[0]
  // is written.
  if (mode == TMode::Minor && naming.MinorTonicInLowerCase && !tonic.empty())
    tonic[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(tonic[0])));
  return tonic;
}

std::string KeyName(const TKey& key, const TNoteNaming& naming, const TMusicWords& words) {
  return KeyNamedBy(key, naming.Written(key.Tonic), naming, words);
}

std::string SpokenKeyName(const TKey& key, const TNoteNaming& naming, const TMusicWords& words) {
  return KeyNamedBy(key, naming.Spoken(key.Tonic), naming, words);
}

std::string SignatureInWords(const TKeySignature& signature, const TNoteNaming& naming,
                             const TMusicWords& words) {
  // The count is 0 to 7 by TKeySignature's constructor, which fits the eight texts. With no
  // accidentals this takes Sharps[0], and the loop adds nothing.
  std::string text = (signature.Fifths() < 0 ? words.Flats : words.Sharps)[signature.Count()];
  for (const TPitch& note : SignatureNotes(signature))
    text += words.ListSeparator + naming.Spoken(note);
  return text;
}

std::string SignatureShortText(const TKeySignature& signature, const TNoteNaming& naming,
                               const TMusicWords& words) {
  if (signature.Count() == 0) return words.NoneShort;
  const std::string& sign = signature.Fifths() < 0 ? words.FlatSign : words.SharpSign;
  std::string notes;
  for (const TPitch& note : SignatureNotes(signature)) {
    const std::string name =
        naming.SignatureNamesNotes ? naming.Written(note) : naming.LetterName(note.Letter);
    // For two flats, the English letter B lowers to "b", which equals the flat sign, so "B" is
    // kept and the result is "2b B,e". German names give "2b B,es" by the same test.
    const std::string lower = Lower(name);
    notes += (notes.empty() ? "" : ",") +
             (signature.Fifths() < 0 && lower == words.FlatSign ? name : lower);
  }
  return FormatText(
      words.SignatureShort,
      {{"count", std::to_string(signature.Count())}, {"sign", sign}, {"notes", notes}});
}

std::string ScaleShortText(const std::vector<TPitch>& notes, const TNoteNaming& naming) {
  std::string text;
  for (const TPitch& note : notes) text += naming.Written(note) + " ";
  return text;
}

std::string SpokenNoteList(const std::vector<TPitch>& notes, const TNoteNaming& naming,
                           const TMusicWords& words) {
  std::string text;
  // The separator goes in only once there is text before it, so an empty list gives an empty
  // string.
  for (const TPitch& note : notes)
    text += (text.empty() ? "" : words.ListSeparator) + naming.Spoken(note);
  return text;
}

std::string TriadName(const TTriad& triad, const TNoteNaming& naming, const TMusicWords& words) {
  const std::string* mark = &words.MajorTriad;
  switch (triad.Quality) {
    case TTriadQuality::Minor:
      mark = &words.MinorTriad;
      break;
    case TTriadQuality::Diminished:
      mark = &words.DiminishedTriad;
      break;
    case TTriadQuality::Augmented:
      mark = &words.AugmentedTriad;
      break;
    case TTriadQuality::Major:
      break;
  }
  return naming.Written(triad.Root()) + *mark;
}
