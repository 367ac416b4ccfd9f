// A window on a high-density screen (the headless host at scale 2): the framebuffer holds
// 2 x 2 screen pixels for each of the window's, faces and pictures fill whole squares,
// circles and text are drawn at the screen's resolution inside their controls, and input
// at screen pixels reaches the control under it.
#include <gtest/gtest.h>

#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Shape.h"
#include "platform/graphics/Bitmap.h"
#include "tests/harness/Harness.h"

namespace {

constexpr int kScale = 2;
const TPixel kFace = ColorToPixel(clBtnFace);

class HighDensityTest : public PlatformTest {
 protected:
  HighDensityTest() : PlatformTest(kScale) {}

  void SetUp() override {
    PlatformTest::SetUp();
    form = new TForm(Application);
    form->SetClientSize(200, 120);
  }

  THostWindow Window() const { return form->Window()->HostWindow(); }
  // The screen pixel at (x, y) of the square of the window pixel (wx, wy).
  TPixel At(int wx, int wy, int x = 0, int y = 0) {
    return host().ScreenPixel(Window(), wx * kScale + x, wy * kScale + y);
  }
  // Screen pixels in the squares of `box` (window pixels) that differ from the first of
  // their square, which no enlargement of a window drawn at 1x has.
  int FinerPixels(const TRect& box) {
    int finer = 0;
    for (int wy = box.Top; wy < box.Bottom; ++wy)
      for (int wx = box.Left; wx < box.Right; ++wx)
        for (int y = 0; y < kScale; ++y)
          for (int x = 0; x < kScale; ++x) finer += At(wx, wy, x, y) != At(wx, wy);
    return finer;
  }
  // Screen pixels of the window outside all of `boxes` that are not the face colour.
  int DrawnOutside(std::initializer_list<TRect> boxes) {
    int drawn = 0;
    const THeadlessHost::Window* w = host().Find(Window());
    for (int y = 0; y < w->ScreenHeight; ++y)
      for (int x = 0; x < w->ScreenWidth; ++x) {
        bool inside = false;
        for (const TRect& box : boxes) inside = inside || box.Scaled(kScale).Contains({x, y});
        drawn += !inside && host().ScreenPixel(Window(), x, y) != kFace;
      }
    return drawn;
  }

  TForm* form = nullptr;
};

TEST_F(HighDensityTest, FacesAndPicturesFillWholeSquaresWhileCirclesAndTextAreFiner) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clRed);
  panel->SetBounds(10, 10, 50, 30);
  auto* circle = new TShape(form);
  circle->SetParent(form);
  circle->SetShape(stCircle);
  circle->SetBounds(80, 10, 40, 40);
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetCaption("Sharp g");
  label->SetBounds(10, 70, 80, 20);
  TBitmap picture;
  picture.SetSize(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) picture.SetPixel(x, y, x == y ? clOlive : RGB(40 * x, 50 * y, 90));
  const TRect pictureBox = Bounds(150, 70, 6, 5);
  form->OnPaint = [&](TObject*) {
    TCanvas& c = *form->Canvas();
    c.Brush()->SetColor(clAqua);
    c.BrushCopy(pictureBox, picture, {0, 0, 6, 5}, clOlive);
  };
  TUi ui(host(), *form);

  const THeadlessHost::Window* w = host().Find(Window());
  EXPECT_EQ(w->Params.Width, 200);
  EXPECT_EQ(w->ScreenWidth, 200 * kScale);
  EXPECT_EQ(w->ScreenHeight, 120 * kScale);

  // The panel's face and the picture, every pixel a square of one colour.
  for (int y = 0; y < 30 * kScale; ++y)
    for (int x = 0; x < 50 * kScale; ++x)
      ASSERT_EQ(At(10, 10, x, y), ColorToPixel(clRed)) << "panel (" << x << ", " << y << ")";
  EXPECT_EQ(At(9, 10, 1, 0), kFace);
  EXPECT_EQ(At(60, 39, 0, 1), kFace);
  for (int py = 0; py < 5; ++py)
    for (int px = 0; px < 6; ++px) {
      const TPixel expected = px == py ? ColorToPixel(clAqua) : ColorToPixel(picture.Pixel(px, py));
      for (int y = 0; y < kScale; ++y)
        for (int x = 0; x < kScale; ++x)
          ASSERT_EQ(At(pictureBox.Left + px, pictureBox.Top + py, x, y), expected)
              << "picture (" << px << ", " << py << ") at (" << x << ", " << y << ")";
    }
  EXPECT_EQ(FinerPixels({0, 0, 70, 50}), 0) << "the panel and the face around it";

  // The circle and the text, drawn finer, and nothing of them outside their controls.
  EXPECT_GT(FinerPixels(circle->BoundsRect()), 80) << "the circle is only enlarged";
  EXPECT_GT(FinerPixels(label->BoundsRect()), 80) << "the text is only enlarged";
  EXPECT_EQ(
      DrawnOutside({panel->BoundsRect(), circle->BoundsRect(), label->BoundsRect(), pictureBox}),
      0);

  // What is presented again is the dirty region in screen pixels.
  circle->Invalidate();
  ui.Process();
  EXPECT_EQ(w->LastPresented, std::vector<TRect>{circle->BoundsRect().Scaled(kScale)});
}

TEST_F(HighDensityTest, InputAtScreenPixelsReachesTheControlUnderIt) {
  std::vector<std::string> clicks;
  TPanel* panels[2];
  for (int i = 0; i < 2; ++i) {
    panels[i] = new TPanel(form);
    panels[i]->SetParent(form);
    panels[i]->SetBounds(10 + 20 * i, 10, 20, 20);
    const std::string name = i == 0 ? "left" : "right";
    panels[i]->OnClick = [&clicks, name](TObject*) { clicks.push_back(name); };
    panels[i]->OnDblClick = [&clicks, name](TObject*) { clicks.push_back(name + " twice"); };
  }
  TUi ui(host(), *form);
  const auto click = [&](int x, int y) {
    for (const THostEventType type : {THostEventType::MouseDown, THostEventType::MouseUp})
      host().Post(
          {.Type = type,
           .Window = Window(),
           .X = x,
           .Y = y,
           .Shift = type == THostEventType::MouseDown ? TShiftState{ssLeft} : TShiftState{}});
    ui.Process();
    host().Advance(1000);
  };
  // The left panel ends at window pixel 29, whose square is screen pixels 58 and 59; the
  // right one ends at 49 across and 29 down.
  click(59, 21);
  click(60, 21);
  click(99, 59);
  click(100, 59);
  click(99, 60);
  EXPECT_EQ(clicks, (std::vector<std::string>{"left", "right", "right"}));

  clicks.clear();
  ui.DoubleClick(*panels[0]);
  EXPECT_EQ(clicks, (std::vector<std::string>{"left", "left twice"}));

  // The desktop resizes the window by screen pixels; a half-covered square counts.
  host().Post({.Type = THostEventType::Resize, .Window = Window(), .Width = 401, .Height = 300});
  ui.Process();
  EXPECT_EQ(form->ClientWidth(), 201);
  EXPECT_EQ(form->ClientHeight(), 150);
  EXPECT_EQ(host().Find(Window())->ScreenWidth, 201 * kScale);
}

}  // namespace
