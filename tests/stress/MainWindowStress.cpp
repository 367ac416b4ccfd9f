#include "tests/stress/MainWindowStress.h"

#include <algorithm>
#include <string>

#include "app/key_table.h"
#include "controls/BtChkBox.h"
#include "controls/SlidePan.h"
#include "platform/classes/Exceptions.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"

namespace {

// The cover's top and its two limits; its bottom edge follows the pointer 4 pixels
// below it, so the pointer at row 12 leaves it at its smallest and at row 389 at its
// largest.
constexpr int kCoverTop = 8, kCoverMin = 8, kCoverMax = 385;
constexpr int kHandleUp = kCoverTop + kCoverMin - 4;
constexpr int kHandleDown = kCoverTop + kCoverMax - 4;
// A drag moves the pointer in steps of about this many pixels, as a quick hand does.
constexpr int kDragStep = 13;
// A little sound between double clicks, two of the output's buffers; now and then
// enough for a scale to end, so that its end notice comes too.
constexpr int kPullFrames = 512;
constexpr int kLongPullFrames = 44100 * 6;
constexpr int kLongPullEvery = 100;

TSlidePanel& CoverOf(TForm1& form) {
  auto* cover = dynamic_cast<TSlidePanel*>(form.FindComponent("SlidePanel1"));
  if (!cover) throw EComponentError("the main window has no TSlidePanel SlidePanel1");
  return *cover;
}

}  // namespace

TMainWindowStress::TMainWindowStress(TUi& ui, TForm1& form)
    : ui_(ui), form_(form), cover_(CoverOf(form)) {
  Drag(kCoverTop + cover_.Height() - 4, kHandleUp);
}

void TMainWindowStress::Run(int doubleClicks, int coverDrags) {
  const long pairs = coverDrags / 2;
  long dragged = 0;
  for (long i = 0; i < doubleClicks; ++i) {
    DoubleClickNextDisc();
    for (; dragged < pairs && (i + 1) * pairs >= (dragged + 1) * doubleClicks; ++dragged)
      PullCoverDownAndUp();
  }
  for (; dragged < pairs; ++dragged) PullCoverDownAndUp();
}

void TMainWindowStress::DoubleClickNextDisc() {
  const int count = static_cast<int>(kKeyTable.size());
  if (next_ % count == 0) TickBoxesFor(next_ / count);
  const TKeyRow& row = kKeyTable[static_cast<size_t>(next_ % count)];
  ++next_;
  auto* disc = dynamic_cast<TPanel*>(form_.FindComponent(row.Disc));
  if (!disc) throw EComponentError("the main window has no disc " + std::string(row.Disc));
  ui_.DoubleClick(*disc);
  ++tally_.DoubleClicks;
  if (form_.Label1->Caption() != row.Signature || form_.Label18->Caption() != row.MajorScale ||
      form_.Label19->Caption() != row.MinorScale)
    ++tally_.WrongTexts;
  PullSound(next_ % kLongPullEvery == 0 ? kLongPullFrames : kPullFrames);
}

void TMainWindowStress::TickBoxesFor(int pass) {
  TBitCheckBox& major = *form_.BitCheckBox1;
  TBitCheckBox& minor = *form_.BitCheckBox2;
  const bool wantMajor = pass % 3 == 0, wantMinor = pass % 3 == 1;
  // Ticking one box unticks the other; neither is had by unticking the ticked one.
  if (wantMajor && !major.Checked()) ui_.Click(major);
  if (wantMinor && !minor.Checked()) ui_.Click(minor);
  if (!wantMajor && !wantMinor) {
    if (major.Checked()) ui_.Click(major);
    if (minor.Checked()) ui_.Click(minor);
  }
  if (major.Checked() != wantMajor || minor.Checked() != wantMinor) ++tally_.WrongBoxes;
}

void TMainWindowStress::PullCoverDownAndUp() {
  Drag(kHandleUp, kHandleDown);
  if (cover_.Height() != kCoverMax) ++tally_.WrongCovers;
  Drag(kHandleDown, kHandleUp);
  if (cover_.Height() != kCoverMin) ++tally_.WrongCovers;
}

void TMainWindowStress::Drag(int fromY, int toY) {
  const int x = cover_.Width() / 2;
  ui_.Move({x, fromY});
  ui_.Press({x, fromY});
  const int steps = std::max(1, std::abs(toY - fromY) / kDragStep);
  for (int i = 1; i <= steps; ++i) {
    ui_.Host().Advance(1);
    ui_.Move({x, fromY + (toY - fromY) * i / steps}, {ssLeft});
  }
  ui_.Release({x, toY});
  ui_.Host().Advance(1000);
  ++tally_.CoverDrags;
}

void TMainWindowStress::PullSound(int frames) {
  const std::vector<float> sound = ui_.Host().PullAudio(frames);
  ++tally_.Pulls;
  if (std::any_of(sound.begin(), sound.end(), [](float s) { return s != 0; }))
    ++tally_.SoundingPulls;
  // The end of a scale is told to the window thread.
  ui_.Process();
}
