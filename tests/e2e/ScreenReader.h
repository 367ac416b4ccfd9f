// TScreenReader: the Orca screen reader itself, on a test's private session and
// accessibility buses, speaking through speech-dispatcher's dummy output module (which
// makes no sound), and what it says, read from its debug log. Orca refuses to start
// beside another Orca of the same user, so it runs in a process namespace of its own,
// where it and the speech server it starts are alone and end with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/AccessibilityBus.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

class TScreenReader {
 public:
  // Starts Orca and waits until it has said that it is on; throws std::runtime_error
  // when it does not within the time-out.
  explicit TScreenReader(const TAccessibilityBus& bus);
  ~TScreenReader();

  // What Orca has said since the last call that took it, one utterance an entry, with
  // the lines of what it read as one; say-all's reading counts as speech.
  std::vector<std::string> TakeSpeech();
  // Takes speech until `enough` holds of what was taken; false when `timeoutMs` passed
  // first. `heard` keeps all of it.
  bool WaitToSay(const std::function<bool(const std::vector<std::string>&)>& enough,
                 std::vector<std::string>& heard, int timeoutMs = 15000);
  // The debug log as it stands, for a failure's message.
  std::string LogTail(size_t characters = 6000) const;

  static bool Installed();

 private:
  void ReadLog();

  TTempFolder folder_;
  std::string log_;
  std::unique_ptr<TProcess> orca_;
  size_t readTo_ = 0;
  std::string pendingLine_;
  std::string utterance_;  // one that goes on over several lines
  bool inUtterance_ = false;
  std::vector<std::string> said_;
};

// The lines of `speech` joined with " | ", for messages and transcripts.
std::string Transcript(const std::vector<std::string>& speech);
