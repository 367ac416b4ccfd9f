// Drives the platform on the headless host the way a user would: real input events
// through the event queue, the virtual clock, and pixels read back from what was
// presented. Tests read like the behaviour they check:
//
//   TUi ui(host(), *form);
//   ui.DoubleClick(*Panel2);
//   EXPECT_EQ(Label1->Caption(), "1# f");
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/host/HeadlessHost.h"
#include "tests/harness/FailureScreens.h"
#include "tests/harness/RealTimeTrap.h"

// Starts the platform on a fresh headless host for each test and stops it afterwards; a
// failed check saves the host's screens (see TFailureScreens), and a render call that
// did what real-time code must not fails the test (see TRealTimeTrap). A fixture for a
// high-density screen passes the host's scale.
class PlatformTest : public ::testing::Test {
 protected:
  explicit PlatformTest(int scale = 1) : host_(scale) {}
  void SetUp() override {
    TFailureScreens::Watch(&host_);
    host_.SetRenderGuard(&trap_);
    InitPlatform(host_);
  }
  void TearDown() override {
    host_.OnIdle = nullptr;
    DonePlatform();
    TFailureScreens::Watch(nullptr);
    if (const std::string faults = TRealTimeTrap::TakeFaults(); !faults.empty())
      ADD_FAILURE() << "The sound's render callback did what real-time code must not, " << faults;
  }
  THeadlessHost& host() { return host_; }

 private:
  THeadlessHost host_;
  TRealTimeTrap trap_;
};

// What a modal dialog showed.
struct TDialogSeen {
  std::string Title;
  std::string Text;
};

class TUi {
 public:
  TUi(THeadlessHost& host, TForm& form);

  // --- Mouse, at a point of the form's client area or of a control's client area -----
  void Press(TPoint p, TMouseButton button = mbLeft);
  void Release(TPoint p, TMouseButton button = mbLeft);
  // A move with the given buttons held.
  void Move(TPoint p, TShiftState held = {});
  void Click(TPoint p, TMouseButton button = mbLeft);
  void DoubleClick(TPoint p);
  // Press at `from`, one move per pixel step of the longer axis, release at `to`.
  void Drag(TPoint from, TPoint to);
  // Turns the wheel over a point by `notches`, away from the user positive.
  void Wheel(TPoint p, int notches);

  // The same at a point of a control (its centre when none is given).
  TPoint At(const TControl& c) const;
  TPoint At(const TControl& c, TPoint local) const;
  void Click(const TControl& c) { Click(At(c)); }
  void DoubleClick(const TControl& c) { DoubleClick(At(c)); }

  // --- Keyboard ----------------------------------------------------------------------
  void Key(uint16_t key, TShiftState shift = {});
  // A typed character: its key press and its character.
  void Type(char ch, TShiftState shift = {});
  void Alt(char letter);
  void Tab() { Key(vkTab); }
  void ShiftTab() { Key(vkTab, {ssShift}); }

  // Handles every queued event and paints; all the input methods above end with it.
  void Process();

  // --- Reading back ------------------------------------------------------------------
  // The presented colour at a point of the form's client area, or of a control: on a
  // high-density host, that of the top-left screen pixel of the point's square.
  TColor Pixel(int x, int y) const;
  TColor Pixel(const TControl& c, int x, int y) const;

  // --- Modal dialogs -----------------------------------------------------------------
  // Every modal dialog that runs from now on is read into Dialogs() and dismissed with
  // the given key (Return by default), unless `handler` is given, which then decides.
  void AnswerDialogs(uint16_t key = vkReturn);
  void AnswerDialogs(std::function<void(TForm& dialog)> handler);
  const std::vector<TDialogSeen>& Dialogs() const { return dialogs_; }
  // Reads a message dialog: its title and its text.
  static TDialogSeen Read(const TForm& dialog);
  // Sends a key to the modal dialog's window.
  void KeyToDialog(TForm& dialog, uint16_t key);
  // Sends a click at the centre of a control of the modal dialog.
  void ClickToDialog(TForm& dialog, const TControl& control);

  // --- Menus -------------------------------------------------------------------------
  // Clicks the menu bar's title with this caption, then the item with this caption in
  // the menu that opened.
  void ChooseMenu(const std::string& title, const std::string& item);
  // A point of the form's window (the menu bar's top-left is (0, 0)) as a point of its
  // client area, for the mouse methods above.
  TPoint FromWindow(TPoint p) const;

  THeadlessHost& Host() { return host_; }
  TForm& Form() { return form_; }

 private:
  // A point of the window where the host's screen would report it: the middle of its
  // square on a high-density host.
  TPoint ToScreen(TPoint windowPoint) const;
  void Post(THostEventType type, TPoint p, TMouseButton button, TShiftState shift);
  THostWindow Window() const;

  THeadlessHost& host_;
  TForm& form_;
  TShiftState buttons_;
  std::vector<TDialogSeen> dialogs_;
};
