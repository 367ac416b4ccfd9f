// TWinControl: a control with a window of its own: it holds children, can take the
// keyboard focus and takes part in the tab order. Later children lie above earlier ones.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/classes/KeyCodes.h"
#include "platform/windows/Control.h"
#include "platform/windows/FocusGroup.h"

class TWinControl : public TControl {
  TM_CLASS_INFO
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // Children: graphic controls (drawn on this control's surface, in creation order) and
  // windowed controls (in z-order, the last on top).
  const std::vector<TControl*>& Controls() const { return controls_; }
  const std::vector<TWinControl*>& WinControls() const { return winControls_; }
  int ControlCount() const { return static_cast<int>(allControls_.size()); }
  TControl* Control(int index) const { return allControls_.at(index); }
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);

  // Lays aligned children out in the client rectangle less the frame (AdjustClientRect).
  void Realign();
  virtual TRect AdjustClientRect() const { return ClientRect(); }

  // --- Focus -------------------------------------------------------------------------
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }
  // Whether Tab comes to it: a tab stop does, and so may a control that is none but
  // that the keyboard works in a way of its own (a slide panel's handle). A member of a
  // focus group is its group's business instead.
  virtual bool TabReaches() const { return TabStop(); }
  // Makes these children one stop for the keyboard, walked by the arrow keys in this
  // order (TFocusGroup); the control owns the group.
  TFocusGroup& AddFocusGroup(std::vector<TWinControl*> members);
  // Forgets a group that this control made, as when its members are made anew.
  void RemoveFocusGroup(const TFocusGroup& group);
  // The focus group that this control is a member of, or null.
  TFocusGroup* FocusGroup() const { return focusGroup_; }
  // Where the window draws the focus cue (a dotted frame) while the control has the
  // focus and the keyboard is in use, in client coordinates; empty for controls that
  // show their focus themselves or take none.
  virtual TRect FocusCueRect() const { return {}; }
  int TabOrder() const;
  void SetTabOrder(int order);
  // It has a window, it and every parent up to the window are visible and enabled, and
  // no sibling covers it (IsCovered).
  virtual bool CanFocus() const;
  // Its window holds the keyboard focus.
  bool Focused() const;
  virtual void SetFocus();
  // Whether typed characters go to KeyPress while it has the focus; when not, they are
  // offered to the window's controls as accelerators.
  virtual bool WantsCharacters() const { return false; }
  // The window's controls in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& list);
  // Tab within a control that has parts of its own to visit (the links of a page): moves
  // to its next (or previous) part and says true, or says false when none is left and
  // the focus moves on to the next control.
  virtual bool TabWithin(bool) { return false; }
  // Tab brought the focus to this control, going forward or back.
  virtual void TabEntered(bool) {}

  // --- Keyboard ----------------------------------------------------------------------
  // Raises OnKeyDown; then the arrow keys, Home and End, when the handler left them,
  // move the focus along the focus group that the control is a member of.
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyUp(uint16_t& key, TShiftState shift);
  virtual void KeyPress(char& key);

  // --- Notifications -----------------------------------------------------------------
  // Offers the accelerator to the children until one claims it.
  bool CMDialogChar(char key) override;
  void CMEnabledChanged() override;
  void CMSysColorChange() override;
  virtual void WMSetFocus();
  virtual void WMKillFocus();
  // Called when the control is about to lose the focus to another (OnExit) and after it
  // gained it (OnEnter).
  virtual void DoEnter();
  virtual void DoExit();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

 protected:
  void BoundsChanged(const TRect& oldBounds) override;
  void NotifyChildren() override;
  void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;
  // A control that stands at the top of a tree of its own and can have a window (a form)
  // makes itself the tree's root; it clears this before it is taken apart.
  void SetWindowRoot(TWindowRoot* root) { windowRoot_ = root; }

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> winControls_;
  std::vector<TControl*> allControls_;  // creation (attachment) order
  std::vector<TWinControl*> tabList_;   // windowed children in tab order
  std::vector<std::unique_ptr<TFocusGroup>> focusGroups_;
  TFocusGroup* focusGroup_ = nullptr;  // the group this control is a member of
  TWindowRoot* windowRoot_ = nullptr;
  bool tabStop_ = false;
  bool aligning_ = false;
};
