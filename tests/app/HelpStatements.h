// The table of what the help file says the program does, quoted beside a check of it:
// each row a sentence of a topic and the behaviour it names, run on a fresh main window.
// The check that the quote is in its topic is in HelpStatementsTest.cpp, with the rows on
// the window; HelpStatementsFilesTest.cpp holds those on options, files and error boxes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/key_table.h"
#include "controls/BtChkBox.h"
#include "controls/SlidePan.h"
#include "platform/controls/Label.h"
#include "platform/help/HelpPageView.h"
#include "platform/help/HelpViewer.h"
#include "platform/media/MediaPlayer.h"
#include "tests/app/MainWindowFixture.h"

class THelpStatementsTest;

struct THelpStatement {
  const char* Name;
  const char* Topic;
  const char* Quote;
  std::function<void(THelpStatementsTest&)> Check;
};

inline void PrintTo(const THelpStatement& statement, std::ostream* out) {
  *out << statement.Name;
}

class THelpStatementsTest : public TMainWindowTest,
                            public ::testing::WithParamInterface<THelpStatement> {
 public:
  using PlatformTest::host;
  using TMainWindowTest::Form;
  using TMainWindowTest::Ui;

  TSlidePanel& Cover() { return Get<TSlidePanel>("SlidePanel1"); }
  TBitCheckBox& Major() { return *Form().BitCheckBox1; }
  TBitCheckBox& Minor() { return *Form().BitCheckBox2; }
  TMediaPlayer& Player() { return *Form().MediaPlayer1; }
  const TKeyRow& Row(std::string_view disc) { return *FindKeyRow(disc); }
  void Uncover() { TMainWindowTest::Uncover(); }
  void DoubleClick(const TKeyRow& row) { DoubleClickDisc(row); }
  TPanel& DiscOf(const TKeyRow& row) { return Disc(row); }

  // Drags the cover's handle from where it is to put the cover's bottom edge at `bottom`:
  // the edge stays 4 pixels below the pointer.
  void MoveCoverBottomTo(int bottom) {
    const int x = Cover().Width() / 2;
    Ui().Drag({x, Cover().Top() + Cover().Height() - 4}, {x, bottom - 4});
  }
  // Whether the control, a child of the window, lies wholly under the cover.
  bool UnderCover(const TControl& c) {
    return Cover().BoundsRect().Intersect(c.BoundsRect()) == c.BoundsRect();
  }
  bool ClearOfCover(const TControl& c) {
    return Cover().BoundsRect().Intersect(c.BoundsRect()).IsEmpty();
  }
  void ExpectTexts(const TKeyRow& row) {
    EXPECT_EQ(Form().Label1->Caption(), row.Signature);
    EXPECT_EQ(Form().Label18->Caption(), row.MajorScale);
    EXPECT_EQ(Form().Label19->Caption(), row.MinorScale);
  }

  // Opens the help by the Help menu, and drives its window.
  TUi& Help() {
    Ui().ChooseMenu("Help", "Help");
    viewer_ = THelpViewer::Current();
    if (!viewer_) throw std::logic_error("the Help command opened no viewer");
    helpUi_.emplace(host(), *viewer_);
    return *helpUi_;
  }
  THelpViewer& Viewer() { return *viewer_; }
  const std::string& HelpTopic() { return viewer_->Page().Topic().Id; }

 private:
  THelpViewer* viewer_ = nullptr;
  std::optional<TUi> helpUi_;
};
