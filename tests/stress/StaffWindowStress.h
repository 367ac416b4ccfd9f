// A long session on the staff and keyboard window beside the real main window, while
// scales sound from both: the window opened from the View menu and closed by Escape or
// its close button now and then, keys chosen by double clicks on the main window with
// its play boxes ticked in turn, the scale's forms and the note names chosen by the
// mouse, the scale and the triads played, the tempo moved by the keyboard, and the sound
// output pulled between the gestures so that the lights follow what is heard. Every
// gesture is real input through the host's queue.
#pragma once

#include "app/main_window.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Listening.h"

class TStaffWindow;

struct TStaffStressTally {
  int Steps = 0;
  int Openings = 0;
  int Plays = 0;
  int WrongKeys = 0;    // double clicks after which the window did not show the key
  int WrongForms = 0;   // clicks on a form after which it did not show that form
  int WrongTempos = 0;  // keys on the tempo after which it was not where they put it
  int StrayLights = 0;  // keys lit that the tune playing does not hold
  int Sounding = 0;     // steps after which sound was heard
  int Lit = 0;          // steps after which a key was lit
};

class TStaffWindowStress {
 public:
  // How often, in steps, the window closes and opens again.
  static constexpr int kReopenEvery = 97;

  TStaffWindowStress(TUi& ui, TForm1& form);

  void Run(int steps);
  const TStaffStressTally& Tally() const { return tally_; }

 private:
  void Open();
  void Close(int step);
  void Step(int step);
  void CheckLights();

  TUi& ui_;
  TForm1& form_;
  TListener ear_;
  TStaffWindow* staff_ = nullptr;
  TStaffStressTally tally_;
};
