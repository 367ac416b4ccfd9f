// The program's own help file: it reads, its contents page leads to every topic, every
// link works in the viewer, and the keys it quotes are the keys the program shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "app/key_table.h"
#include "platform/help/HelpFile.h"
#include "platform/help/HelpPageView.h"
#include "platform/help/HelpViewer.h"
#include "tests/harness/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/platform/help/TonmiraHelpFile.h"

namespace {

std::set<std::string> Targets(const THelpTopic& topic) {
  std::set<std::string> targets;
  for (const THelpBlock& b : topic.Blocks)
    for (const THelpSpan& s : b.Spans)
      if (!s.Target.empty()) targets.insert(s.Target);
  return targets;
}

// The text after `label` up to the next `end`, or empty.
std::string After(const std::string& text, const std::string& label, char end) {
  const size_t start = text.find(label);
  if (start == std::string::npos) return "";
  const size_t from = start + label.size();
  return text.substr(from, text.find(end, from) - from);
}

TEST(TonmiraHelpTest, TheContentsPageLeadsToEveryTopic) {
  const THelpFile file = THelpFile::Load(kTonmiraHelpPath);
  EXPECT_EQ(file.Contents().Title, "Tonmira Help");
  const std::set<std::string> listed = Targets(file.Contents());
  for (const THelpTopic& topic : file.Topics()) {
    if (&topic == &file.Contents()) continue;
    EXPECT_TRUE(listed.contains(topic.Id)) << topic.Id;
  }
}

// The contents page lists the topics in reading order, and each topic ends with a link to
// the next one, the last back to the contents, so the help reads as a book.
TEST(TonmiraHelpTest, EveryTopicEndsWithALinkToTheNextInTheContentsOrder) {
  const THelpFile file = THelpFile::Load(kTonmiraHelpPath);
  std::vector<std::string> order;
  for (const THelpBlock& block : file.Contents().Blocks)
    for (const THelpSpan& s : block.Spans)
      if (!s.Target.empty() && block.Kind == THelpBlockKind::Bullet) order.push_back(s.Target);
  EXPECT_EQ(order.size() + 1, file.Topics().size()) << "each topic is listed once";
  for (size_t i = 0; i < order.size(); ++i) {
    const THelpTopic* topic = file.Find(order[i]);
    ASSERT_NE(topic, nullptr) << order[i];
    const std::string next = i + 1 < order.size() ? order[i + 1] : file.Contents().Id;
    const THelpBlock& last = topic->Blocks.back();
    ASSERT_EQ(last.Spans.size(), 3u) << topic->Id << ": \"" << BlockText(last) << "\"";
    EXPECT_EQ(last.Spans[0].Text, "Next: ") << topic->Id;
    EXPECT_EQ(last.Spans[1].Target, next) << topic->Id;
    EXPECT_EQ(last.Spans[2].Text, ".") << topic->Id;
  }
}

// Each worked example quotes a key's signature and its scales; they must be the texts that
// double-clicking that key shows.
TEST(TonmiraHelpTest, TheWorkedExamplesQuoteTheKeyTable) {
  const THelpFile file = THelpFile::Load(kTonmiraHelpPath);
  const THelpTopic* examples = file.Find("examples");
  ASSERT_NE(examples, nullptr);
  const TKeyRow* row = nullptr;
  int checked = 0;
  for (const THelpBlock& block : examples->Blocks) {
    const std::string text = BlockText(block);
    if (block.Kind == THelpBlockKind::Heading) row = nullptr;
    if (block.Kind != THelpBlockKind::Bullet) continue;
    if (text.starts_with("Signature \"")) {
      const std::string signature = After(text, "Signature \"", '"');
      row = nullptr;
      for (const TKeyRow& r : kKeyTable)
        if (r.Signature == signature) row = &r;
      ASSERT_NE(row, nullptr) << "no key has the signature \"" << signature << "\"";
    } else if (text.starts_with("Major scale: ")) {
      ASSERT_NE(row, nullptr) << text;
      EXPECT_EQ(After(text, "Major scale: ", '.') + " ", row->MajorScale);
      ++checked;
    } else if (text.starts_with("Relative minor: ")) {
      ASSERT_NE(row, nullptr) << text;
      EXPECT_EQ(After(text.substr(text.find(':') + 1), ": ", '.') + " ", row->MinorScale);
      ++checked;
    }
  }
  EXPECT_GE(checked, 12) << "the examples are no longer in the form this test reads";
}

TEST(TonmiraHelpTest, TheSignaturesItReadsOutAreTheProgramsOwn) {
  const THelpFile file = THelpFile::Load(kTonmiraHelpPath);
  const THelpTopic* reading = file.Find("reading");
  ASSERT_NE(reading, nullptr);
  int quoted = 0;
  for (const THelpBlock& block : reading->Blocks) {
    const std::string text = BlockText(block);
    if (block.Kind != THelpBlockKind::Bullet || !text.starts_with('"')) continue;
    const std::string signature = After(text, "\"", '"');
    // Only the examples, "<signature>": <what it means>.
    if (text.compare(signature.size() + 2, 1, ":") != 0) continue;
    bool known = false;
    for (const TKeyRow& r : kKeyTable) known = known || r.Signature == signature;
    EXPECT_TRUE(known) << "\"" << signature << "\"";
    ++quoted;
  }
  EXPECT_GE(quoted, 5);
}

class TonmiraHelpViewerTest : public PlatformTest {};

// The build puts the help file beside the program, where the Help command's bare name
// finds it from any current directory.
TEST_F(TonmiraHelpViewerTest, TheHelpCommandsBareNameFindsTheFileBesideTheProgram) {
  const TTempFolder elsewhere;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere.Path());
  const bool shown = ShowHelp("tonmira.HLP", HELP_CONTENTS, 0);
  std::filesystem::current_path(previous);
  ASSERT_TRUE(shown);
  EXPECT_EQ(std::filesystem::path(THelpViewer::Current()->Page().File().FileName()).filename(),
            "tonmira.HLP");
  EXPECT_EQ(THelpViewer::Current()->Page().Topic().Id, "contents");
}

// Every link of every topic, clicked where the viewer draws it, shows its topic, and no
// text runs past the page's right edge.
TEST_F(TonmiraHelpViewerTest, EveryLinkWorksWhereItIsDrawn) {
  ASSERT_TRUE(ShowHelp(kTonmiraHelpPath, HELP_CONTENTS, 0));
  THelpViewer& viewer = *THelpViewer::Current();
  TUi ui(host(), viewer);
  THelpPageView& page = viewer.Page();
  EXPECT_EQ(viewer.Caption(), "Tonmira Help");
  for (const THelpTopic& topic : page.File().Topics()) {
    SCOPED_TRACE(topic.Id);
    if (&page.Topic() != &topic) page.ShowTopic(topic.Id);
    ui.Process();
    for (size_t i = 0; i < page.Links().size(); ++i) {
      page.SetScrollTop(page.Links()[i].Bounds.Top + page.ScrollTop() - 40);
      ui.Process();
      const THelpLink link = page.Links()[i];
      EXPECT_LE(link.Bounds.Right, page.ClientWidth() - kHelpMargin) << link.Target;
      ui.Click(ui.At(page, {(link.Bounds.Left + link.Bounds.Right) / 2, link.Bounds.Top + 2}));
      EXPECT_EQ(page.Topic().Id, link.Target);
      ui.Key(vkBack);
      EXPECT_EQ(page.Topic().Id, topic.Id);
    }
  }
}

}  // namespace
