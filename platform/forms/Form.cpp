/*
 * Implements a form as a control whose host window exists only while the form is visible. Show,
 * Hide, Close and ShowModal change the visibility, and CMVisibleChanged answers by creating or
 * destroying window_. The client size is the stored size; SetClientSize derives the outer bounds
 * from it and resizes the window, and changes of border, menu or bounds all pass through there.
 * ShowModal runs a nested message loop that ends when modalResult_ is set, by Close or by a
 * button, or when the application terminates.
 */
#include "platform/forms/Form.h"

#include <algorithm>

#include "platform/classes/Exceptions.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/host/Host.h"
#include "platform/layout/LayoutReader.h"
#include "platform/resources/Resources.h"
#include "platform/windows/PublishedProperties.h"

const TClassInfo& TForm::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TForm> b("TForm", &TWinControl::StaticClass());
    // A form's size is stored as its client size; the outer size follows from it.
    b.Integer("Width", &TForm::Width, &TForm::SetWidth)
        .StoredWhen([](const TForm&) { return false; })
        .Integer("Height", &TForm::Height, &TForm::SetHeight)
        .StoredWhen([](const TForm&) { return false; })
        .Set("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons,
             {"biSystemMenu", "biMinimize", "biMaximize"}, biSystemMenu | biMinimize | biMaximize)
        .Enum("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle,
              {"bsNone", "bsSingle", "bsSizeable", "bsDialog"},
              std::optional<TFormBorderStyle>(bsSizeable));
    PublishCaption(b);
    b.Integer("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
        .Integer("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth);
    PublishColor(b, clBtnFace);
    b.Boolean("Ctl3D", &TForm::Ctl3D, &TForm::SetCtl3D, true);
    b.Object("Font", &TForm::Font)
        .Reference<TMainMenu>("Menu", &TForm::Menu, &TForm::SetMenu)
        .Boolean("Visible", &TForm::Visible, &TForm::SetVisible, false)
        .Event("OnClick", &TForm::OnClick)
        .Event("OnClose", &TForm::OnClose)
        .Event("OnCreate", &TForm::OnCreate)
        .Event("OnDblClick", &TForm::OnDblClick)
        .Event("OnKeyDown", &TForm::OnKeyDown)
        .Event("OnKeyPress", &TForm::OnKeyPress)
        .Event("OnKeyUp", &TForm::OnKeyUp);
    PublishMouseEvents(b);
    b.Event("OnPaint", &TForm::OnPaint).Event("OnShow", &TForm::OnShow);
    b.AccessibleRole(TAccessibleRole::Frame)
        .AccessibleStates([](const TForm& f) -> TAccessibleStates {
          TAccessibleStates states = 0;
          if (f.Window() && TTopWindow::Active() == f.Window()) states |= asActive;
          if (f.IsModal()) states |= asModal;
          return states;
        })
        .AccessibleScreenRect([](const TForm& f) {
          if (!f.Window()) return TRect{};
          const TPoint o = f.Window()->ScreenOrigin();
          // The rectangle takes in the menu bar and the client area, but not the caption and frame
          // around them.
          return Bounds(o.X, o.Y, f.ClientWidth(), f.Window()->ClientTop() + f.ClientHeight());
        })
        .AccessibleParent([](const TForm&) { return nullptr; })
        // The menu bar first, above the client area, then the controls.
        .AccessibleChildren([](const TForm& f) {
          std::vector<TObject*> children;
          if (f.Menu()) children.push_back(f.Menu());
          for (int i = 0; i < f.ControlCount(); i++) children.push_back(f.Control(i));
          return children;
        });
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kFormClass(&TForm::StaticClass);

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  CreateCanvas();
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption |
                  csDoubleClicks);
  // The hidden state and the colour set here match the defaults published in StaticClass; change
  // them together.
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentFont(false);
  SetParentCtl3D(false);
  SetClientSize(320, 240);
  SetWindowRoot(this);
}

TForm::~TForm() {
  // The order matters. The mark tells an owned menu's destructor not to resize the form, and the
  // components go while window_ still exists, so that such a menu can take its bar off the window.
  // The window follows, and the window root is cleared last.
  MarkDestroying();
  if (Application) Application->EndModal(this);
  DestroyComponents();
  window_.reset();
  SetWindowRoot(nullptr);
}

void TForm::ReadLayoutResource(const std::string& name) {
  const auto data = FindResource(name, kLayoutResource);
  // A missing resource raises before anything on the form has changed.
  if (!data) throw EResNotFound("layout description " + name + " not found");
  ReadLayout(*this, std::string_view(reinterpret_cast<const char*>(data->data()), data->size()),
             name);
}

int TForm::NonClientWidth() const {
  return borderStyle_ == bsNone ? 0 : 2 * kFrameWidth;
}

int TForm::NonClientHeight() const {
  const int frame = borderStyle_ == bsNone ? 0 : kCaptionHeight + 2 * kFrameWidth;
  // The menu bar counts even on a form without a border, where it is the whole of the difference.
  return frame + (menu_ ? kMenuBarHeight : 0);
}

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = std::max(width, 0);
  clientHeight_ = std::max(height, 0);
  // The base class is called by name because TForm::SetBounds calls this method and would recurse
  // without end. The host window's height includes the menu bar, hence ClientTop() below.
  TWinControl::SetBounds(Left(), Top(), clientWidth_ + NonClientWidth(),
                         clientHeight_ + NonClientHeight());
  if (window_) window_->Resize(clientWidth_, window_->ClientTop() + clientHeight_);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  SetClientSize(width - NonClientWidth(), height - NonClientHeight());
  // The position is set with the size that resulted, not the one asked for. If NonClientWidth() is
  // 8, a width of 5 gives a client width of max(-3, 0) = 0 and an outer width of 8.
  TWinControl::SetBounds(left, top, Width(), Height());
}

void TForm::SetBorderStyle(TFormBorderStyle v) {
  borderStyle_ = v;
  // Setting the same client size again recomputes the outer size for the new border, so the
  // controls keep their room.
  SetClientSize(clientWidth_, clientHeight_);
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  if (menu_) menu_->SetForm(nullptr);
  menu_ = menu;
  if (menu_) menu_->SetForm(this);
  MenuChanged();
}

void TForm::MenuChanged() {
  // The bar is handed over before the resize, because SetClientSize asks the window for
  // ClientTop().
  if (window_) window_->SetNonClient(menu_ ? menu_->Bar() : nullptr);
  SetClientSize(clientWidth_, clientHeight_);
}

TPoint TForm::ClientOrigin() const {
  if (window_) {
    const TPoint p = window_->ScreenOrigin();
    return {p.X, p.Y + window_->ClientTop()};
  }
  // Without a window the origin is worked out from the nominal frame. NonClientHeight() counts the
  // frame at top and bottom, so one kFrameWidth is taken off to leave the caption, the top frame
  // and the menu bar.
  return {Left() + (borderStyle_ == bsNone ? 0 : kFrameWidth),
          Top() + NonClientHeight() - (borderStyle_ == bsNone ? 0 : kFrameWidth)};
}

TWinControl* TForm::ActiveControl() const {
  return window_ ? window_->Focused() : pendingActive_;
}

void TForm::SetActiveControl(TWinControl* control) {
  // Until there is a window the choice waits in pendingActive_, which CreateWindow uses. A null
  // control on an open window leaves the focus where it is.
  if (window_ && control)
    control->SetFocus();
  else
    pendingActive_ = control;
}

void TForm::Show() {
  SetVisible(true);
  // CMVisibleChanged has normally made the window by now, but an OnShow handler that hides the
  // form again leaves none.
  if (!window_) return;
  window_->InvalidateAll();
  window_->Activate();
}

void TForm::CMVisibleChanged() {
  // Hiding destroys the window rather than keeping it, so the next showing builds a new one and
  // runs OnShow again.
  if (Visible() && !window_)
    CreateWindow();
  else if (!Visible())
    window_.reset();
}

void TForm::CreateWindow() {
  // A small or dense screen may not reach where the window was placed: it moves in until
  // it lies on the work area, its top-left corner kept on it when it is larger still.
  const TRect area = Host().WorkArea();
  // On a work area from 0 to 800, a form 300 wide at 700 moves to min(700, 500) = 500; one 1000
  // wide gets max(0, -200) = 0.
  const int left = std::max(area.Left, std::min(Left(), area.Right - Width()));
  const int top = std::max(area.Top, std::min(Top(), area.Bottom - Height()));
  if (left != Left() || top != Top()) SetBounds(left, top, Width(), Height());
  THostWindowParams params;
  params.Title = Caption();
  params.Left = Left();
  params.Top = Top();
  // The host is given the client area plus the menu bar, without the nominal caption and frame
  // that Width() and Height() include.
  params.Width = clientWidth_;
  params.Height = clientHeight_ + (menu_ ? kMenuBarHeight : 0);
  params.Frame = FrameFlags();
  if (Application) {
    params.Icons = &Application->Icons();
    // A modal form is owned by the main form's window when there is one. ShowModal therefore sets
    // modal_ before it calls Show.
    if (modal_ && Application->MainForm() && Application->MainForm() != this &&
        Application->MainForm()->Window())
      params.Owner = Application->MainForm()->Window()->HostWindow();
  }
  window_ = std::make_unique<TTopWindow>(*this, params);
  if (menu_) window_->SetNonClient(menu_->Bar());
  // The focus goes to the control chosen before the window existed, else to the first
  // tab stop.
  if (pendingActive_ && pendingActive_->CanFocus())
    window_->SetFocusedControl(pendingActive_);
  else
    window_->SelectNext(true);
  // The choice serves one showing; a later one starts at the first tab stop unless a control is
  // chosen again.
  pendingActive_ = nullptr;
  // OnShow comes last, with window and focus in place, and nothing after it uses window_, which
  // the handler may have destroyed by hiding the form.
  if (OnShow) OnShow(this);
}

// A single frame can still be maximized; only a sizeable one follows a drag of its edge.
uint8_t TForm::FrameFlags() const {
  // These two styles ignore the border icons. A bsSingle form with all its icons gets hfMinimize
  // and hfMaximize but not hfResizable.
  if (borderStyle_ == bsNone || borderStyle_ == bsDialog) return 0;
  uint8_t flags = borderStyle_ == bsSizeable ? hfResizable : 0;
  if (borderIcons_ & biMinimize) flags |= hfMinimize;
  if (borderIcons_ & biMaximize) flags |= hfMaximize;
  return flags;
}

void TForm::Close() {
  TCloseAction action = caHide;
  // The handler can change the action, and caNone keeps the form open.
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (modal_) {
    // A modal form is not hidden here: a result ends the loop in ShowModal, which does the hiding.
    // A result that is already set is kept.
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return;
  }
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    Hide();
    return;
  }
  Hide();
  // Destruction is put off because Close may have been called from a handler of this form or of
  // one of its controls.
  if (action == caFree && Application) Application->ReleaseForm(this);
}

int TForm::ShowModal() {
  // The owner window is chosen when the window is created, so a form that is already showing
  // cannot become modal. Application must exist from here on.
  if (Visible()) throw EInvalidOperation("cannot make a visible window modal");
  modal_ = true;
  modalResult_ = mrNone;
  Application->BeginModal(this);
  // Both the normal end and an exception pass through this, so the form does not stay on the modal
  // stack after ShowModal has left.
  auto finish = [this] {
    Hide();
    Application->EndModal(this);
    modal_ = false;
  };
  try {
    Show();
    while (modalResult_ == mrNone && !Application->Terminated()) Application->HandleMessage();
  } catch (...) {
    finish();
    throw;
  }
  finish();
  // Ending without a result means that the application terminated, which counts as a cancel.
  return modalResult_ == mrNone ? mrCancel : modalResult_;
}

void TForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TForm::CMTextChanged() {
  // Without a window there is nothing to update, as CreateWindow reads the caption itself.
  if (window_) Host().SetWindowTitle(window_->HostWindow(), Caption());
}

void TForm::CMFontChanged() {
  Invalidate();
}

void TForm::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
  TWinControl::GetChildren(children, root);
  // The extra components are reported when the form itself is the root. Controls and menu items
  // are skipped because they are reported by the parents they lie in.
  if (root != this) return;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (!c->InheritsFrom(TControl::StaticClass()) && !c->InheritsFrom(TMenuItem::StaticClass()))
      children.push_back(c);
  }
}

TForm* ParentForm(const TControl& control) {
  // The search starts at the parent, so a form passed in does not find itself, and the nearest
  // enclosing form wins.
  for (TWinControl* c = control.Parent(); c; c = c->Parent())
    if (auto* form = dynamic_cast<TForm*>(c)) return form;
  return nullptr;
}

void TForm::Loaded() {
  TWinControl::Loaded();
  // Realigning waits until the base class has finished its own part of loading.
  Realign();
}
