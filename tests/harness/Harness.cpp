/*
 * Turns gestures into host events, posts them to the headless host's queue and has the application
 * handle them through Process. Mouse points are given in the form's client area; the menu bar's
 * height and the screen scale are added on the way to the host. Press and Release share the held
 * buttons in buttons_, and the click and drag gestures end by moving the virtual clock on. Dialogs
 * are answered from the host's idle hook, so AnswerDialogs has to come before the gesture that
 * opens one.
 */
#include "tests/harness/Harness.h"

#include <cstdlib>

#include "platform/controls/Label.h"
#include "platform/forms/MenuBar.h"
#include "platform/forms/Menus.h"
#include "tests/harness/MouseEvents.h"

namespace {
// Enough time between separate gestures that no two presses make a double click.
constexpr uint32_t kPause = 1000;
constexpr uint32_t kQuick = 30;

TShiftFlag ButtonFlag(TMouseButton b) {
  return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle;
}
}  // namespace

TUi::TUi(THeadlessHost& host, TForm& form) : host_(host), form_(form) {
  if (!form_.Visible()) form_.Show();
  Process();
}

THostWindow TUi::Window() const {
  if (!form_.Window()) throw std::logic_error("the form has no window");
  return form_.Window()->HostWindow();
}

// Takes a point that already counts the menu bar, unlike Post. At scale 2, (10, 5) becomes (21,
// 11).
TPoint TUi::ToScreen(TPoint windowPoint) const {
  const int scale = host_.Scale();
  return {windowPoint.X * scale + scale / 2, windowPoint.Y * scale + scale / 2};
}

void TUi::Post(THostEventType type, TPoint p, TMouseButton button, TShiftState shift) {
  host_.Post(MouseEvent(host_, form_, type, p, button, shift));
}

void TUi::Press(TPoint p, TMouseButton button) {
  buttons_ = buttons_.With(ButtonFlag(button));
  Post(THostEventType::MouseDown, p, button, buttons_);
  Process();
}

void TUi::Release(TPoint p, TMouseButton button) {
  // Cleared before posting, so the event reports only the buttons still down after it.
  buttons_.Bits &= static_cast<uint16_t>(~ButtonFlag(button));
  Post(THostEventType::MouseUp, p, button, buttons_);
  Process();
}

// The event carries `held`, not buttons_: a move between Press and Release shows no button unless
// the caller passes it.
void TUi::Move(TPoint p, TShiftState held) {
  Post(THostEventType::MouseMove, p, mbLeft, held);
  Process();
}

void TUi::Click(TPoint p, TMouseButton button) {
  Move(p);
  Press(p, button);
  Release(p, button);
  host_.Advance(kPause);
}

// A hand's double click is quicker than any window it opens: all four events are queued
// before the first is handled, so a window that the second press opens (an error box)
// comes up with the last release already waiting.
void TUi::DoubleClick(TPoint p) {
  Move(p);
  // Press and Release would each run Process, so the events are posted directly. The second press
  // follows the first by two kQuick steps, 60 on the clock.
  for (int i = 0; i < 2; ++i) {
    buttons_ = buttons_.With(ssLeft);
    Post(THostEventType::MouseDown, p, mbLeft, buttons_);
    host_.Advance(kQuick);
    buttons_.Bits &= static_cast<uint16_t>(~ssLeft);
    Post(THostEventType::MouseUp, p, mbLeft, buttons_);
    host_.Advance(kQuick);
  }
  Process();
  host_.Advance(kPause);
}

void TUi::Drag(TPoint from, TPoint to) {
  Move(from);
  Press(from);
  const int steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
  // From (0, 0) to (4, 2) the moves go to (1, 0), (2, 1), (3, 1) and (4, 2). When both ends are
  // equal, steps is 0 and the loop, with its division, is skipped.
  for (int i = 1; i <= steps; ++i) {
    host_.Advance(1);
    Move({from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps}, {ssLeft});
  }
  Release(to);
  host_.Advance(kPause);
}

void TUi::Wheel(TPoint p, int notches) {
  Move(p);
  THostEvent e = MouseEvent(host_, form_, THostEventType::MouseWheel, p, mbLeft, {});
  e.Wheel = notches;
  host_.Post(e);
  Process();
}

TPoint TUi::At(const TControl& c) const {
  return At(c, {c.Width() / 2, c.Height() / 2});
}

TPoint TUi::At(const TControl& c, TPoint local) const {
  const TPoint o = c.WindowOrigin();
  // WindowOrigin counts from the window's top, so ClientTop comes off here and MouseEvent adds it
  // back.
  return {o.X + local.X, o.Y + local.Y - form_.Window()->ClientTop()};
}

void TUi::Key(uint16_t key, TShiftState shift) {
  THostEvent e;
  e.Window = Window();
  e.Key = key;
  e.Shift = shift;
  e.Type = THostEventType::KeyDown;
  host_.Post(e);
  e.Type = THostEventType::KeyUp;
  host_.Post(e);
  Process();
}

void TUi::Type(char ch, TShiftState shift) {
  THostEvent e;
  e.Window = Window();
  // The key is the upper-case code while Char keeps the case: 'a' sends key 65, then 'a'. The cast
  // keeps a negative char out of toupper, where it is undefined.
  e.Key = static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(ch)));
  e.Shift = shift;
  e.Type = THostEventType::KeyDown;
  host_.Post(e);
  e.Type = THostEventType::Char;
  e.Char = ch;
  host_.Post(e);
  e.Type = THostEventType::KeyUp;
  host_.Post(e);
  Process();
}

void TUi::Alt(char letter) {
  THostEvent e;
  e.Window = Window();
  e.Type = THostEventType::KeyDown;
  e.Key = vkMenu;
  e.Shift = {ssAlt};
  host_.Post(e);
  // Alt goes down in a round of its own before the letter arrives, and comes up only after the
  // letter is handled.
  Process();
  Type(letter, {ssAlt});
  e.Type = THostEventType::KeyUp;
  e.Shift = {};
  host_.Post(e);
  Process();
}

void TUi::Process() {
  Application->ProcessMessages();
}

TColor TUi::Pixel(int x, int y) const {
  const int scale = host_.Scale();
  return PixelToColor(
      host_.ScreenPixel(Window(), x * scale, (y + form_.Window()->ClientTop()) * scale));
}

TColor TUi::Pixel(const TControl& c, int x, int y) const {
  const TPoint p = At(c, {x, y});
  return Pixel(p.X, p.Y);
}

TDialogSeen TUi::Read(const TForm& dialog) {
  TDialogSeen seen{dialog.Caption(), ""};
  // Text stays empty when no label is found under this name.
  if (const auto* text = dynamic_cast<const TLabel*>(dialog.FindComponent("Message")))
    seen.Text = text->Caption();
  return seen;
}

// Only posts, without Process: a handler runs inside the idle hook, and the loop that went idle
// takes the events afterwards.
void TUi::KeyToDialog(TForm& dialog, uint16_t key) {
  THostEvent e;
  e.Window = dialog.Window()->HostWindow();
  e.Key = key;
  e.Type = THostEventType::KeyDown;
  host_.Post(e);
  e.Type = THostEventType::KeyUp;
  host_.Post(e);
}

void TUi::ClickToDialog(TForm& dialog, const TControl& control) {
  THostEvent e;
  e.Window = dialog.Window()->HostWindow();
  const TPoint o = control.WindowOrigin();
  const TPoint screen = ToScreen({o.X + control.Width() / 2, o.Y + control.Height() / 2});
  e.X = screen.X;
  e.Y = screen.Y;
  e.Button = mbLeft;
  for (const THostEventType type :
       {THostEventType::MouseMove, THostEventType::MouseDown, THostEventType::MouseUp}) {
    e.Type = type;
    e.Shift = type == THostEventType::MouseDown ? TShiftState{ssLeft} : TShiftState{};
    host_.Post(e);
  }
}

namespace {
TMenuItem* ItemCaptioned(const TMenuItem& parent, const std::string& caption) {
  for (int i = 0; i < parent.Count(); ++i)
    if (parent.Items(i)->Caption() == caption) return parent.Items(i);
  throw std::logic_error("the menu has no item \"" + caption + "\"");
}

TPoint Centre(const TRect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
}  // namespace

void TUi::ChooseMenu(const std::string& title, const std::string& item) {
  if (!form_.Menu()) throw std::logic_error("the form has no menu");
  auto& bar = static_cast<TMenuBar&>(*form_.Menu()->Bar());
  TMenuItem* t = ItemCaptioned(*form_.Menu()->Items(), title);
  Click(FromWindow(Centre(bar.TitleRect(t))));
  // Asked only after the title's click has been handled, since the item's row has to be on show to
  // have a rectangle.
  const TRect row = bar.ItemRect(ItemCaptioned(*t, item));
  if (row.IsEmpty()) throw std::logic_error("the menu item \"" + item + "\" is not shown");
  Click(FromWindow(Centre(row)));
}

TPoint TUi::FromWindow(TPoint p) const {
  return {p.X, p.Y - form_.Window()->ClientTop()};
}

void TUi::AnswerDialogs(uint16_t key) {
  AnswerDialogs([this, key](TForm& dialog) { KeyToDialog(dialog, key); });
}

void TUi::AnswerDialogs(std::function<void(TForm& dialog)> handler) {
  // Replaces any earlier handler. The hook keeps `this`, so it must not run after this TUi is
  // gone.
  host_.OnIdle = [this, handler] {
    TForm* dialog = Application->ModalForm();
    if (!dialog || !dialog->Window()) return;
    // Read before the handler, which may dismiss the dialog. A dialog left open is recorded again
    // at the next idle.
    dialogs_.push_back(Read(*dialog));
    handler(*dialog);
  };
}
