// TStaffWindow: the staff and keyboard window, which the main window's View menu opens
// beside it. It shows a major key of the circle and its relative minor, the chosen
// scale of the key (major, or the natural, harmonic or melodic minor of its relative
// minor) on a grand staff with its key signature and on a piano keyboard of two octaves
// with each key named as the scale spells it, in note names of the window's own
// choosing, and the seven triads of the scale. "Play" plays the scale and a triad's
// button its chord, at the window's tempo, each note lit on the staff and the keyboard
// while it is heard; a new play, "Stop", another key or scale, and closing the window
// stop the last. C major until a key is chosen on the main window;
// from then on the key that was chosen there last. There is at most one; closing it
// releases it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/key_table.h"
#include "app/staff_window_texts.h"
#include "app/tune.h"
#include "music/Key.h"
#include "music/Scale.h"
#include "music/Triad.h"
#include "platform/forms/Form.h"

class TButton;
class TLabel;
class TRadioGroup;
class TTrackBar;
class TPianoKeyboard;
class TStaffView;
class TTunePlayer;

// The tempo's range, in beats a minute, as a metronome's.
inline constexpr int kSlowestTempo = 40;
inline constexpr int kFastestTempo = 208;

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

  int Tempo() const { return tempo_; }
  // Held to 40 to 208 beats a minute; the next play takes it.
  void SetTempo(int beatsPerMinute);

  // The tonic of the scale shown and its notes, as the staff shows them.
  TPitch Tonic() const { return ScaleTonic(key_, kind_); }
  std::vector<TPitch> ScaleNotes() const { return ScaleOverOctave(Tonic(), kind_); }
  std::array<TTriad, kScaleDegrees> Triads() const { return DiatonicTriads(Tonic(), kind_); }

  // Play, a triad's button and Stop do these. Playing throws EMediaError when there is
  // no sound font or sound output; the window shows as before.
  void PlayScale();
  void PlayTriad(int degree);
  void StopPlaying();

  TLabel& KeyLine() const { return *keyLine_; }
  TStaffView& Staff() const { return *staff_; }
  TPianoKeyboard& Piano() const { return *piano_; }
  TButton& TriadButton(int degree) const { return *triadButtons_.at(degree - 1); }
  TLabel& TriadNumeral(int degree) const { return *numerals_.at(degree - 1); }
  TButton& PlayButton() const { return *play_; }
  TButton& StopButton() const { return *stop_; }
  TRadioGroup& ScaleChoice() const { return *scaleChoice_; }
  TRadioGroup& NamesChoice() const { return *namesChoice_; }
  TTrackBar& TempoSlider() const { return *tempoSlider_; }
  TLabel& TempoText() const { return *tempoText_; }
  TTunePlayer& Player() const { return *player_; }

  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  void CreateChoices();
  void CreateTriads();
  void CreatePlayButtons();
  // Every part follows the key, the scale and the names.
  void Refresh();
  void RefreshStaff(const std::vector<TPitch>& notes);
  void RefreshPiano(const std::vector<TPitch>& notes);
  void RefreshTriads();
  // The notes heard now light up.
  void Light(const TTune::TSounding& sounding);

  static TStaffWindow* current_;
  TKey key_ = MajorKeyWithFifths(0);
  TScaleKind kind_ = TScaleKind::Major;
  TStaffWindowTexts texts_;
  int tempo_ = kScaleTempo;
  TLabel* keyLine_ = nullptr;
  TStaffView* staff_ = nullptr;
  TPianoKeyboard* piano_ = nullptr;
  std::array<TButton*, kScaleDegrees> triadButtons_{};
  std::array<TLabel*, kScaleDegrees> numerals_{};
  TButton* play_ = nullptr;
  TButton* stop_ = nullptr;
  TRadioGroup* scaleChoice_ = nullptr;
  TRadioGroup* namesChoice_ = nullptr;
  TTrackBar* tempoSlider_ = nullptr;
  TLabel* tempoText_ = nullptr;
  std::unique_ptr<TTunePlayer> player_;
  TTune::TSounding lit_;
};

// The music core's key for a row of the key table.
TKey KeyOfRow(const TKeyRow& row);
