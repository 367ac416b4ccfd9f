#include "tests/e2e/ScreenReader.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/FileText.h"
#include "tests/support/Wait.h"

namespace {

constexpr const char* kOrca = "/usr/bin/orca";
constexpr const char* kSpeechModule = "/usr/lib/speech-dispatcher-modules/sd_dummy";

// Orca's debug log is a Python file, written in blocks unless told otherwise; Orca
// imports this from its settings folder as it starts, which is how a user customizes
// it, and so writes each line as it comes.
constexpr const char* kCustomizations =
    "from orca import debug\n"
    "if debug.debugFile:\n"
    "    debug.debugFile.reconfigure(line_buffering=True)\n";

// The speech server with only the dummy module, whose sound goes to libao's null output.
constexpr const char* kSpeechConfig =
    "AudioOutputMethod \"libao\"\n"
    "DefaultModule \"dummy\"\n";

// Where an utterance's text begins in a line of the log: after "SPEECH OUTPUT: '", or for
// what say-all reads after "SAY ALL: [object] '"; npos for other lines.
size_t UtteranceStart(const std::string& line) {
  const std::string speech = "SPEECH OUTPUT: '";
  if (const size_t at = line.find(speech); at != std::string::npos) return at + speech.size();
  const size_t sayAll = line.find("SAY ALL: [");
  if (sayAll == std::string::npos) return std::string::npos;
  const size_t at = line.find("] '", sayAll);
  return at == std::string::npos ? std::string::npos : at + 3;
}

// The utterance's text when `text` (from its start) holds its end: the closing quote and
// Orca's note after it (the voice, or the offsets say-all read), or a quote ending it.
bool UtteranceEnd(const std::string& text, std::string& said) {
  size_t end = std::string::npos;
  for (const char* tail : {"'{", "' {", "' voice=", "' ("})
    if (const size_t at = text.rfind(tail); at != std::string::npos)
      end = end == std::string::npos ? at : std::max(end, at);
  if (end == std::string::npos && !text.empty() && text.back() == '\'') end = text.size() - 1;
  if (end == std::string::npos) return false;
  said = text.substr(0, end);
  while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
  return true;
}

// The /proc mount as this process sees it is shared with another mount namespace, so that
// a mount on it would reach that namespace too.
bool ProcMountIsShared() {
  std::ifstream in("/proc/self/mountinfo");
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string id, parent, device, root, point;
    fields >> id >> parent >> device >> root >> point;
    if (point != "/proc") continue;
    for (std::string field; fields >> field && field != "-";)
      if (field.starts_with("shared:")) return true;
    return false;
  }
  return true;  // not found: take the careful answer
}

// The start of a command that runs a program in a PID namespace of its own, with a /proc
// that shows that namespace alone. unshare's new mount namespace is normally made
// private; in a chroot, whose root is no mount point, that is refused, and the namespace
// may leave propagation as it is as long as the /proc it mounts over is shared with no
// other namespace.
const std::vector<std::string>& PrivateProcessView() {
  static const std::vector<std::string> command = [] {
    std::vector<std::string> usual{"unshare", "--pid", "--fork", "--mount-proc",
                                   "--kill-child=SIGTERM"};
    std::vector<std::string> probe = usual;
    probe.push_back("true");
    if (TProcess(probe, {.QuietStderr = true}).Wait(10000) == 0 || ProcMountIsShared())
      return usual;
    usual.push_back("--propagation=unchanged");
    return usual;
  }();
  return command;
}

}  // namespace

TScreenReader::TScreenReader(const TAccessibilityBus& bus) {
  namespace fs = std::filesystem;
  const fs::path home = folder_.Path() / "home";
  const fs::path config = folder_.Path() / "config";
  const fs::path prefs = folder_.Path() / "orca";
  fs::create_directories(home);
  fs::create_directories(config / "speech-dispatcher");
  fs::create_directories(prefs);
  std::ofstream(prefs / "orca-customizations.py") << kCustomizations;
  std::ofstream(config / "speech-dispatcher" / "speechd.conf") << kSpeechConfig;
  std::ofstream(home / ".libao") << "default_driver=null\n";
  log_ = (folder_.Path() / "orca.log").string();
  std::ofstream(log_).flush();

  std::vector<std::string> env = bus.ClientEnv();
  env.push_back("HOME=" + home.string());
  env.push_back("XDG_CONFIG_HOME=" + config.string());
  env.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
  std::vector<std::string> command = PrivateProcessView();
  command.insert(command.end(), {kOrca, "--user-prefs", prefs.string(), "--debug-file", log_});
  orca_ = std::make_unique<TProcess>(
      command, TProcessOptions{.Env = env, .StderrFile = (folder_.Path() / "orca.err").string()});
  // What it says after that is the test's. Orca writes its log in blocks until it has
  // read its settings, so an empty log says little: an Orca that gave up at once (no
  // display, another Orca, a namespace the system refused) is told by its status and
  // its own messages, without waiting out the bound.
  std::vector<std::string> heard;
  const auto on = [](const std::vector<std::string>& s) {
    return std::find(s.begin(), s.end(), "Screen reader on.") != s.end();
  };
  std::optional<int> ended;
  WaitToSay([&](const std::vector<std::string>& s) { return on(s) || (ended = orca_->Wait(0)); },
            heard, 30000);
  if (!on(heard)) {
    const std::string messages = FileText(folder_.Path() / "orca.err");
    throw std::runtime_error("Orca did not say it is on " +
                             (ended ? "and ended with status " + std::to_string(*ended) +
                                          ", saying:\n" + orca_->ReadAll(1000) + messages
                                    : "within 30 s; it wrote on its standard error:\n" + messages) +
                             "\nits log ends:\n" + LogTail());
  }
  said_.assign(std::find(heard.begin(), heard.end(), "Screen reader on.") + 1, heard.end());
}

TScreenReader::~TScreenReader() {
  if (orca_) orca_->Stop(5000);
}

void TScreenReader::ReadLog() {
  std::ifstream in(log_, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(readTo_));
  std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  readTo_ += chunk.size();
  pendingLine_ += chunk;
  // Only whole lines; an utterance with line breaks goes on, indented, on the next ones.
  for (size_t newline; (newline = pendingLine_.find('\n')) != std::string::npos;) {
    std::string line = pendingLine_.substr(0, newline);
    pendingLine_.erase(0, newline + 1);
    if (inUtterance_) {
      line.erase(0, line.find_first_not_of(' '));
      utterance_ += "\n" + line;
    } else if (const size_t start = UtteranceStart(line); start != std::string::npos) {
      utterance_ = line.substr(start);
      inUtterance_ = true;
    } else {
      continue;
    }
    std::string said;
    if (UtteranceEnd(utterance_, said)) {
      said_.push_back(said);
      inUtterance_ = false;
    }
  }
}

std::vector<std::string> TScreenReader::TakeSpeech() {
  ReadLog();
  return std::exchange(said_, {});
}

bool TScreenReader::WaitToSay(const std::function<bool(const std::vector<std::string>&)>& enough,
                              std::vector<std::string>& heard, int timeoutMs) {
  return WaitUntil(
      [&] {
        for (std::string& s : TakeSpeech()) heard.push_back(std::move(s));
        return enough(heard);
      },
      timeoutMs, std::chrono::milliseconds(20));
}

std::string TScreenReader::LogTail(size_t characters) const {
  const std::string all = FileText(log_);
  return all.size() > characters ? all.substr(all.size() - characters) : all;
}

bool TScreenReader::Installed() {
  return access(kOrca, X_OK) == 0 && access(kSpeechModule, X_OK) == 0 &&
         TProcess::Installed("unshare") && TProcess::Installed("speech-dispatcher");
}

std::string Transcript(const std::vector<std::string>& speech) {
  std::string all;
  for (const std::string& s : speech) all += (all.empty() ? "" : " | ") + s;
  return all;
}
