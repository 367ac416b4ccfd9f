#include "tests/app/MainWindowFixture.h"

#include "platform/help/HelpViewer.h"

void TMainWindowTest::SetUp() {
  PlatformTest::SetUp();
  InstallHelpViewer(*Application);
  Application->CreateForm(form_);
  ui_.emplace(host(), *form_);
}

void TMainWindowTest::TearDown() {
  ui_.reset();
  PlatformTest::TearDown();
}

void TMainWindowTest::Uncover() {
  const auto* cover = dynamic_cast<const TControl*>(form_->FindComponent("SlidePanel1"));
  if (!cover) return;
  // The handle runs along the cover's bottom edge inside its bevel; the drag goes one
  // pixel at a time, so the cover stops at its smallest height.
  const int x = cover->Left() + cover->Width() / 2;
  ui_->Drag({x, cover->Top() + cover->Height() - 4}, {x, 0});
}

void TMainWindowTest::DoubleClickDisc(const TKeyRow& row, TPoint local) {
  ui_->DoubleClick(ui_->At(Disc(row), local));
}
