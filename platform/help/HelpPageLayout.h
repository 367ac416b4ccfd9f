// Lays a help topic out for a page of a given width: its title, then each block broken
// into lines at spaces (a written example is never broken), headings in bold, bullet
// items indented behind a bullet. The result is a list of runs, each one piece of text in
// one font with its place on the page, so painting and hit-testing links read the same
// rectangles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/Types.h"
#include "platform/help/HelpFile.h"

enum class THelpFont : uint8_t { Title, Heading, Body };

// Text measurement in the fonts of a page.
class THelpMetrics {
 public:
  virtual ~THelpMetrics() = default;
  virtual int TextWidth(THelpFont font, const std::string& text) = 0;
  virtual int LineHeight(THelpFont font) = 0;
};

struct THelpRun {
  std::string Text;
  TRect Bounds;  // page coordinates: (0, 0) is the page's top-left corner
  THelpFont Font = THelpFont::Body;
  std::string Target;  // the topic a link leads to; empty for plain text
  std::string Spoken;  // what a screen reader says for a written example; empty elsewhere
};

struct THelpPage {
  std::vector<THelpRun> Runs;
  int Height = 0;  // of the whole page, margins included
};

// Space around the text, and the indent of a bullet item's text.
constexpr int kHelpMargin = 12;
constexpr int kHelpBulletIndent = 18;
constexpr const char* kHelpBullet = "\u2022";

THelpPage LayoutHelpTopic(const THelpTopic& topic, int width, THelpMetrics& metrics);
