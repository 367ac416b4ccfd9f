// Laying a topic out: lines broken at spaces to fit, links as runs of their own whose
// rectangles are where they are drawn, headings and bullet items spaced and indented.
#include "platform/help/HelpPageLayout.h"

#include <gtest/gtest.h>

namespace {

// Every byte is 10 pixels wide; lines are 30 (title), 20 (heading) and 16 (body) high.
class TFixedMetrics : public THelpMetrics {
 public:
  int TextWidth(THelpFont, const std::string& text) override {
    return 10 * static_cast<int>(text.size());
  }
  int LineHeight(THelpFont font) override {
    return font == THelpFont::Title ? 30 : font == THelpFont::Heading ? 20 : 16;
  }
};

// What a run shows, for comparing pages at a glance.
struct TRunSeen {
  std::string Text;
  TRect Bounds;
  std::string Target;
  friend bool operator==(const TRunSeen&, const TRunSeen&) = default;
  friend std::ostream& operator<<(std::ostream& os, const TRunSeen& r) {
    return os << '"' << r.Text << "\" (" << r.Bounds.Left << "," << r.Bounds.Top << ")-("
              << r.Bounds.Right << "," << r.Bounds.Bottom << ") -> \"" << r.Target << '"';
  }
};

std::vector<TRunSeen> Seen(const THelpPage& page) {
  std::vector<TRunSeen> runs;
  for (const THelpRun& r : page.Runs) runs.push_back({r.Text, r.Bounds, r.Target});
  return runs;
}

THelpTopic Topic(std::vector<THelpBlock> blocks) {
  return {"t", "T", 1, std::move(blocks)};
}

// The title takes the first 30 pixels below the margin; a first block starts half a
// body line (8) below it, at 12 + 30 + 8.
constexpr int kFirst = 50;

// 24 pixels of margins plus room for `chars` characters.
int WidthFor(int chars) {
  return 2 * kHelpMargin + 10 * chars;
}

TEST(HelpPageLayoutTest, BreaksLinesAtTheLastSpaceThatFits) {
  TFixedMetrics m;
  const THelpPage page = LayoutHelpTopic(
      Topic({{THelpBlockKind::Paragraph, {{"aaa bbb ccc dddddddddd e", ""}}}}), WidthFor(8), m);
  EXPECT_EQ(Seen(page), (std::vector<TRunSeen>{
                            {"T", {12, 12, 22, 42}, ""},
                            {"aaa bbb", {12, kFirst, 82, kFirst + 16}, ""},
                            {"ccc", {12, kFirst + 16, 42, kFirst + 32}, ""},
                            // Wider than the line: alone on its own.
                            {"dddddddddd", {12, kFirst + 32, 112, kFirst + 48}, ""},
                            {"e", {12, kFirst + 48, 22, kFirst + 64}, ""},
                        }));
  EXPECT_EQ(page.Height, kFirst + 64 + kHelpMargin);
}

TEST(HelpPageLayoutTest, LinksAreRunsOfTheirOwnAndKeepTheirSpaces) {
  TFixedMetrics m;
  const THelpPage page = LayoutHelpTopic(Topic({{THelpBlockKind::Paragraph,
                                                 {{"see ", ""},
                                                  {"G major", "g"},
                                                  {"'s key and ", ""},
                                                  {"the circle of fifths", "circle"},
                                                  {".", ""}}}}),
                                         WidthFor(25), m);
  EXPECT_EQ(Seen(page), (std::vector<TRunSeen>{
                            {"T", {12, 12, 22, 42}, ""},
                            {"see ", {12, kFirst, 52, kFirst + 16}, ""},
                            {"G major", {52, kFirst, 122, kFirst + 16}, "g"},
                            {"'s key and ", {122, kFirst, 232, kFirst + 16}, ""},
                            // A link broken over two lines is two rectangles.
                            {"the", {232, kFirst, 262, kFirst + 16}, "circle"},
                            {"circle of fifths", {12, kFirst + 16, 172, kFirst + 32}, "circle"},
                            {".", {172, kFirst + 16, 182, kFirst + 32}, ""},
                        }));
}

TEST(HelpPageLayoutTest, ASpaceBetweenTwoLinksBelongsToNeither) {
  TFixedMetrics m;
  const THelpPage page = LayoutHelpTopic(
      Topic({{THelpBlockKind::Paragraph, {{"a", "x"}, {" ", ""}, {"b", "y"}}}}), WidthFor(20), m);
  ASSERT_EQ(page.Runs.size(), 4u);
  EXPECT_EQ((TRunSeen{page.Runs[2].Text, page.Runs[2].Bounds, page.Runs[2].Target}),
            (TRunSeen{" ", {22, kFirst, 32, kFirst + 16}, ""}));
}

TEST(HelpPageLayoutTest, AWrittenExampleIsOneUnbrokenRunThatKeepsItsSpokenWords) {
  TFixedMetrics m;
  // "as" fits the 8 places of the first line, "E F# G A" does not: it moves whole to the
  // next line, with the full stop that follows it.
  const THelpPage page = LayoutHelpTopic(Topic({{THelpBlockKind::Paragraph,
                                                 {{"as ", ""},
                                                  {"E F# G A", "", "E, F sharp, G, A"},
                                                  {". ", ""},
                                                  {"1# f", "", "one sharp, F sharp"},
                                                  {" too", ""}}}}),
                                         WidthFor(9), m);
  std::vector<std::pair<TRunSeen, std::string>> seen;
  for (const THelpRun& r : page.Runs) seen.push_back({{r.Text, r.Bounds, r.Target}, r.Spoken});
  EXPECT_EQ(seen, (std::vector<std::pair<TRunSeen, std::string>>{
                      {{"T", {12, 12, 22, 42}, ""}, ""},
                      {{"as", {12, kFirst, 32, kFirst + 16}, ""}, ""},
                      {{"E F# G A", {12, kFirst + 16, 92, kFirst + 32}, ""}, "E, F sharp, G, A"},
                      {{".", {92, kFirst + 16, 102, kFirst + 32}, ""}, ""},
                      {{"1# f", {12, kFirst + 32, 52, kFirst + 48}, ""}, "one sharp, F sharp"},
                      {{" too", {52, kFirst + 32, 92, kFirst + 48}, ""}, ""},
                  }));
}

TEST(HelpPageLayoutTest, SpacesHeadingsAndIndentsBulletItems) {
  TFixedMetrics m;
  const THelpPage page = LayoutHelpTopic(Topic({
                                             {THelpBlockKind::Heading, {{"H", ""}}},
                                             {THelpBlockKind::Paragraph, {{"p", ""}}},
                                             {THelpBlockKind::Bullet, {{"one two", ""}}},
                                             {THelpBlockKind::Bullet, {{"three", ""}}},
                                             {THelpBlockKind::Heading, {{"K", ""}}},
                                         }),
                                         WidthFor(7), m);
  constexpr int b = kHelpMargin + kHelpBulletIndent;
  // H at 50..70; p half a line lower at 78..94; the first item at 102, wrapped to two
  // lines; the second a quarter line below at 138; the heading a full line below at 170.
  EXPECT_EQ(Seen(page), (std::vector<TRunSeen>{
                            {"T", {12, 12, 22, 42}, ""},
                            {"H", {12, 50, 22, 70}, ""},
                            {"p", {12, 78, 22, 94}, ""},
                            {kHelpBullet, {12, 102, 42, 118}, ""},
                            {"one", {b, 102, b + 30, 118}, ""},
                            {"two", {b, 118, b + 30, 134}, ""},
                            {kHelpBullet, {12, 138, 42, 154}, ""},
                            {"three", {b, 138, b + 50, 154}, ""},
                            {"K", {12, 170, 22, 190}, ""},
                        }));
  EXPECT_EQ(page.Height, 190 + kHelpMargin);
}

}  // namespace
