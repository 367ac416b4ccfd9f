// The help viewer: a window of its own, not modal, that shows a help file's topics with
// a tool bar ("Contents", "Back"), the page and a scroll bar. It opens beside the main
// window where the screen has room and fits the screen at any scale, can be resized (the
// text flows to the new width), and Escape closes it. There is at most one; a new request re-uses
// it. Closing it releases it and nothing else.
#pragma once

#include <string>

#include "platform/forms/Form.h"
#include "platform/help/HelpFile.h"

class TApplication;
class TButton;
class TPanel;
class THelpPageView;
class THelpScrollBar;

class THelpViewer : public TForm {
  TM_CLASS_INFO
 public:
  explicit THelpViewer(TComponent* owner);
  ~THelpViewer() override;

  // The viewer that is open, or null.
  static THelpViewer* Current() { return current_; }

  // Shows the file's contents page, with no history.
  void ShowFile(THelpFile file);

  THelpPageView& Page() const { return *page_; }
  TButton& ContentsButton() const { return *contents_; }
  TButton& BackButton() const { return *back_; }
  THelpScrollBar& ScrollBar() const { return *scrollBar_; }

  void KeyDown(uint16_t& key, TShiftState shift) override;
  // The wheel scrolls the page wherever it turns over the window.
  bool DoMouseWheel(TShiftState shift, int notches) override;

 private:
  // The caption, the Back button and the scroll bar follow the page.
  void PageChanged();

  static THelpViewer* current_;
  TPanel* toolBar_ = nullptr;
  TButton* contents_ = nullptr;
  TButton* back_ = nullptr;
  THelpScrollBar* scrollBar_ = nullptr;
  THelpPageView* page_ = nullptr;
};

// Carries out a help command for the file: HELP_CONTENTS (data 0) and HELP_CONTEXT show
// the contents page, in the viewer window, opening it if need be; HELP_QUIT closes the
// viewer. The file is found as THelpFile::Load says. A file that cannot be found, read or
// understood is reported in an error message box and false is returned; so it is for a
// command this viewer does not know, without a message.
bool ShowHelp(const std::string& fileName, int command, int data);
// Sends the application's help commands to ShowHelp.
void InstallHelpViewer(TApplication& application);
