// Every error that reaches the message loop, from a handler, a paint, a task posted to
// the window thread or the idle repaint, and of any type, is shown once in an error box
// and the loop goes on, with no press of the window behind left half done.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>

#include "platform/classes/Exceptions.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Dialogs.h"
#include "tests/harness/Harness.h"

namespace {

// A panel whose paint fails while `Failing` is set.
class TFailingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  void Paint() override {
    ++Paints;
    if (Failing) throw EInvalidOperation("The panel is broken.");
    TPanel::Paint();
  }
  bool Failing = false;
  int Paints = 0;
};

// Public, for the table of error sources below.
class ErrorDisplayTest : public PlatformTest {
 public:
  using PlatformTest::host;

  void SetUp() override {
    PlatformTest::SetUp();
    form = new TForm(Application);
    form->SetClientSize(200, 100);
    broken = new TFailingPanel(form);
    broken->SetParent(form);
    broken->SetBounds(10, 10, 50, 50);
    other = new TPanel(form);
    other->SetParent(form);
    other->SetBounds(100, 10, 50, 50);
    other->SetBevelOuter(bvNone);
    other->SetColor(clRed);
    other->OnClick = [this](TObject*) { ++otherClicks; };
    ui.emplace(host(), *form);
    ui->AnswerDialogs();
  }

  // Both panels want a repaint; the broken one will fail it.
  void BreakThePaint() {
    broken->Failing = true;
    broken->Invalidate();
    other->SetColor(clLime);
  }

  TForm* form = nullptr;
  TFailingPanel* broken = nullptr;
  TPanel* other = nullptr;
  int otherClicks = 0;
  std::optional<TUi> ui;
};

struct TErrorSource {
  const char* Name;
  void (*Raise)(ErrorDisplayTest& test);
};

void PrintTo(const TErrorSource& source, std::ostream* os) {
  *os << source.Name;
}

class ErrorSources : public ErrorDisplayTest, public testing::WithParamInterface<TErrorSource> {};

TEST_P(ErrorSources, ShowTheErrorBoxOnceAndTheLoopCarriesOn) {
  GetParam().Raise(*this);
  ASSERT_EQ(ui->Dialogs().size(), 1u);
  EXPECT_EQ(ui->Dialogs()[0].Title, "Error");
  EXPECT_EQ(ui->Dialogs()[0].Text, "The panel is broken.");
  EXPECT_EQ(Application->ModalForm(), nullptr);

  ui->Click(*other);
  EXPECT_EQ(otherClicks, 1) << "input still reaches the controls";
  EXPECT_EQ(ui->Pixel(*other, 25, 25), clLime) << "the rest of the window painted";

  // The failed paint is not retried by itself, and a repaint that fails again brings no
  // second box.
  const int paints = broken->Paints;
  ui->Process();
  EXPECT_EQ(broken->Paints, paints);
  broken->Invalidate();
  ui->Process();
  EXPECT_EQ(ui->Dialogs().size(), 1u);

  // Once it paints again, a later failure is a new one and is shown.
  broken->Failing = false;
  broken->Invalidate();
  ui->Process();
  broken->Failing = true;
  broken->Invalidate();
  ui->Process();
  EXPECT_EQ(ui->Dialogs().size(), 2u);
}

void FromAHandler(ErrorDisplayTest& test) {
  test.other->SetColor(clLime);
  test.broken->OnClick = [](TObject*) { throw EInvalidOperation("The panel is broken."); };
  test.ui->Click(*test.broken);
  test.broken->OnClick = nullptr;
}

// The desktop lost the window's content, and the window paints it all again.
void FromAPaintOnExposure(ErrorDisplayTest& test) {
  test.BreakThePaint();
  THostEvent expose;
  expose.Type = THostEventType::Expose;
  expose.Window = test.form->Window()->HostWindow();
  test.host().Post(expose);
  test.ui->Process();
}

// Work that another thread handed to the window thread.
void FromAPostedTask(ErrorDisplayTest& test) {
  test.other->SetColor(clLime);
  test.host().PostToWindowThread([] { throw EInvalidOperation("The panel is broken."); });
  test.ui->Process();
}

void FromTheIdleRepaint(ErrorDisplayTest& test) {
  test.BreakThePaint();
  test.ui->Process();
}

INSTANTIATE_TEST_SUITE_P(Loop, ErrorSources,
                         testing::Values(TErrorSource{"Handler", FromAHandler},
                                         TErrorSource{"PaintOnExposure", FromAPaintOnExposure},
                                         TErrorSource{"PostedTask", FromAPostedTask},
                                         TErrorSource{"IdleRepaint", FromTheIdleRepaint}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(ErrorDisplayTest, ErrorsOfEveryTypeAreShown) {
  const struct {
    void (*Throw)();
    const char* Text;
  } cases[] = {
      {[] { throw EMCIDeviceError("The specified file cannot be played."); },
       "The specified file cannot be played."},
      {[] { throw std::out_of_range("vector::_M_range_check"); }, "vector::_M_range_check"},
      {[] { throw 42; }, "An error of an unknown kind occurred."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    other->OnClick = [&](TObject*) { c.Throw(); };
    const size_t before = ui->Dialogs().size();
    ui->Click(*other);
    ASSERT_EQ(ui->Dialogs().size(), before + 1);
    EXPECT_EQ(ui->Dialogs().back().Text, c.Text);
    EXPECT_EQ(Application->ModalForm(), nullptr);
  }
}

// A quick double click's last release is queued before the box that its second press
// brought up, so the box's own loop takes it: the window behind must keep no capture and
// no half-done double click that would take the next presses.
TEST_F(ErrorDisplayTest, ADoubleClickThatBringsUpTheBoxLeavesNoPressBehind) {
  int otherDoubleClicks = 0;
  broken->OnDblClick = [](TObject*) { throw EInvalidOperation("The panel is broken."); };
  other->OnDblClick = [&](TObject*) { ++otherDoubleClicks; };
  ui->DoubleClick(*broken);
  ASSERT_EQ(ui->Dialogs().size(), 1u);
  ui->DoubleClick(*other);
  EXPECT_EQ(otherDoubleClicks, 1);
  EXPECT_EQ(otherClicks, 1) << "its first press and release are a click";
  ui->DoubleClick(*broken);
  EXPECT_EQ(ui->Dialogs().size(), 2u) << "the broken panel's double click works again too";
}

TEST_F(ErrorDisplayTest, AnErrorWhileTheErrorBoxIsUpGoesToStandardError) {
  // The box's own loop repaints the main window, whose paint then fails.
  other->OnClick = [this](TObject*) {
    BreakThePaint();
    throw EMCIDeviceError("The specified file cannot be played.");
  };
  testing::internal::CaptureStderr();
  ui->Click(*other);
  const std::string printed = testing::internal::GetCapturedStderr();
  ASSERT_EQ(ui->Dialogs().size(), 1u);
  EXPECT_EQ(ui->Dialogs()[0].Text, "The specified file cannot be played.");
  EXPECT_EQ(printed, "The panel is broken.\n");
}

TEST_F(ErrorDisplayTest, ATestThatGivesNoInputStillFailsLoudly) {
  host().OnIdle = nullptr;
  other->OnClick = [](TObject*) { MessageDlg("Waiting", mtInformation, mbOK, 0); };
  EXPECT_THROW(ui->Click(*other), EHostStall);
}

TEST_F(ErrorDisplayTest, ClosingTheMainFormEndsTheLoop) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  bool closed = false;
  main->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  main->Show();
  THostEvent close;
  close.Type = THostEventType::CloseWindow;
  close.Window = main->Window()->HostWindow();
  host().Post(close);
  Application->Run();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
