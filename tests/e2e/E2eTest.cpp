/*
 * Gives each test its own X server, starts programs on it and keeps the last picture taken of its
 * screen. SetUp has to make the server before Launch or Screen can be used. TearDown ends the
 * programs before the server they draw on, and saves the picture only if the test failed and had
 * looked at the screen.
 */
#include "tests/e2e/E2eTest.h"

#include <chrono>
#include <filesystem>
#include <iostream>

void TE2eTest::SetUp() {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (!TProcess::Installed(tool))
      GTEST_SKIP() << tool << " is not installed (Debian packages xvfb and xdotool)";
  server_ = std::make_unique<TXServer>(screenWidth_, screenHeight_);
}

void TE2eTest::TearDown() {
  programs_.clear();
  if (HasFailure() && lastShot_) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Names of parameterised tests contain slashes, which would be read as folders in the path.
    for (char& c : name)
      if (c == '/') c = '_';
    const std::string path = std::string(E2E_ARTIFACT_DIR) + "/" + name + ".ppm";
    lastShot_->SavePpm(path);
    std::cerr << "screenshot saved as " << path << "\n";
  }
  server_.reset();
}

TProcess& TE2eTest::Launch(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env, const std::string& folder) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string workDir =
      folder.empty() ? std::filesystem::path(program).parent_path().string() : folder;
  // In a sanitizer build, libraries below SDL report what they keep until exit.
  const std::string lsan =
      "LSAN_OPTIONS=suppressions=" E2E_SOURCE_DIR "/lsan.supp:print_suppressions=0";
  std::vector<std::string> changes = X().ClientEnv();
  changes.push_back(lsan);
  // The caller's settings go in last, after the server's and the sanitizer's.
  changes.insert(changes.end(), env.begin(), env.end());
  programs_.push_back(
      std::make_unique<TProcess>(argv, TProcessOptions{.Env = changes, .WorkDir = workDir}));
  return *programs_.back();
}

// The reference is to the one stored picture, so the next call replaces what it shows; copy it to
// compare two moments.
const TScreenshot& TE2eTest::Screen() {
  lastShot_ = X().Screenshot();
  return *lastShot_;
}

bool TE2eTest::WaitForScreen(const std::function<bool(const TScreenshot&)>& holds, int timeoutMs) {
  return WaitUntil([&] { return holds(Screen()); }, timeoutMs, std::chrono::milliseconds(20));
}
