// The note names and the words of keys and signatures in the language of the program's
// texts, taken from its catalogue over the core's English defaults: the syllables as the
// language spells them ("Ré", "Dó"), the words of the alterations ("dièse", "sostenido"),
// the letter system's names for B as the language has them (Dutch "B", "Bes"), and the
// patterns of keys and signatures ("{tonic}-Dur"). In English they are the core's own.
//
// The program names notes in one system everywhere: the one the user chose, else the one
// its language teaches (German and Dutch their letters, the Romance languages fixed do).
#pragma once

#include <optional>

#include "music/MusicWords.h"
#include "music/NoteNaming.h"

// `system` in the words of the program's language.
TNoteNaming TranslatedNaming(TNoteNameSystem system);
// The words of keys and signatures in the program's language.
TMusicWords TranslatedMusicWords();

// The system the program's language teaches; English letters for English.
TNoteNameSystem LanguageNoteNameSystem();

// Names the notes in `chosen` from now on, or in the language's own system for none.
void UseNoteNameSystem(std::optional<TNoteNameSystem> chosen);
// The system the program names notes in, and that system in the language's words.
TNoteNameSystem ProgramNoteNameSystem();
TNoteNaming ProgramNoteNaming();
