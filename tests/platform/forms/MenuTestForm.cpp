/*
 * Builds the form that the menu tests share and gives them a way to drive and read it. The form's
 * constructor registers its handlers by name, reads the layout that refers to them, and then looks
 * the built components up by name, in that order. Commands and keys end in two separate string
 * logs, which the tests compare. The fixture creates the form first and then the driver that works
 * on it.
 */
#include "tests/platform/forms/MenuTestForm.h"

#include "platform/layout/LayoutReader.h"

namespace {
// The tests rely on these names, captions, sizes and the order of the items. Menu refers to
// MainMenu1 before it is described, so that reference can be settled only once the menu has been
// read.
constexpr const char* kLayout = R"(
MenuForm: TForm {
  ClientWidth: 300
  ClientHeight: 200
  Color: clWindow
  Menu: MainMenu1
  MainMenu1: TMainMenu {
    File1: TMenuItem {
      Caption: "File"
      Close1: TMenuItem {
        Caption: "Close"
        OnClick: Close1Click
      }
    }
    Help1: TMenuItem {
      Caption: "Help"
      message1: TMenuItem {
        Caption: "message"
        OnClick: message1Click
      }
      Help2: TMenuItem {
        Caption: "Help"
        OnClick: Help2Click
      }
      about1: TMenuItem {
        Caption: "about"
        OnClick: about1Click
      }
    }
  }
  Panel1: TPanel {
    Left: 150
    Top: 100
    Width: 100
    Height: 60
    OnClick: Panel1Click
  }
}
)";

// Gives null both for an unknown name and for a component of another type.
template <class T>
T* Find(const TComponent& owner, const char* name) {
  return dynamic_cast<T*>(owner.FindComponent(name));
}
}  // namespace

// The log is kept by reference, so it must outlive the probe. The tab stop lets the probe take the
// focus.
TKeyProbe::TKeyProbe(TComponent* owner, std::vector<std::string>& log)
    : TCustomControl(owner), log_(log) {
  SetTabStop(true);
}

void TKeyProbe::KeyDown(uint16_t& key, TShiftState) {
  log_.push_back("down " + std::to_string(key));
}

void TKeyProbe::KeyUp(uint16_t& key, TShiftState) {
  log_.push_back("up " + std::to_string(key));
}

bool TKeyProbe::CMDialogChar(char key) {
  log_.push_back(std::string("dialog ") + key);
  return true;
}

TMenuTestForm::TMenuTestForm(TComponent* owner) : TForm(owner) {
  // The names must be registered before ReadLayout, which looks them up for each OnClick.
  Methods()
      .Add("Close1Click", this, &TMenuTestForm::Close1Click)
      .Add("message1Click", this, &TMenuTestForm::message1Click)
      .Add("Help2Click", this, &TMenuTestForm::Help2Click)
      .Add("about1Click", this, &TMenuTestForm::about1Click)
      .Add("Panel1Click", this, &TMenuTestForm::Panel1Click);
  ReadLayout(*this, kLayout, "menu test form");
  MainMenu1 = Find<TMainMenu>(*this, "MainMenu1");
  File1 = Find<TMenuItem>(*this, "File1");
  Close1 = Find<TMenuItem>(*this, "Close1");
  Help1 = Find<TMenuItem>(*this, "Help1");
  message1 = Find<TMenuItem>(*this, "message1");
  Help2 = Find<TMenuItem>(*this, "Help2");
  about1 = Find<TMenuItem>(*this, "about1");
  Panel1 = Find<TPanel>(*this, "Panel1");
  Probe = new TKeyProbe(this, Keys);
  Probe->SetParent(this);
  // The probe ends at x = 50, well clear of Panel1, which starts at 150, so clicks on the panel
  // never land on it.
  Probe->SetBounds(10, 150, 40, 20);
}

void MenuTest::SetUp() {
  // The base class comes first, as the lines below use Application and the host.
  PlatformTest::SetUp();
  Application->CreateForm(form);
  ui = std::make_unique<TUi>(host(), *form);
}

// Takes window coordinates, in which the bar is at the top, and turns them into those the driver
// reads.
TColor MenuTest::PixelAt(TPoint p) const {
  const TPoint q = ui->FromWindow(p);
  return ui->Pixel(q.X, q.Y);
}

// Refers to the host's own list and not to a copy, so read it before the next repaint.
const std::vector<TRect>& MenuTest::LastPresented() {
  return host().Find(form->Window()->HostWindow())->LastPresented;
}
