// A long session on the real main window, as a restless user would have it: double
// clicks on every disc in turn, the play boxes ticked in turn (major, minor, neither,
// one pass over the discs each), the cover pulled down over the circle and up again, and
// the sound output pulled between the clicks, so that the scales really sound. Every
// gesture is real input through the host's queue. Shared by the stress test, which
// checks that the window came through it whole, and the benchmark that measures the
// memory it holds.
#pragma once

#include "app/main_window.h"
#include "tests/harness/Harness.h"

class TSlidePanel;

// What the session did and what it saw go wrong.
struct TStressTally {
  int DoubleClicks = 0;
  int CoverDrags = 0;
  int Pulls = 0;          // times the sound output was pulled
  int SoundingPulls = 0;  // those that held sound
  int WrongTexts = 0;     // double clicks after which the fields did not show the key
  int WrongBoxes = 0;     // box clicks after which the boxes were not as meant
  int WrongCovers = 0;    // drags after which the cover was not at its limit
};

class TMainWindowStress {
 public:
  // Pulls the cover up, so that the discs can be reached.
  TMainWindowStress(TUi& ui, TForm1& form);

  // `doubleClicks` double clicks, with `coverDrags` drags spread evenly among them; the
  // drags go in pairs, down over the circle and up again, so that every double click
  // finds the discs uncovered.
  void Run(int doubleClicks, int coverDrags);

  const TStressTally& Tally() const { return tally_; }

 private:
  void DoubleClickNextDisc();
  void TickBoxesFor(int pass);
  void PullCoverDownAndUp();
  // Drags the cover's handle from one row of the client area to another.
  void Drag(int fromY, int toY);
  void PullSound(int frames);

  TUi& ui_;
  TForm1& form_;
  TSlidePanel& cover_;
  int next_ = 0;  // double clicks so far, which choose the disc and the boxes
  TStressTally tally_;
};
