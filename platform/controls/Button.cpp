/*
 * Implements a push button whose mouse, Space, Enter, accelerator and accessibility paths all lead
 * to one Click. Three flags record what holds the button down; they change together through
 * SetPushState, and Paint derives the sunken look from them. Focus decides both the dark frame and
 * the dotted one, so a change of focus repaints this button and the window's default buttons.
 */
#include "platform/controls/Button.h"

#include <vector>

#include "platform/classes/Translation.h"
#include "platform/graphics/FrameRing.h"
#include "platform/windows/Accelerator.h"
#include "platform/windows/PublishedProperties.h"
#include "platform/windows/TopWindow.h"

namespace {
// How far inside the button the focus frame runs.
constexpr int kFocusInset = 4;

// A local static is built on first use, so the table is ready even when the class description is
// asked for during static initialisation.
const TNamedConstants& ModalResultConstants() {
  static const TNamedConstants names = {
      {"mrNone", mrNone}, {"mrOk", mrOk}, {"mrCancel", mrCancel}, {"mrYes", mrYes}, {"mrNo", mrNo}};
  return names;
}
}  // namespace

const TClassInfo& TButton::StaticClass() {
  static const TClassInfo info = [] {
    using C = TButton;
    TClassBuilder<C> b("TButton", &TCustomControl::StaticClass());
    b.Creatable();
    PublishCaption(b);
    b.Boolean("Enabled", &C::Enabled, &C::SetEnabled, true);
    PublishFont(b);
    b.Integer("ModalResult", &C::ModalResult, &C::SetModalResult, mrNone, &ModalResultConstants())
        .Boolean("ParentFont", &C::ParentFont, &C::SetParentFont, true)
        .Boolean("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true);
    PublishShowHint(b);
    b.Integer("TabOrder", &C::TabOrder, &C::SetTabOrder, -1)
        .Boolean("TabStop", &C::TabStop, &C::SetTabStop, true)
        .Boolean("Visible", &C::Visible, &C::SetVisible, true)
        .Event("OnClick", &C::OnClick)
        .Event("OnEnter", &C::OnEnter)
        .Event("OnExit", &C::OnExit);
    PublishMouseEvents(b);
    b.AccessibleRole(TAccessibleRole::PushButton)
        .AccessibleName([](const C& c) {
          // A name set explicitly wins; otherwise the caption is read without its accelerator
          // mark.
          return c.AccessibleName().empty() ? StripAccelerator(c.Caption()) : c.AccessibleName();
        })
        .AccessibleActions([](C& c) {
          // Built anew on each request, so the description follows the language in use then. The
          // action holds a reference to the button and must not outlive it.
          return std::vector<TAccessibleAction>{
              {"click", _("press the button"), [&c] { c.Click(); }}};
        });
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kButtonClass(&TButton::StaticClass);

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
  // Quick clicks are clicks, not double clicks; the name is not a caption.
  SetControlStyle(csCaptureMouse | csClickEvents | csOpaque);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  Invalidate();
}

// Starts from the parent, so a button without one gives null, which callers must check.
TWinControl* TButton::TreeRoot() const {
  TWinControl* top = Parent();
  while (top && top->Parent()) top = top->Parent();
  return top;
}

void TButton::SetAlwaysShowsFocus(bool v) {
  if (v == alwaysShowsFocus_) return;
  alwaysShowsFocus_ = v;
  // Paint looks at this flag only while the button has the focus, so otherwise there is nothing to
  // redraw.
  if (Focused()) Invalidate();
}

void TButton::Click() {
  TCustomControl::Click();
  // Read after the base class's Click, so a result that a click handler sets or clears is the one
  // that counts.
  if (modalResult_ == mrNone) return;
  for (TWinControl* p = Parent(); p; p = p->Parent()) {
    if (auto* taker = dynamic_cast<TModalResultTaker*>(p)) {
      taker->SetModalResult(modalResult_);
      return;
    }
  }
}

// The focused button takes the frame from the default one: with OK as default and the focus on
// Cancel, Cancel wears it; with the focus in an edit field, OK does.
bool TButton::WearsDefaultFrame() const {
  if (Focused()) return true;
  const TTopWindow* w = TopWindow();
  return default_ && !(w && dynamic_cast<const TButton*>(w->Focused()));
}

void TButton::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  // The rings are drawn from the outside in, each narrowing r, so what is left at the end is the
  // face to fill.
  if (WearsDefaultFrame()) FrameRing(c, r, clWindowFrame, clWindowFrame);
  if (Pushed()) {
    FrameRing(c, r, clBtnShadow, clBtnShadow);
  } else {
    FrameRing(c, r, clBtnHighlight, clWindowFrame);
    FrameRing(c, r, clBtnFace, clBtnShadow);
  }
  c.Brush()->SetColor(clBtnFace);
  c.FillRect(r);
  c.Brush()->SetStyle(bsClear);
  c.Font()->Assign(*Font());
  c.Font()->SetColor(Enabled() ? clBtnText : clGrayText);
  // The caption moves one pixel right and down with the pressed face.
  TRect text = Pushed() ? r.Offset(1, 1) : r;
  c.DrawText(Caption(), text, tfCenter | tfVCenter | tfSingleLine);
  if (alwaysShowsFocus_ && Focused()) c.DrawFocusRect(FocusFrame());
}

// For the initial 75 by 25 size this gives (4, 4) to (71, 21).
TRect TButton::FocusFrame() const {
  const TRect all = ClientRect();
  return {all.Left + kFocusInset, all.Top + kFocusInset, all.Right - kFocusInset,
          all.Bottom - kFocusInset};
}

// The window draws the frame over the face while the keyboard is in use.
TRect TButton::FocusCueRect() const {
  // Paint draws the frame itself in the first case, so the empty rectangle keeps the window from
  // adding a second one.
  return alwaysShowsFocus_ ? TRect{} : FocusFrame();
}

// Compares the combined state before and after, so a change that doesn't show costs no repaint:
// while Space is held, moving the pointer off the button leaves it pushed.
void TButton::SetPushState(bool mouseHeld, bool pointerOn, bool spaceHeld) {
  const bool was = Pushed();
  mouseHeld_ = mouseHeld;
  pointerOn_ = pointerOn;
  spaceHeld_ = spaceHeld;
  if (Pushed() != was) Invalidate();
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (CanFocus()) SetFocus();
    SetPushState(true, true, spaceHeld_);
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, int x, int y) {
  // Leaving the button while holding raises it but keeps mouseHeld_, so coming back pushes it in
  // again.
  if (mouseHeld_) SetPushState(true, ClientRect().Contains({x, y}), spaceHeld_);
  TCustomControl::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Cleared before the base class handles the release, so whatever that sets off finds the mouse
  // state already reset.
  if (button == mbLeft) SetPushState(false, false, spaceHeld_);
  TCustomControl::MouseUp(button, shift, x, y);
}

void TButton::KeyDown(uint16_t& key, TShiftState shift) {
  // The base goes first and takes key by reference; if it sets key to zero, no case below matches.
  TCustomControl::KeyDown(key, shift);
  switch (key) {
    case vkReturn:
      Click();
      break;
    case vkSpace:
      SetPushState(mouseHeld_, pointerOn_, true);
      break;
    case vkEscape:
      if (TWinControl* root = TreeRoot()) root->KeyDown(key, shift);
      break;
    default:
      break;
  }
}

// Space clicks on its release, as the mouse does.
void TButton::KeyUp(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyUp(key, shift);
  // A release counts only if this button saw the press: Space pressed elsewhere before the focus
  // came here does not click.
  if (key != vkSpace || !spaceHeld_) return;
  SetPushState(mouseHeld_, pointerOn_, false);
  Click();
}

// Clicks without moving the focus, and returns true to report the character as used.
bool TButton::CMDialogChar(char key) {
  if (!IsAccel(key, Caption()) || !Enabled() || !Showing()) return false;
  Click();
  return true;
}

// A button disabled while held springs back; the base repaints it.
void TButton::CMEnabledChanged() {
  TCustomControl::CMEnabledChanged();
  SetPushState(false, false, false);
}

// Whether a default button wears its dark frame turns on whether a button has the focus:
// when the focus comes to a button or leaves one, each default button of the window,
// wherever it stands in it, repaints.
void TButton::InvalidateDefaultButtons() const {
  TWinControl* root = TreeRoot();
  if (!root) return;
  std::vector<TWinControl*> pending{root};
  while (!pending.empty()) {
    // Taken off before its children are added at the same end; the walk uses its own stack instead
    // of recursion.
    TWinControl* w = pending.back();
    pending.pop_back();
    // This button is skipped because both callers invalidate it themselves.
    if (auto* b = dynamic_cast<TButton*>(w); b && b != this && b->default_) b->Invalidate();
    pending.insert(pending.end(), w->WinControls().begin(), w->WinControls().end());
  }
}

void TButton::WMSetFocus() {
  TCustomControl::WMSetFocus();
  Invalidate();
  InvalidateDefaultButtons();
}

void TButton::WMKillFocus() {
  TCustomControl::WMKillFocus();
  // The release of Space will go to another control, so it is forgotten here without a click; the
  // mouse's hold is kept.
  SetPushState(mouseHeld_, pointerOn_, false);
  Invalidate();
  InvalidateDefaultButtons();
}
