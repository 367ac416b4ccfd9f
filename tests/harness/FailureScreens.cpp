#include "tests/harness/FailureScreens.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/graphics/Bmp.h"

namespace {

// The listener gtest owns once it is appended; nullptr until the first Watch.
TFailureScreens* gListener = nullptr;

std::string TestFileName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return "unknown";
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

// Says on standard error where the screen went, or why it could not go there: the
// failure being reported matters more, so nothing here may throw into the test.
void SavePixels(int width, int height, const std::vector<TPixel>& pixels,
                const std::filesystem::path& path) {
  TBmpImage image;
  image.Width = width;
  image.Height = height;
  image.Pixels = pixels;
  try {
    const std::vector<uint8_t> bytes = EncodeBmp(image);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("the file cannot be written");
    std::cerr << "screen saved as " << path.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "cannot save the screen as " << path.string() << ": " << e.what() << "\n";
  }
}

void SaveScreen(const THeadlessHost::Window& window, const std::filesystem::path& path) {
  SavePixels(window.ScreenWidth, window.ScreenHeight, window.Screen, path);
}

std::filesystem::path ArtifactFolder() {
  const std::filesystem::path folder = TONMIRA_TEST_ARTIFACT_DIR;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace

void TFailureScreens::SavePicture(int width, int height, const std::vector<TPixel>& pixels,
                                  const std::string& what) {
  SavePixels(width, height, pixels, ArtifactFolder() / (TestFileName() + "." + what + ".bmp"));
}

void TFailureScreens::Watch(const THeadlessHost* host) {
  if (!gListener) {
    gListener = new TFailureScreens;
    ::testing::UnitTest::GetInstance()->listeners().Append(gListener);
  }
  gListener->host_ = host;
  // Asked here: gtest holds its lock while it reports a failure to the listeners.
  gListener->name_ = host ? TestFileName() : "";
  gListener->saved_ = false;
}

void TFailureScreens::OnTestPartResult(const ::testing::TestPartResult& result) {
  if (!result.failed() || !host_ || saved_) return;
  saved_ = true;
  const std::filesystem::path folder = ArtifactFolder();
  int count = 0;
  for (const THostWindow id : host_->Windows()) {
    const THeadlessHost::Window* window = host_->Find(id);
    if (!window || window->ScreenWidth <= 0 || window->ScreenHeight <= 0) continue;
    ++count;
    const std::string suffix = count == 1 ? "" : "." + std::to_string(count);
    SaveScreen(*window, folder / (name_ + suffix + ".bmp"));
  }
}
