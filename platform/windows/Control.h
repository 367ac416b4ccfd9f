// TControl: anything that occupies a rectangle of its parent and takes mouse input.
// Graphic controls draw on their parent's surface; windowed controls (TWinControl) are
// nodes of the window tree. Notifications are virtual functions that subclasses
// override, calling the base first to let it act.
#pragma once

#include <memory>
#include <string>

#include "platform/classes/Accessible.h"
#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/Types.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"

class TWinControl;
class TWindowRoot;
class TTopWindow;

// Control style flags.
enum TControlStyleFlag : uint16_t {
  csAcceptsControls = 1 << 0,
  csCaptureMouse = 1 << 1,  // hold the mouse capture from a left press to its release
  csClickEvents = 1 << 2,   // a left press and release inside call Click
  csSetCaption = 1 << 3,    // the caption follows the name while they are equal
  csOpaque = 1 << 4,        // paints every pixel itself; no erase before Paint
  csDoubleClicks = 1 << 5,  // a second quick press is a double click
};
using TControlStyle = uint16_t;

class TControl : public TComponent {
  TM_CLASS_INFO
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // --- Place in the tree -------------------------------------------------------------
  TWinControl* Parent() const { return parent_; }
  // Detaches from the old parent, then attaches as the new parent's last child (on top).
  virtual void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;
  bool IsWindowed() const { return windowed_; }
  // The root of the tree that the control lies in, when that root can have a window of
  // its own (a form); null otherwise.
  TWindowRoot* WindowRoot() const;
  // The window that shows this control, or null while it is not on one.
  TTopWindow* TopWindow() const;

  // --- Bounds ------------------------------------------------------------------------
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  virtual TRect ClientRect() const { return {0, 0, width_, height_}; }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  virtual void SetClientSize(int width, int height) { SetBounds(left_, top_, width, height); }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  // Points between this control's client coordinates and the screen's.
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  // Where this control's client (0, 0) lies in its top window's framebuffer.
  TPoint WindowOrigin() const;

  // --- State -------------------------------------------------------------------------
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to the window visible too.
  bool Showing() const;
  // Hidden by a covering sibling: windowed controls that lie above it (its later
  // siblings, or those of a parent) hide every pixel of it that its parents would show,
  // as the cover hides the main window's circle. What the user cannot see, the keyboard
  // cannot reach (CanFocus is false) and an accessibility client must neither reach nor
  // change; once uncovered, even in part, it is as any other control. False for a
  // control that shows nothing at all (not Showing, or clipped away by its parents).
  bool IsCovered() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  TControlStyle ControlStyle() const { return style_; }
  void SetControlStyle(TControlStyle s) { style_ = s; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  // What a screen reader calls the control when its caption does not say it (a key
  // disc's "G major"); empty to use the caption.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& name);
  // What a screen reader says of the control beyond its name (a chosen key's signature
  // and scales, in words); empty to use the hint.
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  void SetAccessibleDescription(const std::string& description);
  void SetName(const std::string& name) override;

  TColor Color() const { return color_; }
  void SetColor(TColor c);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TFont* Font() const { return font_.get(); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v);
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool v);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode m) { dragMode_ = m; }
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor c) { dragCursor_ = c; }
  // Pop-up menus are not part of this platform; the property exists and stays empty.
  TComponent* PopupMenu() const { return nullptr; }
  void SetPopupMenu(TComponent*) {}

  // --- Painting ----------------------------------------------------------------------
  // Marks the control's visible area for repainting when the program is next idle.
  virtual void Invalidate();
  // Carries out the pending repaint of the control's window at once.
  void Update();
  // The canvas, valid while the control paints; null for controls that do not paint.
  TCanvas* Canvas() const { return canvas_.get(); }
  // Draws the control into its canvas, already bound and clipped for it.
  virtual void Paint() {}

  // --- Input -------------------------------------------------------------------------
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // Mouse messages as the window manager delivers them, in client coordinates. They
  // carry out the control style (capture, click events) and call the virtuals above.
  void WMMouseDown(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick);
  void WMMouseMove(TShiftState shift, int x, int y);
  void WMMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // The wheel turned over the control by `notches` (away from the user positive); true
  // when it took them, else they go on to its parent.
  virtual bool DoMouseWheel(TShiftState, int) { return false; }

  // --- Notifications -----------------------------------------------------------------
  virtual void CMEnabledChanged();
  // An accelerator offered to the control; true when it claimed it.
  virtual bool CMDialogChar(char key);
  virtual void CMFontChanged();
  virtual void CMTextChanged();
  virtual void CMSysColorChange();
  virtual void CMCtl3DChanged();
  virtual void CMColorChanged();
  virtual void CMVisibleChanged();
  // The parent's colour, font, 3-D look or hint flag changed: take it when following it.
  virtual void ParentPropertiesChanged();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;

 protected:
  // Paint-capable subclasses create their canvas in their constructor.
  void CreateCanvas() { canvas_ = std::make_unique<TCanvas>(); }
  // Areas that must be repainted when the size changes while the position stays: the
  // whole control by default. Panels without a caption need only their frame bands.
  virtual int ResizeRepaintBand() const { return -1; }
  // Invalidates a rectangle of this control's client area.
  void InvalidateRect(const TRect& r);
  // The rectangle of the parent's client area that the control covers, or shows, where
  // the parent can show it (clipped to the parent's client area).
  void InvalidateParentArea(const TRect& boundsInParent);
  virtual void BoundsChanged(const TRect& oldBounds);
  // A windowed control passes a change of colour, font, 3-D look or hint flag on to its
  // children.
  virtual void NotifyChildren() {}
  // The control's area in window coordinates, clipped to every parent's client area.
  TRect VisibleWindowRect() const;

 private:
  friend class TWinControl;
  friend class TWindowPainter;
  friend class TMouseRouter;
  friend class TKeyboardFocus;
  void FontChanged();

  TWinControl* parent_ = nullptr;
  // Set by TWinControl's constructor; a field rather than a virtual answer, so that it
  // still holds while the control is taken apart and leaves its parent.
  bool windowed_ = false;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  TControlStyle style_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  std::string caption_;
  std::string accessibleName_;
  std::string accessibleDescription_;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  TCursor cursor_ = crDefault;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  std::string hint_;
  int helpContext_ = 0;
  TDragMode dragMode_ = dmManual;
  TCursor dragCursor_ = crDrag;
  std::unique_ptr<TCanvas> canvas_;
  bool clicked_ = false;  // a left press arrived with click events on
  bool takingParentFont_ = false;
};

// Whether `c` is `ancestor` or lies inside it.
bool IsWithin(const TControl* c, const TControl* ancestor);
