#include "platform/forms/Application.h"

#include <algorithm>
#include <iostream>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"
#include "platform/graphics/Bmp.h"
#include "platform/graphics/IconImage.h"
#include "platform/resources/Resources.h"

TApplication* Application = nullptr;

namespace {
// Events by which the user brings a window to the front.
bool TakesTheKeyboard(const THostEvent& e) {
  return e.Type == THostEventType::MouseDown || e.Type == THostEventType::Activate;
}
}  // namespace

const TClassInfo& TApplication::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TApplication>("TApplication", &TComponent::StaticClass()).Build();
  return info;
}

TApplication::TApplication() : TComponent(nullptr) {
  if (const auto icon = FindResource("MAINICON", kIconResource)) {
    const TBmpImage image = DecodeBmp(*icon);
    if (image.Width == image.Height) icons_ = IconPictures(image);
  }
}

TApplication::~TApplication() {
  MarkDestroying();
  DestroyComponents();
}

void TApplication::Run() {
  if (mainForm_ && !mainForm_->Visible()) mainForm_->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::ProcessMessages() {
  THostEvent e;
  while (Host().PollEvent(e)) Guarded([&] { Dispatch(e); });
  Guarded([] { TTimer::RaiseDue(Host().Ticks()); });
  Guarded([this] { Idle(); });
}

void TApplication::HandleMessage() {
  Guarded([this] {
    THostEvent e;
    if (Host().PollEvent(e)) {
      Dispatch(e);
      return;
    }
    // Timers come after the input that waits, and painting, which has the lowest
    // priority, after them; the wait ends at the next timer.
    if (TTimer::MsUntilNext(Host().Ticks()) == 0) {
      TTimer::RaiseDue(Host().Ticks());
      return;
    }
    Idle();
    if (Host().WaitEvent(e, TTimer::MsUntilNext(Host().Ticks()))) Dispatch(e);
  });
}

template <class Step>
void TApplication::Guarded(Step&& step) {
  try {
    step();
  } catch (const EHostStall&) {
    throw;
  } catch (const std::exception& error) {
    HandleException(error);
  } catch (...) {
    HandleException(Exception(_("An error of an unknown kind occurred.")));
  }
  DestroyReleasedForms();
}

void TApplication::Dispatch(const THostEvent& e) {
  if (e.Type == THostEventType::Quit) {
    // The session ends: the main form closes as by its close button, its handler running,
    // and the program ends even where the handler would keep it open.
    Terminate();
    if (mainForm_) mainForm_->Close();
    return;
  }
  if (e.Type == THostEventType::PostedTask) {
    // Every task that waits, not only this event's: a wake that got lost on the way
    // strands none. One that fails leaves the rest to the next event.
    while (const std::function<void()> task = Host().TakePostedTask()) task();
  } else if (TTopWindow* w = TTopWindow::FindByHost(e.Window)) {
    if (!w->AcceptsInput() && TakesTheKeyboard(e)) {
      // A window behind a modal one hands the keyboard on to it, as the desktop's own
      // dialogs do.
      w->Activated();
      if (TForm* modal = ModalForm(); modal && modal->Window()) modal->Window()->Activate();
    } else if (e.Type == THostEventType::CloseWindow) {
      if (w->AcceptsInput()) static_cast<TForm&>(w->Root()).Close();
    } else {
      w->Dispatch(e);
    }
  }
}

void TApplication::Idle() {
  // Painting may open or close windows, so walk a copy.
  const std::vector<TTopWindow*> windows = TTopWindow::All();
  for (TTopWindow* w : windows) w->PaintDirty();
}

bool TApplication::HelpCommand(int command, int data) {
  if (helpFile_.empty() || !helpViewer_) return false;
  return helpViewer_(helpFile_, command, data);
}

void TApplication::ShowException(const std::exception& error) {
  MessageDlg(error.what(), mtError, mbOK, 0);
}

// A second box for an error raised while one is up could fail the same way again and
// again, so such an error, like one of the box itself, goes to standard error.
void TApplication::HandleException(const std::exception& error) {
  if (showingError_) {
    std::cerr << error.what() << "\n";
    return;
  }
  showingError_ = true;
  const auto done = [this] { showingError_ = false; };
  try {
    ShowException(error);
  } catch (const EHostStall&) {
    done();
    throw;
  } catch (const std::exception& boxError) {
    std::cerr << error.what() << "\n"
              << FormatText(_("(the error box could not be shown: {reason})"),
                            {{"reason", boxError.what()}})
              << "\n";
  } catch (...) {
    std::cerr << error.what() << "\n";
  }
  done();
}

void TApplication::BeginModal(TForm* form) {
  modalForms_.push_back(form);
  UpdateInputAcceptance();
}

void TApplication::EndModal(TForm* form) {
  std::erase(modalForms_, form);
  UpdateInputAcceptance();
}

void TApplication::UpdateInputAcceptance() {
  const TForm* modal = ModalForm();
  for (TTopWindow* w : TTopWindow::All()) w->SetAcceptsInput(!modal || &w->Root() == modal);
}

void TApplication::ReleaseForm(TForm* form) {
  if (std::find(released_.begin(), released_.end(), form) == released_.end())
    released_.push_back(form);
}

void TApplication::DestroyReleasedForms() {
  std::vector<TForm*> forms = std::move(released_);
  released_.clear();
  for (TForm* f : forms) {
    if (f == mainForm_) mainForm_ = nullptr;
    delete f;
  }
}

void InitPlatform(THost& host) {
  SetHost(&host);
  Application = new TApplication();
}

void DonePlatform() {
  delete Application;
  Application = nullptr;
  SetHost(nullptr);
}
