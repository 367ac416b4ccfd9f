// TMenuBar: draws a main menu's bar above a form's client area and its open drop-down
// over the client area, and works both as on the classic desktop:
//
// - mouse: a press on a title opens its menu; while a menu is open, moving onto another
//   title opens that one; a release on an item (or a click on it) closes the menu and
//   runs the item; a press anywhere else closes the menu and goes nowhere;
// - keyboard: F10, or Alt pressed and released alone, selects the first title; Left and
//   Right move along the bar, Down or Enter opens the selected title's menu, Up and Down
//   move in it, Enter runs the highlighted item, Escape backs out one step.
//
// A title without visible sub-items runs itself instead of opening a menu. Sub-items of
// a drop-down's items are not shown: a drop-down item always runs itself.
#pragma once

#include <vector>

#include "platform/graphics/Canvas.h"
#include "platform/windows/TopWindow.h"

class TMainMenu;
class TMenuItem;

class TMenuBar : public TNonClientArea {
 public:
  explicit TMenuBar(TMainMenu& menu);

  int Height() const override;
  void Paint(TCanvas& canvas, int width) override;
  TRect OverlayRect() const override;
  void PaintOverlay(TCanvas& canvas) override;
  bool MouseEvent(const THostEvent& event) override;
  bool KeyDown(uint16_t key, TShiftState shift) override;
  bool KeyUp(uint16_t key, TShiftState shift) override;
  bool Char(char key, TShiftState shift) override;

  // The highlighted title (null while the bar is idle), whether its menu is open, and
  // the highlighted item of that menu.
  TMenuItem* Selected() const { return selected_; }
  bool IsOpen() const { return open_; }
  TMenuItem* Highlighted() const { return highlighted_; }
  // Where a title lies on the bar, and where an item of the open menu lies, in window
  // coordinates; empty when it is not shown.
  TRect TitleRect(const TMenuItem* title) const;
  TRect ItemRect(const TMenuItem* item) const;

  // Closes the menu and runs the item, as a click on it does.
  void Run(TMenuItem* item) { CloseAndRun(item); }
  // Items were added, removed or changed: redraw, and forget a selection that vanished.
  void ItemsChanged();
  // The bar moves to another form: it starts idle.
  void Reset();

 private:
  struct TPlaced {
    TMenuItem* Item;
    TRect Rect;  // window coordinates
  };

  // --- Layout ------------------------------------------------------------------------
  TTopWindow* Window() const;
  TRect BarRect() const;
  int TextWidth(const TMenuItem& item) const;
  static TRect RectOf(const std::vector<TPlaced>& placed, const TMenuItem* item);
  static TMenuItem* ItemAt(const std::vector<TPlaced>& placed, TPoint p);
  std::vector<TPlaced> Titles() const;
  TMenuItem* TitleAt(TPoint p) const;
  TRect DropRect(const TMenuItem* title) const;
  std::vector<TPlaced> Rows() const;
  TMenuItem* RowAt(TPoint p) const;

  // --- State -------------------------------------------------------------------------
  void SetState(TMenuItem* selected, bool open, TMenuItem* highlighted);
  void RedrawDrop();
  void Invalidate(const TRect& r) const;
  void Close() { SetState(nullptr, false, nullptr); }
  void CloseAndRun(TMenuItem* item);
  void ToggleSelection();

  // --- Input -------------------------------------------------------------------------
  void TrackOpenMenu(const THostEvent& event);
  void Navigate(uint16_t key);

  TMainMenu& menu_;
  TFont font_;
  mutable TCanvas measure_;
  TMenuItem* selected_ = nullptr;
  bool open_ = false;
  TMenuItem* highlighted_ = nullptr;
  TRect shownDrop_;          // the drop-down as last drawn, to erase it when it changes
  bool swallowing_ = false;  // the press that closed the menu: its release goes nowhere
  bool altPending_ = false;  // Alt is down and no other key came since
  uint16_t takenKey_ = 0;    // the key whose press the bar took: its release is the bar's
};
