// Keyboard focus, the tab order and dialog characters.
#include <gtest/gtest.h>

#include "platform/controls/CustomControl.h"
#include "platform/controls/Panel.h"
#include "tests/harness/Harness.h"

namespace {

// A focusable control that logs its notifications and claims one accelerator.
class TProbe : public TCustomControl {
 public:
  // The log is kept by reference and shared by the probes, so entries stand in the order of the
  // calls, and it must outlive them. An accelerator of 0 claims no character.
  TProbe(TComponent* owner, std::vector<std::string>& log, char accelerator = 0)
      : TCustomControl(owner), log_(log), accelerator_(accelerator) {
    SetTabStop(true);
  }
  void WMSetFocus() override {
    TCustomControl::WMSetFocus();
    log_.push_back(Name() + " set focus");
  }
  void WMKillFocus() override {
    TCustomControl::WMKillFocus();
    log_.push_back(Name() + " kill focus");
  }
  void DoEnter() override { log_.push_back(Name() + " enter"); }
  void DoExit() override { log_.push_back(Name() + " exit"); }
  bool CMDialogChar(char key) override {
    log_.push_back(Name() + " offered " + std::string(1, key));
    // Only the typed key is lowered, so the accelerator must be given in lower case: 'M' becomes
    // 'm' and matches B's.
    return accelerator_ && std::tolower(key) == accelerator_;
  }
  void KeyPress(char& key) override { log_.push_back(Name() + " key " + std::string(1, key)); }

 private:
  std::vector<std::string>& log_;
  char accelerator_;
};

class KeyboardTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    form = new TForm(Application);
    form->SetClientSize(300, 100);
    a = Add("A", 'x');
    b = Add("B", 'm');
    c = Add("C", 'm');
    ui = std::make_unique<TUi>(host(), *form);
    // Setting the window up may log notifications too; clearing last lets each test compare the
    // whole log with its own steps.
    log.clear();
  }
  TProbe* Add(const std::string& name, char accelerator) {
    auto* p = new TProbe(form, log, accelerator);
    p->SetName(name);
    p->SetParent(form);
    p->SetBounds(10 + 60 * form->ControlCount(), 10, 50, 30);
    return p;
  }

  TForm* form = nullptr;
  TProbe *a = nullptr, *b = nullptr, *c = nullptr;
  std::vector<std::string> log;
  std::unique_ptr<TUi> ui;
};

TEST_F(KeyboardTest, FirstTabStopHasTheFocusWhenTheFormShows) {
  EXPECT_TRUE(a->Focused());
}

TEST_F(KeyboardTest, TabMovesTheFocusWithNotificationsInOrder) {
  ui->Tab();
  EXPECT_TRUE(b->Focused());
  // The old control hears both of its notifications before the new one hears any, and C, which is
  // not involved, logs nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"A exit", "A kill focus", "B set focus", "B enter"}));
  log.clear();
  // The first Shift+Tab goes back from B to A, the second wraps from A to C.
  ui->ShiftTab();
  ui->ShiftTab();
  EXPECT_TRUE(c->Focused()) << "Shift+Tab wraps from the first stop to the last";
}

TEST_F(KeyboardTest, TabSkipsControlsThatCannotTakeTheFocus) {
  b->SetEnabled(false);
  ui->Tab();
  EXPECT_TRUE(c->Focused());
  // C keeps the focus while it loses its tab stop; the next Tab wraps to A and does not stop at
  // the disabled B.
  c->SetTabStop(false);
  ui->Tab();
  EXPECT_TRUE(a->Focused());
}

TEST_F(KeyboardTest, TabOrderDecidesTheSequence) {
  // Putting C first pushes A to 1 and B to 2. The focus is still on A, so Tab goes to B and then
  // wraps to C.
  c->SetTabOrder(0);
  EXPECT_EQ(a->TabOrder(), 1);
  ui->Tab();
  EXPECT_TRUE(b->Focused());
  ui->Tab();
  EXPECT_TRUE(c->Focused());
}

TEST_F(KeyboardTest, AltKeyIsOfferedUntilTheFirstControlClaimsIt) {
  ui->Alt('M');
  // C claims 'm' as well but is not offered it, since the offers end with B.
  EXPECT_EQ(log, (std::vector<std::string>{"A offered M", "B offered M"}));
}

TEST_F(KeyboardTest, PlainCharactersGoToTheFocusedControlThatTakesThem) {
  ui->Type('m');
  EXPECT_EQ(log, (std::vector<std::string>{"A key m"}));
}

TEST_F(KeyboardTest, CharactersAreAcceleratorsWhenTheFocusedControlTakesNone) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetTabStop(true);
  panel->SetFocus();
  // Moving the focus to the panel makes A log its exit, which is no part of what is checked.
  log.clear();
  ui->Type('m');
  EXPECT_EQ(log, (std::vector<std::string>{"A offered m", "B offered m"}));
}

TEST_F(KeyboardTest, DisablingTheFocusedControlTakesTheFocusAway) {
  a->SetEnabled(false);
  EXPECT_FALSE(a->Focused());
  // The focus is not handed on to B: the form is left with no active control.
  EXPECT_EQ(form->ActiveControl(), nullptr);
}

}  // namespace
