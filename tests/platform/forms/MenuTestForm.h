// A main form with the program's menu, read from a layout description, whose commands
// log their names; a panel to click and a focused control that logs the keys it gets.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/CustomControl.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "platform/forms/MenuBar.h"
#include "platform/forms/Menus.h"
#include "tests/harness/Harness.h"

// Logs key presses, releases and the dialog characters offered to it.
class TKeyProbe : public TCustomControl {
 public:
  TKeyProbe(TComponent* owner, std::vector<std::string>& log);
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  bool CMDialogChar(char key) override;

 private:
  std::vector<std::string>& log_;
};

class TMenuTestForm : public TForm {
 public:
  explicit TMenuTestForm(TComponent* owner);

  std::vector<std::string> Ran;   // the commands run, in order
  std::vector<std::string> Keys;  // what the probe got
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem *File1 = nullptr, *Close1 = nullptr;
  TMenuItem *Help1 = nullptr, *message1 = nullptr, *Help2 = nullptr, *about1 = nullptr;
  TPanel* Panel1 = nullptr;
  TKeyProbe* Probe = nullptr;

 private:
  void Close1Click(TObject*) { Ran.push_back("Close1Click"); }
  void message1Click(TObject*) { Ran.push_back("message1Click"); }
  void Help2Click(TObject*) { Ran.push_back("Help2Click"); }
  void about1Click(TObject*) { Ran.push_back("about1Click"); }
  void Panel1Click(TObject*) { Ran.push_back("Panel1Click"); }
};

class MenuTest : public PlatformTest {
 protected:
  void SetUp() override;

  TMenuBar& Bar() const { return static_cast<TMenuBar&>(*form->MainMenu1->Bar()); }
  TRect BarRect() const { return {0, 0, form->ClientWidth(), kMenuBarHeight}; }
  // Mouse input and read-back at points of the window (the bar's top-left is (0, 0)).
  void ClickAt(TPoint p) { ui->Click(ui->FromWindow(p)); }
  TColor PixelAt(TPoint p) const;
  const std::vector<TRect>& LastPresented();

  TMenuTestForm* form = nullptr;
  std::unique_ptr<TUi> ui;
};

inline TPoint Centre(const TRect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
