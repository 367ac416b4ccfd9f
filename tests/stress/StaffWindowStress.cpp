/*
 * Plays a round of six gestures over and over, the step number choosing both the gesture and its
 * variant. The constructor uncovers the discs and opens the window; Run then performs one gesture
 * per step, listens, and checks the lights, now and then closing and reopening the window first.
 * Wrong results are counted in the tally, while a window that will not open or close throws.
 */
#include "tests/stress/StaffWindowStress.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "app/key_table.h"
#include "app/staff_window.h"
#include "app/tune_player.h"
#include "controls/BtChkBox.h"
#include "controls/PianoKeyboard.h"
#include "controls/SlidePan.h"
#include "platform/controls/Button.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/TrackBar.h"

namespace {

// How often the box ticked changes.
constexpr int kBoxesEvery = 15;
// The sound heard between two gestures; now and then enough for a scale to end.
constexpr int kListenMs = 12;
constexpr int kLongListenMs = 5000;
constexpr int kLongListenEvery = 50;

}  // namespace

TStaffWindowStress::TStaffWindowStress(TUi& ui, TForm1& form)
    : ui_(ui), form_(form), ear_(ui.Host()) {
  auto* cover = dynamic_cast<TSlidePanel*>(form.FindComponent("SlidePanel1"));
  if (!cover) throw std::logic_error("the main window has no cover");
  const int x = cover->Width() / 2;
  // The cover is gripped 4 pixels above its bottom edge. Row 0 is higher than that edge can
  // follow, so the cover ends at its smallest.
  ui_.Drag({x, cover->Top() + cover->Height() - 4}, {x, 0});
  Open();
}

void TStaffWindowStress::Open() {
  ui_.ChooseMenu("View", "Staff and keyboard");
  staff_ = TStaffWindow::Current();
  if (!staff_) throw std::logic_error("View > Staff and keyboard opened no window");
  ++tally_.Openings;
}

// Escape and the close button in turn.
void TStaffWindowStress::Close(int step) {
  if (step % 2 == 0) {
    TUi(ui_.Host(), *staff_).Key(vkEscape);
  } else {
    ui_.Host().Post(
        {.Type = THostEventType::CloseWindow, .Window = staff_->Window()->HostWindow()});
    ui_.Process();
  }
  if (TStaffWindow::Current()) throw std::logic_error("the staff window did not close");
  // The pointer must not outlive the window, so it stays null until Open takes the new one.
  staff_ = nullptr;
}

void TStaffWindowStress::Run(int steps) {
  for (int step = 0; step < steps; ++step) {
    // The constructor has already opened the window, so step 0 is left out. Step 97 passes 1 to
    // Close, which uses the close button; step 194 passes 2, which uses Escape.
    if (step > 0 && step % kReopenEvery == 0) {
      Close(step / kReopenEvery);
      Open();
    }
    Step(step);
    // Listening comes before the lights are checked, since the lights follow what is heard.
    if (!Silent(ear_.Listen(step % kLongListenEvery == 0 ? kLongListenMs : kListenMs)))
      ++tally_.Sounding;
    CheckLights();
    ++tally_.Steps;
  }
}

void TStaffWindowStress::Step(int step) {
  TUi staff(ui_.Host(), *staff_);
  // step % 6 picks the gesture and step / 6 the variant: step 13 gives case 1 with form 2.
  switch (step % 6) {
    case 0: {  // a key, from the main window, whose ticked box plays its scale too
      if (step % kBoxesEvery == 0) {
        TBitCheckBox& box = step / kBoxesEvery % 2 ? *form_.BitCheckBox2 : *form_.BitCheckBox1;
        ui_.Click(box);
      }
      const TKeyRow& row = kKeyTable[static_cast<size_t>(step / 6) % kKeyTable.size()];
      ui_.DoubleClick(*dynamic_cast<TPanel*>(form_.FindComponent(row.Disc)));
      if (!(staff_->Key() == KeyOfRow(row))) ++tally_.WrongKeys;
      break;
    }
    case 1: {
      const int form = step / 6 % 4;
      staff.Click(staff_->ScaleChoice().Button(form));
      if (staff_->ScaleKind() != kScaleKinds[static_cast<size_t>(form)]) ++tally_.WrongForms;
      break;
    }
    case 2:
      staff.Click(staff_->PlayButton());
      ++tally_.Plays;
      break;
    case 3: {
      // A click on the thumb gives the slider the keyboard and moves nothing.
      const TTrackBar& slider = staff_->TempoSlider();
      const TRect thumb = slider.ThumbRect();
      staff.Click(
          staff.At(slider, {(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2}));
      // Read after the click on the thumb, so that only the key's own effect is measured.
      const int before = staff_->Tempo();
      // Each key and where it puts the tempo, within the slider's range.
      const struct {
        uint16_t Key;
        int Tempo;
      } moves[] = {{vkRight, before + 1}, {vkLeft, before - 1},    {vkPrior, before + 8},
                   {vkNext, before - 8},  {vkHome, kSlowestTempo}, {vkEnd, kFastestTempo}};
      const auto& move = moves[step / 6 % 6];
      staff.Key(move.Key);
      // At kFastestTempo, where End leaves it, Right expects before + 1 cut back to kFastestTempo.
      const int expected = std::clamp(move.Tempo, kSlowestTempo, kFastestTempo);
      if (staff_->Tempo() != expected) ++tally_.WrongTempos;
      break;
    }
    case 4:
      // Triads are numbered from 1, unlike the buttons of the forms and names, which start at 0.
      staff.Click(staff_->TriadButton(step / 6 % kScaleDegrees + 1));
      ++tally_.Plays;
      break;
    default:
      staff.Click(staff_->NamesChoice().Button(step / 6 % 3));
      break;
  }
}

// What is lit belongs to the scale shown or one of its triads.
void TStaffWindowStress::CheckLights() {
  std::set<int> keys;
  for (const TPitch& p : staff_->ScaleNotes()) keys.insert(p.Midi());
  for (const TTriad& t : staff_->Triads())
    for (const TPitch& p : t.Notes) keys.insert(p.Midi());
  bool lit = false;
  for (int key = 0; key < 128; ++key) {
    if (!staff_->Piano().Lit(key)) continue;
    lit = true;
    if (!keys.count(key)) ++tally_.StrayLights;
  }
  // Lit grows by at most one a step, while StrayLights counts keys and may grow by several.
  tally_.Lit += lit;
}
