// Arbitrary bytes for the help file reader: it either refuses them with EHelpFileError
// or gives topics whose links all lead to topics and whose text keeps the reader's
// promises; a page laid out from any topic stays on the page.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/help/HelpFile.h"
#include "platform/help/HelpFileError.h"
#include "platform/help/HelpPageLayout.h"

namespace {

class TByteMetrics : public THelpMetrics {
 public:
  int TextWidth(THelpFont, const std::string& text) override {
    return 7 * static_cast<int>(text.size());
  }
  int LineHeight(THelpFont font) override { return font == THelpFont::Title ? 24 : 16; }
};

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const THelpFile file = THelpFile::Parse(text, "fuzz.hlp");
    Check(!file.Topics().empty());
    TByteMetrics metrics;
    for (const THelpTopic& topic : file.Topics()) {
      Check(file.Find(topic.Id) == &topic);
      Check(!topic.Title.empty() && !topic.Blocks.empty());
      for (const THelpBlock& block : topic.Blocks) {
        Check(!block.Spans.empty());
        for (const THelpSpan& span : block.Spans) {
          Check(!span.Text.empty() && span.Text.find("  ") == std::string::npos);
          Check(span.Target.empty() || file.Find(span.Target) != nullptr);
          Check(span.Target.empty() || span.Spoken.empty());
          Check(span.Spoken.find("  ") == std::string::npos);
        }
        Check(block.Spans.front().Text.front() != ' ' && block.Spans.back().Text.back() != ' ');
      }
      const THelpPage page = LayoutHelpTopic(topic, 300, metrics);
      for (const THelpRun& run : page.Runs)
        Check(run.Bounds.Left >= kHelpMargin && run.Bounds.Top >= kHelpMargin &&
              run.Bounds.Bottom <= page.Height - kHelpMargin);
    }
  } catch (const EHelpFileError& error) {
    Check(error.Line >= 0);
  }
  return 0;
}
