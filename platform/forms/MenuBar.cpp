// Sections: layout, painting, state, mouse, keyboard.
#include "platform/forms/MenuBar.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/FrameRing.h"

namespace {
constexpr int kTitlePadding = 6;  // each side of a title's caption
constexpr int kDropFrame = 3;     // two rings of 3-D frame and a pixel of space
constexpr int kRowHeight = 18;
constexpr int kRowTextLeft = 18;  // from the row's left edge to its caption
constexpr int kRowTextRight = 18;

// A null parent gives an empty list, so callers can pass a selection that may be null.
std::vector<TMenuItem*> Shown(const TMenuItem* parent) {
  std::vector<TMenuItem*> items;
  if (parent)
    for (int i = 0; i < parent->Count(); ++i)
      if (parent->Items(i)->Visible()) items.push_back(parent->Items(i));
  return items;
}

// The items that the keyboard can highlight: shown and enabled.
std::vector<TMenuItem*> Choosable(const TMenuItem* parent) {
  std::vector<TMenuItem*> items = Shown(parent);
  std::erase_if(items, [](const TMenuItem* i) { return !i->Enabled(); });
  return items;
}

// A title whose rows are all disabled still drops; one without visible rows does not.
bool CanDrop(const TMenuItem* title) {
  return title && title->Enabled() && !Shown(title).empty();
}

bool Contains(const std::vector<TMenuItem*>& items, const TMenuItem* item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// The item `step` places after `from` in `items`, wrapping; the first (or the last, for
// a negative step) when `from` is not among them.
TMenuItem* Step(const std::vector<TMenuItem*>& items, const TMenuItem* from, int step) {
  if (items.empty()) return nullptr;
  const int n = static_cast<int>(items.size());
  const auto it = std::find(items.begin(), items.end(), from);
  if (it == items.end()) return step > 0 ? items.front() : items.back();
  // Adding n before the last remainder keeps the index from going negative. With three items, a
  // step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2, the last item.
  return items[((it - items.begin()) + step % n + n) % n];
}

bool NoModifiers(TShiftState shift) {
  return !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
}
}  // namespace

// The bar keeps a reference, so the menu must outlive it. The measuring canvas gets the font used
// for painting, so measured widths fit the drawn text.
TMenuBar::TMenuBar(TMainMenu& menu) : menu_(menu) {
  font_.SetName("MS Sans Serif");
  font_.SetHeight(-11);
  font_.SetColor(clMenuText);
  measure_.Font()->Assign(font_);
}

int TMenuBar::Height() const {
  return kMenuBarHeight;
}

// --- Layout --------------------------------------------------------------------------

TTopWindow* TMenuBar::Window() const {
  return menu_.Form() ? menu_.Form()->Window() : nullptr;
}

TRect TMenuBar::BarRect() const {
  return {0, 0, menu_.Form() ? menu_.Form()->ClientWidth() : 0, Height()};
}

int TMenuBar::TextWidth(const TMenuItem& item) const {
  TRect r;
  // With tfCalcRect the call draws nothing and only sizes r to the text.
  measure_.DrawText(item.Caption(), r, tfCalcRect | tfSingleLine);
  return r.Width();
}

// The layout is computed afresh on each call, so painting and hit testing agree and nothing goes
// stale when items change. A caption 30 wide takes 30 + 2 * 6 = 42, and the next title starts at
// 42.
std::vector<TMenuBar::TPlaced> TMenuBar::Titles() const {
  std::vector<TPlaced> titles;
  int x = 0;
  for (TMenuItem* item : Shown(menu_.Items())) {
    const int w = TextWidth(*item) + 2 * kTitlePadding;
    titles.push_back({item, {x, 0, x + w, Height()}});
    x += w;
  }
  return titles;
}

TRect TMenuBar::RectOf(const std::vector<TPlaced>& placed, const TMenuItem* item) {
  for (const TPlaced& p : placed)
    if (p.Item == item) return p.Rect;
  return {};
}

TMenuItem* TMenuBar::ItemAt(const std::vector<TPlaced>& placed, TPoint p) {
  for (const TPlaced& item : placed)
    if (item.Rect.Contains(p)) return item.Item;
  return nullptr;
}

TRect TMenuBar::TitleRect(const TMenuItem* title) const {
  return RectOf(Titles(), title);
}

TMenuItem* TMenuBar::TitleAt(TPoint p) const {
  return ItemAt(Titles(), p);
}

// Under its title, moved left where it would leave the window.
TRect TMenuBar::DropRect(const TMenuItem* title) const {
  const std::vector<TMenuItem*> items = Shown(title);
  int textWidth = 0;
  for (const TMenuItem* item : items) textWidth = std::max(textWidth, TextWidth(*item));
  // With a widest caption of 60 and four rows, the box is 6 + 18 + 60 + 18 = 102 wide and 6 + 4 *
  // 18 = 78 high. In a bar 300 wide, a title at 250 has its box moved left to 198; a box wider
  // than the bar starts at 0.
  const int w = 2 * kDropFrame + kRowTextLeft + textWidth + kRowTextRight;
  const int h = 2 * kDropFrame + static_cast<int>(items.size()) * kRowHeight;
  const int left = std::max(0, std::min(TitleRect(title).Left, BarRect().Right - w));
  return Bounds(left, Height(), w, h);
}

// Empty unless a menu is really down. Rows and the mouse code rely on this, so a closed menu has
// no rows and contains no point.
TRect TMenuBar::OverlayRect() const {
  return open_ && CanDrop(selected_) ? DropRect(selected_) : TRect{};
}

std::vector<TMenuBar::TPlaced> TMenuBar::Rows() const {
  std::vector<TPlaced> rows;
  const TRect drop = OverlayRect();
  if (drop.IsEmpty()) return rows;
  int y = drop.Top + kDropFrame;
  for (TMenuItem* item : Shown(selected_)) {
    // Rows lie inside the frame: in a box whose top is at 20, the first row starts at 23 and the
    // second at 41.
    rows.push_back({item, {drop.Left + kDropFrame, y, drop.Right - kDropFrame, y + kRowHeight}});
    y += kRowHeight;
  }
  return rows;
}

TRect TMenuBar::ItemRect(const TMenuItem* item) const {
  return RectOf(Rows(), item);
}

// The enabled item of the open menu under the point.
TMenuItem* TMenuBar::RowAt(TPoint p) const {
  TMenuItem* item = ItemAt(Rows(), p);
  // A disabled row counts as no row, so the mouse can neither highlight nor run it.
  return item && item->Enabled() ? item : nullptr;
}

// --- Painting ------------------------------------------------------------------------

void TMenuBar::Paint(TCanvas& c, int width) {
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clMenu);
  c.FillRect({0, 0, width, Height()});
  c.Font()->Assign(font_);
  for (const TPlaced& t : Titles()) {
    const bool lit = t.Item == selected_;
    if (lit) {
      c.Brush()->SetColor(clHighlight);
      c.FillRect({t.Rect.Left, t.Rect.Top + 1, t.Rect.Right, t.Rect.Bottom - 1});
    }
    c.Font()->SetColor(!t.Item->Enabled() ? clGrayText : lit ? clHighlightText : clMenuText);
    // The clear brush keeps the text from painting over the highlight; it turns solid again below
    // for the next title's fill.
    c.Brush()->SetStyle(bsClear);
    TRect r = t.Rect;
    c.DrawText(t.Item->Caption(), r, tfCenter | tfVCenter | tfSingleLine);
    c.Brush()->SetStyle(bsSolid);
  }
}

void TMenuBar::PaintOverlay(TCanvas& c) {
  TRect r = OverlayRect();
  FrameRing(c, r, clBtnFace, clWindowFrame);
  FrameRing(c, r, clBtnHighlight, clBtnShadow);
  c.Brush()->SetColor(clMenu);
  c.FillRect(r);
  c.Font()->Assign(font_);
  for (const TPlaced& row : Rows()) {
    const bool lit = row.Item == highlighted_;
    if (lit) {
      c.Brush()->SetColor(clHighlight);
      c.FillRect(row.Rect);
    }
    c.Font()->SetColor(!row.Item->Enabled() ? clGrayText : lit ? clHighlightText : clMenuText);
    c.Brush()->SetStyle(bsClear);
    TRect text{row.Rect.Left + kRowTextLeft, row.Rect.Top, row.Rect.Right, row.Rect.Bottom};
    c.DrawText(row.Item->Caption(), text, tfVCenter | tfSingleLine);
    c.Brush()->SetStyle(bsSolid);
  }
}

// --- State ---------------------------------------------------------------------------

void TMenuBar::SetState(TMenuItem* selected, bool open, TMenuItem* highlighted) {
  // A menu cannot be open without a selected title.
  open = open && selected;
  const bool barChanged = selected != selected_;
  const bool dropChanged = barChanged || open != open_ || highlighted != highlighted_;
  // The old items are noted before the fields change and reported afterwards, so a reader that
  // asks for their states gets the new ones.
  TMenuItem* const old[] = {selected_, open_ ? selected_ : nullptr, highlighted_};
  selected_ = selected;
  open_ = open;
  highlighted_ = highlighted;
  // Readers hear of the titles and items that left or took the highlight or showed.
  for (TMenuItem* item : old)
    if (item) AccessibleChanged(*item, TAccessibleChange::States);
  for (TMenuItem* item : {selected_, highlighted_})
    if (item) AccessibleChanged(*item, TAccessibleChange::States);
  if (barChanged) Invalidate(BarRect());
  if (dropChanged) RedrawDrop();
}

// Once the state has changed, OverlayRect can no longer tell where the old box was. shownDrop_
// remembers it, so both the area left and the area taken are repainted.
void TMenuBar::RedrawDrop() {
  Invalidate(shownDrop_);
  shownDrop_ = OverlayRect();
  Invalidate(shownDrop_);
}

void TMenuBar::Invalidate(const TRect& r) const {
  if (TTopWindow* w = Window()) w->InvalidateWindowRect(r);
}

// The menu is gone from the screen before the command runs, which may take long or
// open a dialog.
void TMenuBar::CloseAndRun(TMenuItem* item) {
  Close();
  item->Click();
}

void TMenuBar::ToggleSelection() {
  if (selected_)
    Close();
  else
    SetState(Step(Shown(menu_.Items()), nullptr, 1), false, nullptr);
}

// The fields are set directly instead of through SetState, so no change is reported for an item
// that has left the menu. The selection is checked first: once it is null, Choosable returns
// nothing and the highlight is cleared too.
void TMenuBar::ItemsChanged() {
  if (selected_ && !Contains(Shown(menu_.Items()), selected_)) {
    selected_ = nullptr;
    open_ = false;
  }
  if (highlighted_ && !Contains(Choosable(selected_), highlighted_)) highlighted_ = nullptr;
  Invalidate(BarRect());
  RedrawDrop();
}

// Forgets all state without repainting or reporting anything.
void TMenuBar::Reset() {
  selected_ = nullptr;
  open_ = false;
  highlighted_ = nullptr;
  shownDrop_ = {};
  swallowing_ = false;
  altPending_ = false;
  takenKey_ = 0;
}

// --- Mouse ---------------------------------------------------------------------------

bool TMenuBar::MouseEvent(const THostEvent& e) {
  // A press while Alt is down means that releasing Alt no longer activates the bar.
  if (e.Type == THostEventType::MouseDown) altPending_ = false;
  if (open_) {
    TrackOpenMenu(e);
    return true;
  }
  // The press that closed the menu was taken, so everything up to the next release is taken as
  // well; otherwise a control below would see a release without its press.
  if (swallowing_) {
    if (e.Type == THostEventType::MouseUp) swallowing_ = false;
    return true;
  }
  if (e.Type != THostEventType::MouseDown) return false;
  const TTopWindow* w = Window();
  const TPoint p{e.X, e.Y};
  // While a control holds the mouse capture, a press belongs to it even over the bar.
  if (!BarRect().Contains(p) || (w && w->Capture())) {
    // A press elsewhere ends a selection made with the keyboard and goes on.
    if (selected_) Close();
    return false;
  }
  if (e.Button != mbLeft) return true;
  // A title without rows is opened too. It shows no box, but open_ sends the release to
  // TrackOpenMenu, which then runs the title's command.
  if (TMenuItem* title = TitleAt(p))
    SetState(title, true, nullptr);
  else
    Close();
  return true;
}

void TMenuBar::TrackOpenMenu(const THostEvent& e) {
  const TPoint p{e.X, e.Y};
  TMenuItem* title = TitleAt(p);
  const bool inDrop = OverlayRect().Contains(p);
  switch (e.Type) {
    case THostEventType::MouseMove:
      // With a menu open, moving onto another title switches to its menu. Over the box the
      // highlight follows the row, or clears over a disabled one; elsewhere it stays as it was.
      if (title && title != selected_)
        SetState(title, true, nullptr);
      else if (inDrop)
        SetState(selected_, true, RowAt(p));
      break;
    case THostEventType::MouseDown:
      if (title && title != selected_) {
        SetState(title, true, nullptr);
      } else if (inDrop) {
        SetState(selected_, true, RowAt(p));
      } else {
        // On the open title or outside: the menu closes and the press goes nowhere.
        Close();
        swallowing_ = true;
      }
      break;
    case THostEventType::MouseUp:
      // Only the left button's release chooses. The release that follows opening a title leaves
      // its menu down, so both click then click and press, drag, release work.
      if (e.Button != mbLeft) break;
      if (inDrop) {
        if (TMenuItem* item = RowAt(p)) CloseAndRun(item);
      } else if (title && title == selected_ && !CanDrop(title) && title->Enabled()) {
        CloseAndRun(title);
      }
      break;
    default:
      break;
  }
}

// --- Keyboard ------------------------------------------------------------------------

bool TMenuBar::KeyDown(uint16_t key, TShiftState shift) {
  takenKey_ = 0;
  if (key == vkMenu) {
    // Alt acts on its release, and only if nothing came between: Alt then F clears the flag at the
    // F, so letting go of Alt does not activate the bar.
    altPending_ = true;
    return selected_ != nullptr;
  }
  altPending_ = false;
  if (key == vkF10 && NoModifiers(shift))
    ToggleSelection();
  else if (selected_)
    Navigate(key);
  else
    return false;
  // KeyUp takes the release of this key as well, even if the key has closed the bar by then, as
  // Escape and Enter can.
  takenKey_ = key;
  return true;
}

bool TMenuBar::KeyUp(uint16_t key, TShiftState) {
  if (key == vkMenu && altPending_) {
    altPending_ = false;
    ToggleSelection();
    return true;
  }
  if (key == takenKey_) {
    takenKey_ = 0;
    return true;
  }
  return selected_ != nullptr;
}

// The items have no accelerator letters, so an active bar only keeps the character from
// the controls below.
bool TMenuBar::Char(char, TShiftState) {
  return selected_ != nullptr;
}

// Needs a selected title, which KeyDown makes sure of. Keys without a case do nothing here, yet
// KeyDown still keeps them from the controls.
void TMenuBar::Navigate(uint16_t key) {
  switch (key) {
    case vkEscape:
      if (open_)
        SetState(selected_, false, nullptr);
      else
        Close();
      break;
    case vkLeft:
    case vkRight: {
      // Disabled titles are visited too. If a menu was open the next one opens with its first
      // enabled row lit; one that cannot drop shows no box.
      TMenuItem* next = Step(Shown(menu_.Items()), selected_, key == vkRight ? 1 : -1);
      SetState(next, open_, open_ ? Step(Choosable(next), nullptr, 1) : nullptr);
      break;
    }
    case vkUp:
    case vkDown:
      // Opening from a closed menu starts from null, so Down lights the first enabled row and Up
      // the last.
      if (CanDrop(selected_))
        SetState(
            selected_, true,
            Step(Choosable(selected_), open_ ? highlighted_ : nullptr, key == vkDown ? 1 : -1));
      break;
    case vkReturn:
      // Enter runs the lit row, else drops a closed menu, else runs an enabled title that has no
      // rows. With a menu open and nothing lit it does nothing.
      if (open_ && highlighted_)
        CloseAndRun(highlighted_);
      else if (CanDrop(selected_) && !open_)
        SetState(selected_, true, Step(Choosable(selected_), nullptr, 1));
      else if (!CanDrop(selected_) && selected_->Enabled())
        CloseAndRun(selected_);
      break;
    default:
      break;
  }
}
