#include "app/main_window_texts.h"

#include <array>
#include <vector>

#include "music/Key.h"
#include "music/MusicText.h"
#include "music/Scale.h"
#include "music/TranslatedMusic.h"
#include "platform/classes/Translation.h"

namespace {

std::vector<TPitch> ScaleOf(const TKey& key, TScaleKind kind) {
  const TOctaveScale scale = RisingScale(ScaleTonic(key, kind), kind);
  return {scale.begin(), scale.end()};
}

constexpr std::array<TLayoutText, 13> kLayoutTexts{{
    // Translators: the main window's headings, each in a field of its own width: "key
    // signature" 105 pixels, "major scale" 113, "minor scale" (of the relative minor) 121.
    {"Label22", N_("key signature")},
    {"Label20", N_("major scale")},
    {"Label21", N_("minor scale")},
    // Translators: the play boxes' captions: "play major scale" fits 122 pixels, "play
    // minor scale" 114.
    {"BitCheckBox1", N_("play major scale")},
    {"BitCheckBox2", N_("play minor scale")},
    {"File1", NC_("menu", "File")},
    {"Close1", NC_("menu command", "Close")},
    {"View1", NC_("menu", "View")},
    // Translators: the command that opens the window of the staff and the piano keyboard.
    {"Staffandkeyboard1", NC_("menu command", "Staff and keyboard")},
    {"Help1", NC_("menu", "Help")},
    // Translators: the command that tells how to lift the cover off the circle.
    {"message1", NC_("menu command", "message")},
    // Translators: the command that opens the help file.
    {"Help2", NC_("menu command", "Help")},
    {"about1", NC_("menu command", "about")},
}};

}  // namespace

bool ShowsKeyTableTexts() {
  return Translation::Language().empty() && ProgramNoteNameSystem() == TNoteNameSystem::English;
}

TKeyTexts KeyTextsOf(const TKeyRow& row) {
  const TKey key = CircleOfFifths()[static_cast<size_t>(&row - kKeyTable.data())];
  const TNoteNaming naming = ProgramNoteNaming();
  const TMusicWords words = TranslatedMusicWords();
  const std::vector<TPitch> major = ScaleOf(key, TScaleKind::Major);
  const std::vector<TPitch> minor = ScaleOf(key, TScaleKind::NaturalMinor);
  TKeyTexts texts;
  if (ShowsKeyTableTexts()) {
    texts.DiscLabel = row.DiscLabel;
    texts.Signature = row.Signature;
    texts.MajorScale = row.MajorScale;
    texts.MinorScale = row.MinorScale;
  } else {
    // The table's lower-case disc names are the English letters' own form.
    texts.DiscLabel = naming.System == TNoteNameSystem::English ? std::string(row.DiscLabel)
                                                                : naming.Written(key.Tonic);
    texts.Signature = SignatureShortText(key.Signature(), naming, words);
    texts.MajorScale = ScaleShortText(major, naming);
    texts.MinorScale = ScaleShortText(minor, naming);
  }
  texts.SpokenName = SpokenKeyName(key, naming, words);
  texts.SpokenSignature = SignatureInWords(key.Signature(), naming, words);
  texts.SpokenMajorScale = SpokenNoteList(major, naming, words);
  texts.SpokenMinorKey = SpokenKeyName(key.Relative(), naming, words);
  texts.SpokenMinorScale = SpokenNoteList(minor, naming, words);
  return texts;
}

std::string ChosenKeySentence(const TKeyTexts& texts) {
  // Translators: said by a screen reader when a key is chosen: "G major: one sharp, F
  // sharp. Major scale: G, A, B, C, D, E, F sharp, G. Relative minor, E minor: E, F
  // sharp, G, A, B, C, D, E."
  return FormatText(_("{key}: {signature}. Major scale: {notes}. Relative minor, {minor}: "
                      "{minornotes}."),
                    {{"key", texts.SpokenName},
                     {"signature", texts.SpokenSignature},
                     {"notes", texts.SpokenMajorScale},
                     {"minor", texts.SpokenMinorKey},
                     {"minornotes", texts.SpokenMinorScale}});
}

std::span<const TLayoutText> MainWindowLayoutTexts() {
  return kLayoutTexts;
}

const char* CoverName() {
  return _("cover over the circle of keys: lift it to choose a key");
}

const char* LiftedCoverName() {
  return _("cover lifted off the circle of keys: lower it to hide them");
}
