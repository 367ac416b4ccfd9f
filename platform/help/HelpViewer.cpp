/*
 * Runs the help window: ShowHelp loads a file, finds or creates the one viewer and hands the file
 * to its page. The page and the scroll bar work in a loop: the bar's OnScroll sets the page's
 * scroll position, and the page's OnChange brings caption, Back button and bar up to date through
 * PageChanged. The static current_ links requests to the open window; the constructor sets it, and
 * closing or destroying the viewer clears it.
 */
#include "platform/help/HelpViewer.h"

#include <optional>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"
#include "platform/controls/Button.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FormPlacement.h"
#include "platform/help/HelpPageView.h"
#include "platform/help/HelpScrollBar.h"

namespace {
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 400;
// Narrower than this, beside the main window, the page would be too cramped to read.
constexpr int kMinClientWidth = 300;
constexpr int kToolBarHeight = 32;
constexpr int kScrollBarWidth = 16;
}  // namespace

THelpViewer* THelpViewer::current_ = nullptr;

const TClassInfo& THelpViewer::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<THelpViewer>("THelpViewer", &TForm::StaticClass()).Build();
  return info;
}

THelpViewer::THelpViewer(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsSizeable);
  SetClientSize(kClientWidth, kClientHeight);
  const TRect place = BesideMainForm(*this, kMinClientWidth);
  SetBounds(place.Left, place.Top, place.Width(), place.Height());
  Font()->SetName("Liberation Sans");
  Font()->SetHeight(-13);

  toolBar_ = new TPanel(this);
  toolBar_->SetParent(this);
  toolBar_->SetAlign(alTop);
  toolBar_->SetHeight(kToolBarHeight);

  contents_ = new TButton(this);
  contents_->SetParent(toolBar_);
  // Both buttons keep a gap of 4: this one ends at 88 and Back starts at 92, and a height of 24 in
  // a bar of 32 leaves 4 above and below.
  contents_->SetBounds(4, 4, 84, 24);
  contents_->SetCaption(C_("help window button", "&Contents"));
  contents_->SetAlwaysShowsFocus(true);
  // After a button's step the page has the keyboard, for scrolling and going on.
  contents_->OnClick = [this](TObject*) {
    page_->ShowContents();
    page_->SetFocus();
  };

  back_ = new TButton(this);
  back_->SetParent(toolBar_);
  back_->SetBounds(92, 4, 84, 24);
  back_->SetCaption(C_("help window button", "&Back"));
  back_->SetAlwaysShowsFocus(true);
  back_->OnClick = [this](TObject*) {
    page_->GoBack();
    page_->SetFocus();
  };

  scrollBar_ = new THelpScrollBar(this);
  scrollBar_->SetParent(this);
  scrollBar_->SetWidth(kScrollBarWidth);
  scrollBar_->SetAlign(alRight);
  scrollBar_->OnScroll = [this](int position) { page_->SetScrollTop(position); };

  page_ = new THelpPageView(this);
  page_->SetParent(this);
  // The page takes what the tool bar and scroll bar leave: 464 by 368 in a client area of 480 by
  // 400.
  page_->SetAlign(alClient);
  page_->OnChange = [this](TObject*) { PageChanged(); };
  SetActiveControl(page_);

  // Closing the window is the end of this viewer; the next request opens a new one.
  OnClose = [this](TObject*, TCloseAction& action) {
    action = caFree;
    // Cleared on closing rather than left to the destructor, so a request arriving in between does
    // not pick up a closing window.
    if (current_ == this) current_ = nullptr;
  };
  current_ = this;
}

THelpViewer::~THelpViewer() {
  // Covers a viewer destroyed without being closed. The comparison keeps an old viewer from
  // clearing the pointer to a newer one.
  if (current_ == this) current_ = nullptr;
}

void THelpViewer::KeyDown(uint16_t& key, TShiftState shift) {
  TForm::KeyDown(key, shift);
  // Escape pressed in the page arrives here too, because the page passes it to its form.
  if (key == vkEscape) Close();
}

bool THelpViewer::DoMouseWheel(TShiftState shift, int notches) {
  return page_->DoMouseWheel(shift, notches);
}

void THelpViewer::ShowFile(THelpFile file) {
  page_->SetFile(std::move(file));
}

void THelpViewer::PageChanged() {
  // The page also reports changes of size, which can come before a file is set, when there is no
  // topic to read.
  if (!page_->HasFile()) return;
  const THelpTopic& topic = page_->Topic();
  const THelpTopic& contents = page_->File().Contents();
  // Compares addresses, as both topics belong to the same file. The contents page shows its title
  // alone; another topic gives, say, "Manual - Printing".
  SetCaption(&topic == &contents ? contents.Title
                                 : FormatText(_("{help} - {topic}"),
                                              {{"help", contents.Title}, {"topic", topic.Title}}));
  back_->SetEnabled(page_->CanGoBack());
  scrollBar_->SetRange(page_->ScrollTop(), page_->PageHeight(), page_->ClientHeight(),
                       page_->LineStep());
}

bool ShowHelp(const std::string& fileName, int command, int) {
  if (command == HELP_QUIT) {
    if (THelpViewer* viewer = THelpViewer::Current()) viewer->Close();
    return true;
  }
  // Other commands are turned down before the file is touched, so they bring up no error message.
  if (command != HELP_CONTENTS && command != HELP_CONTEXT) return false;
  std::optional<THelpFile> file;
  try {
    // Loaded before a viewer is looked for or created, so a bad file opens no empty window and
    // leaves an open viewer's page and history alone.
    file = THelpFile::Load(fileName);
  } catch (const Exception& error) {  // not found or unreadable, or not a help file
    MessageDlg(error.Message(), mtError, mbOK, 0);
    return false;
  }
  THelpViewer* viewer = THelpViewer::Current();
  if (!viewer) viewer = new THelpViewer(Application);
  // The page is filled before Show, so a new window appears with its topic, caption and scroll
  // range already set.
  viewer->ShowFile(std::move(*file));
  viewer->Show();
  return true;
}

void InstallHelpViewer(TApplication& application) {
  application.SetHelpViewer(&ShowHelp);
}
