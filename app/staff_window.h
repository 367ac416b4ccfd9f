// TStaffWindow: the staff and keyboard window, which the main window's View menu opens
// beside it. It shows a major key of the circle and its relative minor, the chosen
// scale of the key (major, or the natural, harmonic or melodic minor of its relative
// minor) on a piano keyboard of two octaves with each key named as the scale spells it,
// in note names of the window's own choosing. C major until a key is chosen on the main
// window; from then on the key that was chosen there last. There is at most one; closing
// it releases it.
#pragma once

#include <string>
#include <vector>

#include "app/key_table.h"
#include "app/staff_window_texts.h"
#include "music/Key.h"
#include "music/Scale.h"
#include "platform/forms/Form.h"

class TLabel;
class TPianoKeyboard;

class TStaffWindow : public TForm {
  TM_CLASS_INFO
 public:
  explicit TStaffWindow(TComponent* owner);
  ~TStaffWindow() override;

  // The window that is open, or null.
  static TStaffWindow* Current() { return current_; }
  // Opens the window showing `majorKey`, or brings the open one to the front, where it
  // shows that key.
  static TStaffWindow& Open(const TKey& majorKey);

  const TKey& Key() const { return key_; }
  void ShowKey(const TKey& majorKey);
  TScaleKind ScaleKind() const { return kind_; }
  void ShowScale(TScaleKind kind);
  TNoteNameSystem NoteNames() const { return texts_.Naming.System; }
  void ShowNoteNames(TNoteNameSystem system);

  // The tonic of the scale shown and its notes, as the staff shows them.
  TPitch Tonic() const { return ScaleTonic(key_, kind_); }
  std::vector<TPitch> ScaleNotes() const { return ScaleOverOctave(Tonic(), kind_); }

  TLabel& KeyLine() const { return *keyLine_; }
  TPianoKeyboard& Piano() const { return *piano_; }

  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  // Every part follows the key, the scale and the names.
  void Refresh();
  void RefreshPiano(const std::vector<TPitch>& notes);

  static TStaffWindow* current_;
  TKey key_ = MajorKeyWithFifths(0);
  TScaleKind kind_ = TScaleKind::Major;
  TStaffWindowTexts texts_;
  TLabel* keyLine_ = nullptr;
  TPianoKeyboard* piano_ = nullptr;
};

// The music core's key for a row of the key table.
TKey KeyOfRow(const TKeyRow& row);
