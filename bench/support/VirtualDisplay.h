// TVirtualDisplay: one Xvfb for a benchmark's run, started on a display number it picks
// itself, and what a benchmark asks of the windows on it.
#pragma once

#include <set>
#include <string>

#include "bench/support/Child.h"

struct _XDisplay;

// Where a window's inside lies on the screen.
struct TScreenPlace {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TVirtualDisplay {
 public:
  // Throws std::runtime_error when Xvfb does not come up.
  TVirtualDisplay();
  ~TVirtualDisplay();
  TVirtualDisplay(const TVirtualDisplay&) = delete;
  TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;

  const std::string& Name() const { return name_; }

  std::set<unsigned long> TopLevelWindows();
  // A shown window, not among `before`, at least width x height, whose top-left area of
  // that size shows the face colour and, when `text` is asked for, dark text on it.
  bool NewWindowShows(const std::set<unsigned long>& before, int width, int height, bool text);
  // The place of the first shown window not among `before`; all zero when there is none.
  TScreenPlace NewWindowPlace(const std::set<unsigned long>& before);

 private:
  TChild server_;
  std::string name_;
  _XDisplay* display_ = nullptr;
};
