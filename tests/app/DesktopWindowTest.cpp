// The main window as the desktop sees it: the keyboard comes back to it after each
// dialog and the help viewer close, the help viewer opens beside it, a click gives a
// window the keyboard, its frame can be minimized and maximized but not dragged to
// another size, maximized it keeps its controls in place with the face colour beyond
// them, and the pointer is the arrow wherever nothing sets another cursor.
#include <functional>
#include <vector>

#include "controls/SlidePan.h"
#include "platform/controls/Label.h"
#include "platform/forms/Menus.h"
#include "platform/help/HelpViewer.h"
#include "tests/app/MainWindowFixture.h"

namespace {

class TDesktopWindowTest : public TMainWindowTest {
 protected:
  THostWindow MainWindow() { return Form().Window()->HostWindow(); }

  // Posts an event to a host window, at a point of its drawable area.
  void PostTo(THostWindow window, THostEventType type, TPoint p = {}, TShiftState shift = {}) {
    THostEvent e;
    e.Type = type;
    e.Window = window;
    e.X = p.X;
    e.Y = p.Y;
    e.Shift = shift;
    host().Post(e);
  }
  void ClickOn(THostWindow window, TPoint p) {
    PostTo(window, THostEventType::MouseDown, p, {ssLeft});
    PostTo(window, THostEventType::MouseUp, p);
    Ui().Process();
  }

  // What the main window's client area shows, row by row.
  std::vector<TColor> ClientPixels(int width, int height) {
    std::vector<TColor> pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels.push_back(Ui().Pixel(x, y));
    return pixels;
  }
};

TEST_F(TDesktopWindowTest, TheKeyboardComesBackToTheMainWindowWhenAWindowOverItCloses) {
  EXPECT_EQ(host().ActiveWindow(), MainWindow()) << "at start";
  const struct {
    const char* Name;
    std::function<void()> Open;
  } ways[] = {
      {"message", [&] { Ui().ChooseMenu("Help", "message"); }},
      {"about", [&] { Ui().ChooseMenu("Help", "about"); }},
      {"an error box", [&] { Application->ShowException(std::runtime_error("broken")); }},
  };
  bool dialogHadKeyboard = false;
  Ui().AnswerDialogs([&](TForm& dialog) {
    dialogHadKeyboard = host().ActiveWindow() == dialog.Window()->HostWindow();
    Ui().KeyToDialog(dialog, vkReturn);
  });
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    dialogHadKeyboard = false;
    way.Open();
    EXPECT_TRUE(dialogHadKeyboard) << "the dialog had the keyboard while it was open";
    EXPECT_EQ(Application->ModalForm(), nullptr);
    EXPECT_EQ(host().ActiveWindow(), MainWindow());
  }

  Ui().ChooseMenu("Help", "Help");
  THelpViewer* viewer = THelpViewer::Current();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(host().ActiveWindow(), viewer->Window()->HostWindow());
  PostTo(viewer->Window()->HostWindow(), THostEventType::CloseWindow);
  Ui().Process();
  EXPECT_EQ(THelpViewer::Current(), nullptr);
  EXPECT_EQ(host().ActiveWindow(), MainWindow()) << "after the help viewer";

  // And the keyboard works there: F10, Down, Return chooses File > Close.
  Ui().Key(vkF10);
  Ui().Key(vkDown);
  Ui().Key(vkReturn);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(TDesktopWindowTest, TheHelpViewerOpensBesideTheWindowNotOverTheCircle) {
  Ui().ChooseMenu("Help", "Help");
  const THelpViewer* viewer = THelpViewer::Current();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->BoundsRect().Intersect(Form().BoundsRect()).IsEmpty())
      << "the viewer at " << viewer->Left() << ", " << viewer->Top();
  EXPECT_LE(viewer->Left() + viewer->Width(), host().WorkArea().Right) << "it fits the screen";
}

TEST_F(TDesktopWindowTest, AClickGivesAWindowTheKeyboardButAModalDialogKeepsIt) {
  Ui().ChooseMenu("Help", "Help");
  const THostWindow viewer = THelpViewer::Current()->Window()->HostWindow();
  ASSERT_EQ(host().ActiveWindow(), viewer);
  ClickOn(MainWindow(), {300, 300});
  EXPECT_EQ(host().ActiveWindow(), MainWindow());
  ClickOn(viewer, {200, 200});
  EXPECT_EQ(host().ActiveWindow(), viewer);

  // While a message box is open, neither a click on the main window nor the desktop
  // handing it the keyboard takes the keyboard from the box.
  int step = 0;
  THostWindow activeAfterClick = 0, box = 0;
  Ui().AnswerDialogs([&](TForm& dialog) {
    box = dialog.Window()->HostWindow();
    if (step++ == 0) {
      host().ActivateWindow(MainWindow());
      PostTo(MainWindow(), THostEventType::Activate);
      PostTo(MainWindow(), THostEventType::MouseDown, {300, 300}, {ssLeft});
      PostTo(MainWindow(), THostEventType::MouseUp, {300, 300});
      return;
    }
    activeAfterClick = host().ActiveWindow();
    Ui().KeyToDialog(dialog, vkReturn);
  });
  ClickOn(MainWindow(), {300, 300});
  Ui().ChooseMenu("Help", "message");
  EXPECT_NE(box, 0u);
  EXPECT_EQ(activeAfterClick, box);
  EXPECT_EQ(host().ActiveWindow(), MainWindow());
}

TEST_F(TDesktopWindowTest, TheFrameCanBeMinimizedAndMaximizedButNotResized) {
  EXPECT_EQ(host().Find(MainWindow())->Params.Frame, hfMinimize | hfMaximize);
  uint8_t dialogFrame = 0xFF;
  Ui().AnswerDialogs([&](TForm& dialog) {
    dialogFrame = host().Find(dialog.Window()->HostWindow())->Params.Frame;
    Ui().KeyToDialog(dialog, vkReturn);
  });
  Ui().ChooseMenu("Help", "message");
  EXPECT_EQ(dialogFrame, 0) << "a dialog's frame offers only moving and closing";
}

TEST_F(TDesktopWindowTest, MaximizedItKeepsItsControlsInPlaceWithTheFaceColourBeyond) {
  Uncover();
  DoubleClickDisc(*FindKeyRow("Panel2"));
  const int width = Form().ClientWidth(), height = Form().ClientHeight();
  const std::vector<TColor> before = ClientPixels(width, height);

  // The desktop maximizes the window: its drawable area grows to the screen's size.
  constexpr int kScreenWidth = 1016, kScreenHeight = 700;
  THostEvent maximized;
  maximized.Type = THostEventType::Resize;
  maximized.Window = MainWindow();
  maximized.Width = kScreenWidth;
  maximized.Height = kScreenHeight;
  host().Post(maximized);
  Ui().Process();
  EXPECT_EQ(host().Find(MainWindow())->Params.Width, kScreenWidth);
  EXPECT_EQ(host().Find(MainWindow())->Params.Height, kScreenHeight);
  EXPECT_EQ(Form().ClientWidth(), kScreenWidth);
  EXPECT_EQ(Form().ClientHeight(), kScreenHeight - kMenuBarHeight);

  EXPECT_EQ(ClientPixels(width, height), before) << "the controls stay where they were";
  const TColor face = PixelToColor(ColorToPixel(clBtnFace));
  int beyond = 0;
  for (int y = 0; y < Form().ClientHeight(); ++y)
    for (int x = 0; x < Form().ClientWidth(); ++x)
      if ((x >= width || y >= height) && Ui().Pixel(x, y) != face) ++beyond;
  EXPECT_EQ(beyond, 0) << "pixels beyond the controls other than the face colour";

  DoubleClickDisc(*FindKeyRow("Panel1"));
  EXPECT_EQ(Form().Label1->Caption(), "no # or b") << "input reaches the discs where they are";
}

TEST_F(TDesktopWindowTest, ThePointerIsTheArrowWhereNothingSetsACursor) {
  const auto& handle = *Get<TSlidePanel>("SlidePanel1").HandlePanel();
  const TPoint onHandle = Ui().At(handle, {284, 3});
  Ui().Move(onHandle);
  ASSERT_EQ(host().CurrentCursor(), crVSplit);
  Ui().Move(Ui().FromWindow({30, kMenuBarHeight / 2}));
  EXPECT_EQ(host().CurrentCursor(), crDefault) << "on the menu bar";

  Ui().Move(onHandle);
  ASSERT_EQ(host().CurrentCursor(), crVSplit);
  TCursor inDialog = crVSplit;
  int step = 0;
  Ui().AnswerDialogs([&](TForm& dialog) {
    if (step++ == 0) {
      PostTo(dialog.Window()->HostWindow(), THostEventType::MouseMove, {10, 10});
      return;
    }
    inDialog = host().CurrentCursor();
    Ui().KeyToDialog(dialog, vkReturn);
  });
  Application->ShowException(std::runtime_error("broken"));
  EXPECT_EQ(inDialog, crDefault) << "in a message box";
}

}  // namespace
