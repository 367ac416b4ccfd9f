// TApplication: creates the main form, runs the message loop until it closes, paints
// when idle, shows every error that reaches the loop (from a handler, a paint or other
// idle work) in a message box and carries on, and passes help requests to the help
// viewer.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/classes/Component.h"
#include "platform/graphics/Color.h"
#include "platform/host/Host.h"

class TForm;

// Help commands.
constexpr int HELP_CONTEXT = 1;
constexpr int HELP_QUIT = 2;
constexpr int HELP_CONTENTS = 3;

class TApplication : public TComponent {
  TM_CLASS_INFO
 public:
  TApplication();
  ~TApplication() override;

  // Creates a form owned by the application; the first one becomes the main form.
  template <class F>
  void CreateForm(F*& reference) {
    reference = new F(this);
    if (!mainForm_) mainForm_ = reference;
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and handles messages until the program ends.
  void Run();
  // Handles every waiting event, then repaints what is dirty; returns without waiting.
  void ProcessMessages();
  // Waits for one event and handles it, repainting first when there is nothing to do.
  void HandleMessage();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& f) { helpFile_ = f; }
  // Asks the help viewer to show the help file; HELP_CONTENTS shows its contents page.
  bool HelpCommand(int command, int data);
  // Where HelpCommand sends its requests; with none set, it does nothing. The help
  // viewer stands above the forms, so the program's start-up sets it here.
  using THelpViewerHook = std::function<bool(const std::string& fileName, int command, int data)>;
  void SetHelpViewer(THelpViewerHook viewer) { helpViewer_ = std::move(viewer); }

  // The program's icon (the "MAINICON" icon resource) at the sizes the desktop shows, for
  // the windows it opens.
  const std::vector<TIconPicture>& Icons() const { return icons_; }

  // Shows an error's text in an error message box.
  void ShowException(const std::exception& error);
  // What the loop does with an error that reached it: shows it in the error box, or on
  // standard error when it arose while an error box was up or the box cannot be shown.
  void HandleException(const std::exception& error);

  // Modal windows, innermost last; while any runs only it takes input.
  void BeginModal(TForm* form);
  void EndModal(TForm* form);
  TForm* ModalForm() const { return modalForms_.empty() ? nullptr : modalForms_.back(); }

  // Forms whose close action was caFree, destroyed when the current message is done.
  void ReleaseForm(TForm* form);

 private:
  // Runs one step of the loop; an error it raises is handled and the loop carries on.
  template <class Step>
  void Guarded(Step&& step);
  void Dispatch(const THostEvent& event);
  void Idle();
  void DestroyReleasedForms();
  void UpdateInputAcceptance();

  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool showingError_ = false;
  std::string title_;
  std::string helpFile_;
  THelpViewerHook helpViewer_;
  std::vector<TForm*> modalForms_;
  std::vector<TForm*> released_;
  std::vector<TIconPicture> icons_;
};

extern TApplication* Application;

// Sets the host and creates Application.
void InitPlatform(THost& host);
// Destroys Application and every form it owns.
void DonePlatform();
