// TForm: a top-level window with a caption, a border, a menu bar and a client area that
// holds the controls. Its Width and Height are the outer size: the client area plus the
// menu bar plus the platform's nominal caption and frame. Subclasses made from a layout
// description register their handlers in Methods() so the description can bind them.
#pragma once

#include <memory>
#include <string>

#include "platform/classes/MethodTable.h"
#include "platform/controls/ModalResult.h"
#include "platform/windows/TopWindow.h"
#include "platform/windows/WinControl.h"
#include "platform/windows/WindowRoot.h"

class TMainMenu;

enum TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIconFlag : uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = uint8_t;

class TForm : public TWinControl, public TWindowRoot, public TModalResultTaker {
  TM_CLASS_INFO
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Reads the named layout resource into this form: its properties and its controls.
  void ReadLayoutResource(const std::string& name);

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle v);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons v) { borderIcons_ = v; }

  TRect ClientRect() const override { return {0, 0, clientWidth_, clientHeight_}; }
  void SetClientSize(int width, int height) override;
  void SetClientWidth(int w) { SetClientSize(w, clientHeight_); }
  void SetClientHeight(int h) { SetClientSize(clientWidth_, h); }
  void SetBounds(int left, int top, int width, int height) override;
  // The outer size less the client size.
  int NonClientWidth() const;
  int NonClientHeight() const;

  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);

  // Makes the window appear (creating its host window the first time).
  void Show();
  // Asks the form to close: runs OnClose with the close action; caHide hides it, caFree
  // destroys it later, and closing the main form ends the program.
  void Close();
  // Shows the form and runs a message loop until a modal result is set, and returns it;
  // other windows take no input meanwhile.
  int ShowModal();
  void SetModalResult(int r) override { modalResult_ = r; }
  bool IsModal() const { return modal_; }

  TTopWindow* Window() const override { return window_.get(); }
  TPoint ClientOrigin() const override;
  void FocusWhenShown(TWinControl* control) override { pendingActive_ = control; }
  std::any FindMethod(std::string_view name) const override { return methods_.Find(name); }
  void Paint() override;
  bool CanFocus() const override { return Visible(); }
  bool WantsCharacters() const override { return false; }
  void CMTextChanged() override;
  void CMFontChanged() override;
  void Loaded() override;
  // Its controls, then the components it owns that lie outside the control tree (menus).
  void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;

  TCloseEvent OnClose;
  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnPaint;

 protected:
  TMethodTable& Methods() { return methods_; }
  void CMVisibleChanged() override;

 private:
  friend class TMainMenu;
  void CreateWindow();
  void MenuChanged();
  // What the desktop offers on the frame: THostFrameFlag bits.
  uint8_t FrameFlags() const;

  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  TMainMenu* menu_ = nullptr;
  std::unique_ptr<TTopWindow> window_;
  int modalResult_ = mrNone;
  bool modal_ = false;
  TWinControl* pendingActive_ = nullptr;
  TMethodTable methods_;
};

// The form that the control lies on, or null.
TForm* ParentForm(const TControl& control);
