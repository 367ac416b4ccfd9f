// TPianoKeyboard: a piano keyboard of two octaves, from a C to the B two octaves above.
// It marks the keys of a scale, each with the name the scale spells it by (the key
// between F and G says "F#" in G major and "Gb" in D flat major), the key note's keys
// in a colour of their own and their names in bold, and lights the keys that sound.
// Names of white keys stand on the keys, those of black keys above them, where a black
// key is too narrow for "Fa##". It takes no input but the focus: Tab stops on it (a
// dotted frame round it while the keyboard is in use), and a screen reader then reads
// it as a picture by its description.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/controls/CustomControl.h"

class TPianoKeyboard : public TCustomControl {
  TM_CLASS_INFO
 public:
  static constexpr int kKeys = 24;
  // The faces of marked keys, of the key note's and of a key that sounds, which covers
  // the others. Blue and orange stay apart for most eyes that confuse red and green.
  static constexpr TColor kMarkedWhite = RGB(170, 205, 255);
  static constexpr TColor kMarkedBlack = RGB(40, 90, 200);
  static constexpr TColor kKeyNoteWhite = RGB(255, 190, 120);
  static constexpr TColor kKeyNoteBlack = RGB(190, 90, 0);
  static constexpr TColor kLit = RGB(255, 225, 0);

  // A marked key: its MIDI note number and the name it is shown by.
  struct TMark {
    int Key = 0;
    std::string Name;
    bool KeyNote = false;
    friend bool operator==(const TMark&, const TMark&) = default;
  };

  explicit TPianoKeyboard(TComponent* owner);

  // The MIDI note number of the lowest key, a C: a number given is taken down to the C
  // at or below it, within 0 to 104 so that both octaves are MIDI notes.
  int FirstKey() const { return firstKey_; }
  void SetFirstKey(int key);
  // Marks outside the keyboard's two octaves are kept but not shown.
  const std::vector<TMark>& Marks() const { return marks_; }
  void SetMarks(std::vector<TMark> marks);
  // Lights a key or puts it out; a key outside the keyboard is ignored. Lights are put
  // out when the marks or the first key change.
  void SetLit(int key, bool lit);
  bool Lit(int key) const;
  void PutOutAll();

  // What a screen reader hears of the picture.
  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& text);

  // Where a key is drawn, in client coordinates: a white key's whole strip, under the
  // black keys beside it too; empty for a key outside the keyboard.
  TRect KeyRect(int key) const;
  // Where a key's name is drawn, the same way.
  TRect NameRect(int key) const;

  void Paint() override;
  TRect FocusCueRect() const override { return ClientRect(); }
  bool WantsCharacters() const override { return false; }

 private:
  int WhiteWidth() const;
  int KeysTop() const;
  void PaintKey(TCanvas& canvas, int key);
  const TMark* MarkOf(int key) const;
  void InvalidateKey(int key);

  int firstKey_ = 60;
  std::vector<TMark> marks_;
  std::bitset<kKeys> lit_;
  std::string description_;
};
