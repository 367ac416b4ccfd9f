/*
 * Finds texts too large for their place by measuring them, without looking at painted pixels. For
 * controls, a walk down the tree of owned components hands each visible one to CheckControl, which
 * works out the room its kind leaves for text and passes it to Check. Check lays the text out and
 * adds a line to the shared list of faults when it is too big. Menus have no such fixed place, so
 * they are opened by keys in the live window and their rectangles compared with its width.
 */
#include "tests/app/TextFit.h"

#include "controls/BtChkBox.h"
#include "controls/PianoKeyboard.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/forms/Form.h"
#include "platform/forms/MenuBar.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/harness/Harness.h"

namespace {

// The places these controls give their captions, as their painting lays them out.
constexpr int kButtonFrame = 3;        // a default button's three rings of frame
constexpr int kRadioCaptionLeft = 16;  // the round box and the gap after it
constexpr int kBoxCaptionGap = 4;      // between a check box's glyph cell and its caption
constexpr int kGroupCaptionLeft = 8;   // a radio group's caption, from either side

// The extent of `text` laid out in `font` within `width` (0: no limit) by `flags`.
TRect Extent(const TFont& font, const std::string& text, int width, uint16_t flags) {
  TCanvas canvas;
  canvas.Font()->Assign(font);
  TRect extent{0, 0, width, 0};
  // With tfCalcRect, DrawText paints nothing and sets the rectangle to the size the text needs.
  canvas.DrawText(text, extent, flags | tfCalcRect);
  return extent;
}

std::string Described(const TControl& control, const std::string& text, TRect needs, int width,
                      int height) {
  return control.Name() + " (" + control.ClassName() + ") \"" + text + "\" needs " +
         std::to_string(needs.Width()) + " x " + std::to_string(needs.Height()) + " and has " +
         std::to_string(width) + " x " + std::to_string(height);
}

void Check(const TControl& control, const TFont& font, const std::string& text, int width,
           int height, uint16_t flags, std::vector<std::string>& faults) {
  // Only wrapped text is given the width, and shows its excess in height. A single line is
  // measured without limit: one that needs 120 in a room of 100 comes back as 120 and is reported.
  // An exact fit passes.
  const TRect needs = Extent(font, text, flags & tfWordBreak ? width : 0, flags);
  if (needs.Width() > width || needs.Height() > height)
    faults.push_back(Described(control, text, needs, width, height));
}

void Check(const TControl& control, const std::string& text, int width, int height, uint16_t flags,
           std::vector<std::string>& faults) {
  Check(control, *control.Font(), text, width, height, flags, faults);
}

// The first kind that matches decides, so a class derived from another one listed here must be
// tested before it.
void CheckControl(const TControl& control, std::vector<std::string>& faults) {
  const std::string& caption = control.Caption();
  // A form's caption is its window's title, which the desktop draws.
  if (dynamic_cast<const TForm*>(&control)) return;
  if (auto* label = dynamic_cast<const TLabel*>(&control)) {
    // A label that sizes itself takes its size from its text, so there is no fixed room to check.
    if (label->AutoSize() || caption.empty()) return;
    Check(control, caption, label->Width(), label->Height(),
          (label->WordWrap() ? tfWordBreak : tfSingleLine) |
              (label->ShowAccelChar() ? 0 : tfNoPrefix),
          faults);
  } else if (auto* box = dynamic_cast<const TBitCheckBox*>(&control)) {
    // The glyph bitmap holds its pictures side by side: 32 wide with 2 pictures makes a cell of
    // 16, and a caption to its right starts at 20. The lower bound of 1 keeps a count of zero from
    // dividing.
    const int cell = box->UncheckedGlyph()->Width() / std::max<int>(1, box->UncheckedNumGlyphs());
    const int left = box->Alignment() == taLeftJustify ? 1 : cell + kBoxCaptionGap;
    Check(control, caption, box->ClientWidth() - left, box->ClientHeight(), tfSingleLine, faults);
  } else if (dynamic_cast<const TButton*>(&control)) {
    // The frame is taken off both sides: a client area of 75 x 25 leaves 69 x 19.
    Check(control, caption, control.ClientWidth() - 2 * kButtonFrame,
          control.ClientHeight() - 2 * kButtonFrame, tfSingleLine, faults);
  } else if (dynamic_cast<const TRadioButton*>(&control)) {
    Check(control, caption, control.ClientWidth() - kRadioCaptionLeft, control.ClientHeight(),
          tfSingleLine, faults);
  } else if (dynamic_cast<const TRadioGroup*>(&control)) {
    if (!caption.empty())
      Check(control, caption, control.Width() - 2 * kGroupCaptionLeft, control.Height(),
            tfSingleLine, faults);
  } else if (auto* panel = dynamic_cast<const TPanel*>(&control)) {
    if (!caption.empty())
      Check(control, caption, panel->ClientWidth() - 2 * panel->BevelWidth(), panel->ClientHeight(),
            tfSingleLine, faults);
  } else if (auto* piano = dynamic_cast<const TPianoKeyboard*>(&control)) {
    for (const TPianoKeyboard::TMark& mark : piano->Marks()) {
      const TRect place = piano->NameRect(mark.Key);
      // An empty rectangle means that this key has no place for a name, so there is nothing to
      // measure.
      if (place.IsEmpty()) continue;
      // A copy, because the key note's name is measured in bold, which can be wider, and the
      // control's own font must stay as it is.
      TFont font;
      font.Assign(*piano->Font());
      font.SetStyle(mark.KeyNote ? fsBold : 0);
      Check(control, font, mark.Name, place.Width(), place.Height(), tfSingleLine | tfNoPrefix,
            faults);
    }
  } else if (!caption.empty()) {
    // Reported only when there is a caption; an unknown control without one passes in silence.
    faults.push_back(control.Name() + " (" + control.ClassName() + ") shows \"" + caption +
                     "\", but its kind of control is not measured here");
  }
}

// Follows ownership, not the parent on screen. A hidden control is not measured, but the
// components it owns are still visited.
void Walk(const TComponent& component, std::vector<std::string>& faults) {
  if (auto* control = dynamic_cast<const TControl*>(&component))
    if (control->Visible()) CheckControl(*control, faults);
  for (int i = 0; i < component.ComponentCount(); ++i) Walk(*component.Components(i), faults);
}

}  // namespace

std::vector<std::string> TextsThatDoNotFit(const TComponent& root) {
  std::vector<std::string> faults;
  Walk(root, faults);
  return faults;
}

std::vector<std::string> MenuTextsThatDoNotFit(TForm& form, TUi& ui) {
  std::vector<std::string> faults;
  TMainMenu* menu = form.Menu();
  if (!menu) return faults;
  auto& bar = static_cast<TMenuBar&>(*menu->Bar());
  const int width = form.ClientWidth();
  // Counts the visible titles already done, which is how many times Right must be pressed from the
  // first. With the second of three titles hidden, the third is reached by one press.
  int steps = 0;
  for (int i = 0; i < menu->Items()->Count(); ++i) {
    TMenuItem* title = menu->Items()->Items(i);
    if (!title->Visible()) continue;
    const TRect place = bar.TitleRect(title);
    if (place.Right > width)
      faults.push_back("the menu title \"" + title->Caption() + "\" ends at " +
                       std::to_string(place.Right) + " of a bar " + std::to_string(width) +
                       " wide");
    ui.Key(vkF10);
    for (int step = 0; step < steps; ++step) ui.Key(vkRight);
    ui.Key(vkDown);
    // Read while the menu is down; the keys before it open the menu and the two Escapes after it
    // close the menu and leave the bar, so that the next F10 starts from the first title again.
    const TRect drop = bar.OverlayRect();
    if (drop.Left < 0 || drop.Right > width)
      faults.push_back("the menu \"" + title->Caption() + "\" spans " + std::to_string(drop.Left) +
                       " to " + std::to_string(drop.Right) + " of a window " +
                       std::to_string(width) + " wide");
    ui.Key(vkEscape);
    ui.Key(vkEscape);
    ++steps;
  }
  return faults;
}
