// A form of client size 400 × 300 without a menu, so its outer size (the parent's Width
// and Height that bound every drag) is 408 × 328, holding one slide panel at
// (100, 80, 200, 120): right edge 300, bottom edge 200.
#pragma once

#include <optional>

#include "controls/SlidePan.h"
#include "tests/harness/Harness.h"

class SlidePanelTest : public PlatformTest {
 protected:
  static constexpr int kPW = 408, kPH = 328;

  void SetUp() override {
    PlatformTest::SetUp();
    form = new TForm(Application);
    form->SetClientSize(400, 300);
    panel = new TSlidePanel(form);
    panel->SetParent(form);
    panel->SetBounds(100, 80, 200, 120);
    handle = panel->HandlePanel();
    slide = panel->Slide();
  }

  // Shows the form; the panel's settings are made before.
  TUi& Ui() {
    if (!ui) ui.emplace(host(), *form);
    return *ui;
  }

  // A point of the handle, in form client coordinates.
  TPoint OnHandle(TPoint local) { return Ui().At(*handle, local); }

  void Press(TPoint p, TMouseButton button = mbLeft) { Ui().Press(p, button); }
  void MoveHeld(TPoint p) { Ui().Move(p, {ssLeft}); }
  void Release(TPoint p, TMouseButton button = mbLeft) { Ui().Release(p, button); }

  TControl* Capture() const { return form->Window()->Capture(); }

  TForm* form = nullptr;
  TSlidePanel* panel = nullptr;
  TPanel* handle = nullptr;
  TSlide* slide = nullptr;
  std::optional<TUi> ui;
};
