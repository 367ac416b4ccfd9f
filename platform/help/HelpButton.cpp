/*
 * A push button that follows the left mouse button with two flags. MouseDown sets both, MouseMove
 * updates over_, and MouseUp clears them; Paint draws the face sunken while both are set. The
 * mouse handlers pass their events on to TGraphicControl and do not call Click themselves, whereas
 * CMDialogChar does so for the caption's marked letter.
 */
#include "platform/help/HelpButton.h"

#include <cctype>

#include "platform/classes/ClassBuilder.h"
#include "platform/help/HelpButtonFace.h"

const TClassInfo& THelpButton::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<THelpButton>("THelpButton", &TGraphicControl::StaticClass()).Build();
  return info;
}

THelpButton::THelpButton(TComponent* owner) : TGraphicControl(owner) {
  // Quick clicks are clicks, not double clicks.
  SetControlStyle(csCaptureMouse | csClickEvents | csOpaque);
  SetBounds(0, 0, 80, 24);
}

void THelpButton::Paint() {
  TCanvas& c = *Canvas();
  TRect inside = DrawButtonFace(c, ClientRect(), Pressed());
  // The caption moves one pixel right and down with the sunken face.
  if (Pressed()) inside = inside.Offset(1, 1);
  c.Brush()->SetStyle(bsClear);
  c.Font()->Assign(*Font());
  c.Font()->SetColor(Enabled() ? clBtnText : clGrayText);
  c.DrawText(Caption(), inside, tfCenter | tfVCenter | tfSingleLine);
}

void THelpButton::SetOver(bool over) {
  if (over == over_) return;
  over_ = over;
  // Pressed() can change here only while the button is held, so plain pointer movement causes no
  // repaint.
  if (held_) Invalidate();
}

void THelpButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    held_ = true;
    over_ = true;
    Invalidate();
  }
  TGraphicControl::MouseDown(button, shift, x, y);
}

void THelpButton::MouseMove(TShiftState shift, int x, int y) {
  SetOver(ClientRect().Contains({x, y}));
  TGraphicControl::MouseMove(shift, x, y);
}

void THelpButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && held_) {
    // This must come before held_ is cleared, because SetOver repaints only while it is set; in
    // the other order the face would stay drawn sunken.
    SetOver(false);
    held_ = false;
  }
  TGraphicControl::MouseUp(button, shift, x, y);
}

bool THelpButton::CMDialogChar(char key) {
  const std::string& caption = Caption();
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const auto upper = [](char ch) { return std::toupper(static_cast<unsigned char>(ch)); };
    // The first single "&" decides, and later ones are not looked at: "&Open" answers to "o" and
    // "O" alone.
    if (upper(caption[i + 1]) != upper(key) || !Enabled() || !Showing()) return false;
    Click();
    return true;
  }
  return false;
}
