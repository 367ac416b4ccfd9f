// The texts that name keys, signatures, scales and triads, from the music and a naming
// system and its language's words.
#pragma once

#include <string>
#include <vector>

#include "music/Key.h"
#include "music/MusicWords.h"
#include "music/NoteNaming.h"
#include "music/Triad.h"

// A key's tonic as the key's name writes it: `tonic` (written or spoken) in lower case for
// a minor key in the systems that write it so (German "fis-Moll"), else as it stands.
std::string KeyTonic(std::string tonic, TMode mode, const TNoteNaming& naming);

// "G major", "E minor"; German names give "B major" for B flat and "fis minor" (the
// tonic in lower case, as "fis-Moll").
std::string KeyName(const TKey& key, const TNoteNaming& naming, const TMusicWords& words = {});
// A key as a listener hears it, its tonic said in words: "E flat minor" where KeyName
// writes "Eb minor"; German "es minor" (the tonic in lower case) as KeyName has it.
std::string SpokenKeyName(const TKey& key, const TNoteNaming& naming,
                          const TMusicWords& words = {});

// "no sharps or flats", "one sharp, F sharp", "seven flats, B flat, E flat, ...".
std::string SignatureInWords(const TKeySignature& signature, const TNoteNaming& naming,
                             const TMusicWords& words = {});
// The main window's form: the count and sign, then the altered notes in the order they
// are added, separated by commas, in lower case, except that in a signature of flats a
// note whose lower-case name would read as the flat sign is written in upper case:
// "1# f", "2b B,e", "7# f,c,g,d,a,e,b", "no # or b".
std::string SignatureShortText(const TKeySignature& signature, const TNoteNaming& naming,
                               const TMusicWords& words = {});

// The main window's form of a scale: every written name followed by one space,
// "G A B C D E F# G ".
std::string ScaleShortText(const std::vector<TPitch>& notes, const TNoteNaming& naming);
// The names said as a list: "G, A, B, C, D, E, F sharp, G".
std::string SpokenNoteList(const std::vector<TPitch>& notes, const TNoteNaming& naming,
                           const TMusicWords& words = {});

// The root's written name and the quality's mark: "Am", "F#°".
std::string TriadName(const TTriad& triad, const TNoteNaming& naming,
                      const TMusicWords& words = {});
