// The help file reader: what a good file becomes, and every fault with its line.
#include "platform/help/HelpFile.h"

#include <gtest/gtest.h>

#include "platform/help/HelpFileError.h"
#include "platform/resources/DataFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using K = THelpBlockKind;

// The spans of a block without links: a single one with an empty target.
std::vector<THelpSpan> Plain(const std::string& text) {
  return {{text, ""}};
}

TEST(HelpFileTest, ReadsTopicsBlocksAndLinks) {
  // The text mixes a byte order mark, both kinds of line end, tabs and runs of spaces on purpose,
  // as none of them may show up in the spans.
  const THelpFile file = THelpFile::Parse(
      "\xEF\xBB\xBF\r\n"
      "@topic contents   Help  for\tall\r\n"
      "Choose one:\r\n"
      "\n"
      "- [First   topic](first)\n"
      "- [Second](second-2), which\n"
      "  goes on here\n"
      "@topic first The first\n"
      "# A   heading\n"
      "Text  with\ta [link](contents)'s end,\n"
      "continued [a](first) [b](first).\n"
      "\n"
      "\n"
      "Another paragraph.\n"
      "@topic second-2 The second\n"
      "Last line without a line end",
      "test.hlp");

  EXPECT_EQ(file.FileName(), "test.hlp");
  ASSERT_EQ(file.Topics().size(), 3u);
  // Contents() is the first topic of the file, whatever its id; other tests get "a" or "top" from
  // it.
  const THelpTopic& contents = file.Contents();
  EXPECT_EQ(contents.Id, "contents");
  EXPECT_EQ(contents.Title, "Help for all");
  // Lines count from 1, and the first holds just the byte order mark.
  EXPECT_EQ(contents.Line, 2);
  ASSERT_EQ(contents.Blocks.size(), 3u);
  EXPECT_EQ(contents.Blocks[0].Kind, K::Paragraph);
  EXPECT_EQ(contents.Blocks[0].Spans, Plain("Choose one:"));
  EXPECT_EQ(contents.Blocks[1].Kind, K::Bullet);
  EXPECT_EQ(contents.Blocks[1].Spans, (std::vector<THelpSpan>{{"First topic", "first"}}));
  EXPECT_EQ(contents.Blocks[2].Kind, K::Bullet);
  // The indented line carries on the bullet item, joined to it by a single space.
  EXPECT_EQ(contents.Blocks[2].Spans,
            (std::vector<THelpSpan>{{"Second", "second-2"}, {", which goes on here", ""}}));

  const THelpTopic* first = file.Find("first");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Line, 8);
  ASSERT_EQ(first->Blocks.size(), 3u);
  EXPECT_EQ(first->Blocks[0].Kind, K::Heading);
  EXPECT_EQ(first->Blocks[0].Spans, Plain("A heading"));
  EXPECT_EQ(first->Blocks[1].Kind, K::Paragraph);
  // The line break inside the paragraph becomes one space, and the space between two neighbouring
  // links is a span of its own.
  EXPECT_EQ(first->Blocks[1].Spans, (std::vector<THelpSpan>{{"Text with a ", ""},
                                                            {"link", "contents"},
                                                            {"'s end, continued ", ""},
                                                            {"a", "first"},
                                                            {" ", ""},
                                                            {"b", "first"},
                                                            {".", ""}}));
  // Two blank lines in a row end the paragraph once and leave no empty block behind.
  EXPECT_EQ(first->Blocks[2].Spans, Plain("Another paragraph."));

  ASSERT_NE(file.Find("second-2"), nullptr);
  EXPECT_EQ(file.Find("second-2")->Blocks[0].Spans, Plain("Last line without a line end"));
  // An unknown id gives a null pointer, not an exception.
  EXPECT_EQ(file.Find("nothing"), nullptr);
}

TEST(HelpFileTest, AHeadingEndsItsBlockAndTheNextLineStartsAParagraph) {
  const THelpFile file = THelpFile::Parse(
      "@topic a A\n"
      "- item\n"
      "# Heading\n"
      "after the heading\n"
      "more\n",
      "f");
  // The heading ends the bullet item without a blank line between them, and takes in none of the
  // text that follows it.
  const auto& blocks = file.Contents().Blocks;
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].Kind, K::Bullet);
  EXPECT_EQ(blocks[1].Kind, K::Heading);
  EXPECT_EQ(blocks[2].Kind, K::Paragraph);
  EXPECT_EQ(blocks[2].Spans, Plain("after the heading more"));
}

TEST(HelpFileTest, MarkersWithoutTheirSpaceAreOrdinaryText) {
  const THelpFile file = THelpFile::Parse("@topic a A\n#5 and -3 are text\n", "f");
  // "#" and "-" start a heading or a bullet item only when a space follows them.
  ASSERT_EQ(file.Contents().Blocks.size(), 1u);
  EXPECT_EQ(file.Contents().Blocks[0].Kind, K::Paragraph);
  EXPECT_EQ(file.Contents().Blocks[0].Spans, Plain("#5 and -3 are text"));
}

TEST(HelpFileTest, AWrittenExampleKeepsItsSpokenWords) {
  const THelpFile file = THelpFile::Parse(
      "@topic a A\n"
      "The scale [F# G#  A#]{F sharp,  G sharp, A sharp}, then [C#]{C sharp}.\n"
      "- [a](a)[1# f]{one sharp, F sharp} [b](a)\n",
      "f");
  const auto& blocks = file.Contents().Blocks;
  ASSERT_EQ(blocks.size(), 2u);
  // The third field holds the spoken words and the link target stays empty. Runs of spaces shrink
  // to one in both the written and the spoken part.
  EXPECT_EQ(blocks[0].Spans, (std::vector<THelpSpan>{{"The scale ", ""},
                                                     {"F# G# A#", "", "F sharp, G sharp, A sharp"},
                                                     {", then ", ""},
                                                     {"C#", "", "C sharp"},
                                                     {".", ""}}));
  // The link and the example touch, so no span stands between them, unlike the space before the
  // last link.
  EXPECT_EQ(blocks[1].Spans,
            (std::vector<THelpSpan>{
                {"a", "a"}, {"1# f", "", "one sharp, F sharp"}, {" ", ""}, {"b", "a"}}));
}

// A text that must be refused, with the line and a part of the reason that the error has to give.
struct TMalformed {
  const char* Name;
  // A std::string and not a char pointer, because one of the cases holds a NUL byte.
  std::string Text;
  // 0 stands for a fault of the file as a whole, which belongs to no line.
  int Line;
  const char* Reason;  // a part of the reason
};
void PrintTo(const TMalformed& c, std::ostream* os) {
  *os << c.Name << " (line " << c.Line << ": \"" << c.Reason << "\")";
}

class HelpFileMalformedTest : public testing::TestWithParam<TMalformed> {};

TEST_P(HelpFileMalformedTest, IsRefusedWithFileAndLine) {
  const TMalformed& c = GetParam();
  try {
    THelpFile::Parse(c.Text, "bad.hlp");
    FAIL() << "no error for " << c.Name;
  } catch (const EHelpFileError& e) {
    EXPECT_EQ(e.FileName, "bad.hlp");
    EXPECT_EQ(e.Line, c.Line) << e.what();
    // Looks for a part only, so the wording around it may change without breaking the case.
    EXPECT_NE(e.Reason.find(c.Reason), std::string::npos) << e.what();
    const std::string where = c.Line > 0 ? "line " + std::to_string(c.Line) + ": " : "";
    EXPECT_EQ(e.Message(), "Cannot show the help file \"bad.hlp\": " + where + e.Reason);
  }
}

const std::string kTop = "@topic top Top\ntext\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileMalformedTest,
    testing::Values(
        TMalformed{"Empty", "", 0, "holds no topics"},
        TMalformed{"OnlyBlankLines", "\n  \n\t\n", 0, "holds no topics"},
        TMalformed{"TextBeforeFirstTopic", "\nhello\n@topic a A\nx\n", 2, "before the first"},
        TMalformed{"UnknownDirective", kTop + "@topics x Y\n", 3, "unknown directive \"@topics\""},
        TMalformed{"TopicWithoutId", "@topic\n", 1, "needs an id and a title"},
        TMalformed{"TopicWithoutTitle", "@topic lonely\nx\n", 1, "needs a title"},
        TMalformed{"UpperCaseId", "@topic Top Top\nx\n", 1, "lower-case letters"},
        TMalformed{"IdWithDot", "@topic a.b T\nx\n", 1, "lower-case letters"},
        TMalformed{"IdTooLong", "@topic " + std::string(kHelpMaxIdLength + 1, 'a') + " T\nx\n", 1,
                   "1 to 64"},
        TMalformed{"DuplicateId", kTop + "@topic b B\ny\n@topic top Again\nz\n", 5,
                   "\"top\" is already used on line 1"},
        TMalformed{"TopicWithoutText", "@topic a A\n\n@topic b B\nx\n", 1, "\"a\" has no text"},
        TMalformed{"LastTopicWithoutText", kTop + "@topic b B\n\n", 3, "\"b\" has no text"},
        TMalformed{"EmptyHeading", kTop + "#\n", 3, "heading needs text"},
        TMalformed{"EmptyBullet", kTop + "-   \n", 3, "bullet item needs text"},
        TMalformed{"UnknownLinkTarget", kTop + "see [this](nowhere) and [top](top)\n", 3,
                   "\"nowhere\" is not a topic of the file"},
        TMalformed{"FirstUnknownTargetIsNamed", kTop + "[a](x)\n[b](y)\n", 3, "\"x\""},
        TMalformed{"LinkTargetNotAnId", kTop + "[a](Top)\n", 3, "\"Top\" is not a topic id"},
        TMalformed{"EmptyLinkTarget", kTop + "[a]()\n", 3, "\"\" is not a topic id"},
        TMalformed{"UnclosedBracket", kTop + "a [b\n", 3, "\"]\" is missing"},
        TMalformed{"LinkAcrossLines", kTop + "a [b\nc](top)\n", 3, "\"]\" is missing"},
        TMalformed{"UnclosedParenthesis", kTop + "[b](top\n", 3, "\")\" is missing"},
        TMalformed{"NoParenthesis", kTop + "[b] (top)\n", 3, "must follow \"[b]\""},
        TMalformed{"BracketAtLineEnd", kTop + "[b]\n", 3, "must follow \"[b]\""},
        TMalformed{"UnclosedSpokenWords", kTop + "[F#]{F sharp\n", 3,
                   "spoken words of \"[F#]\" are not closed"},
        TMalformed{"SpokenWordsAcrossLines", kTop + "[F#]{F\nsharp}\n", 3, "\"}\" is missing"},
        TMalformed{"EmptySpokenWords", kTop + "[F#]{}\n", 3, "are empty"},
        TMalformed{"SpokenWordsWithOuterSpace", kTop + "[F#]{ F sharp}\n", 3,
                   "begin or end with a space"},
        TMalformed{"NestedBracket", kTop + "[a [b](top)\n", 3, "may not hold \"[\""},
        TMalformed{"EmptyLinkText", kTop + "[](top)\n", 3, "needs text"},
        TMalformed{"LinkTextWithOuterSpace", kTop + "[ a](top)\n", 3, "begin or end with a space"},
        TMalformed{"ControlCharacter", kTop + "a\x01z\n", 3, "control character 0x01"},
        TMalformed{"Delete", kTop + "a\x7Fz\n", 3, "control character 0x7F"},
        TMalformed{"LoneCarriageReturn", kTop + "a\rb\n", 3, "control character 0x0D"},
        TMalformed{"NulByte", kTop + std::string("a\0b\n", 4), 3, "control character 0x00"},
        TMalformed{"InvalidUtf8", kTop + "caf\xE9\n", 3, "not valid UTF-8"},
        TMalformed{"OverlongUtf8", kTop + "\xC0\xAF\n", 3, "not valid UTF-8"},
        TMalformed{"Utf8Surrogate", kTop + "\xED\xA0\x80\n", 3, "not valid UTF-8"},
        TMalformed{"Utf8PastUnicode", kTop + "\xF4\x90\x80\x80\n", 3, "not valid UTF-8"},
        TMalformed{"Utf8CutShort", kTop + "\xE2\x80", 3, "not valid UTF-8"},
        TMalformed{"LineTooLong", kTop + std::string(kHelpMaxLineLength + 1, 'x') + "\n", 3,
                   "longer than 1000 bytes"},
        TMalformed{"FileTooLarge", kTop + std::string(kHelpMaxFileSize, '\n'), 0,
                   "larger than 1 MiB"}),
    [](const testing::TestParamInfo<TMalformed>& p) { return p.param.Name; });

TEST(HelpFileTest, AcceptsTheLongestLineAndWellFormedUtf8) {
  // The limit counts bytes, not characters: the accented letter takes two and the space one, hence
  // the 3. With a limit of 1000 that leaves 997 times x.
  const std::string longest = std::string(kHelpMaxLineLength - 3, 'x') + " \xC3\xA9";
  ASSERT_EQ(longest.size(), kHelpMaxLineLength);
  // Sequences of three and four bytes, to go with the two-byte one above.
  const std::string next = "\xE2\x99\xAF \xF0\x9D\x84\x9E";
  const THelpFile file = THelpFile::Parse("@topic a A\n" + longest + "\n" + next + "\n", "f");
  // The joined paragraph is longer than the limit, which applies to a line of the file and not to
  // a block.
  EXPECT_EQ(file.Contents().Blocks[0].Spans, Plain(longest + " " + next));
}

class HelpFileLoadTest : public testing::Test {
 protected:
  // Being a member, it gives each test its own folder, so files of the same name do not meet.
  TTempFolder folder_;
};

TEST_F(HelpFileLoadTest, ReadsAFileAndNamesItInErrors) {
  // Write returns the path of the new file, which is what Load takes.
  EXPECT_EQ(THelpFile::Load(folder_.Write("good.hlp", kTop)).Contents().Id, "top");
  const std::string bad = folder_.Write("bad.hlp", kTop + "[x](y)\n");
  try {
    THelpFile::Load(bad);
    FAIL();
  } catch (const EHelpFileError& e) {
    // The error carries the path as it was given to Load, not just the last part of it.
    EXPECT_EQ(e.FileName, bad);
    EXPECT_EQ(e.Line, 3);
  }
}

// Found and read as every data file is (the resolver's own cases are in DataFilesTest),
// with the help file's own limit.
TEST_F(HelpFileLoadTest, FaultsOfTheFileAsAWholeAreTheDataFilesRefusals) {
  // This path is only put together and no file is written there.
  const std::string missing = (folder_.Path() / "missing.hlp").string();
  // The contents of kTop come on top of a full limit of spaces, so the file is too large by
  // exactly that much.
  const std::string huge = folder_.Write("huge.hlp", kTop + std::string(kHelpMaxFileSize, ' '));
  // These faults come as EDataFileError with the whole message compared, path included. Parse
  // reports a text that is too large as an EHelpFileError instead, as the FileTooLarge case shows.
  const struct {
    std::string Path;
    std::string Message;
  } cases[] = {
      {missing, "Cannot find the file " + missing},
      {folder_.Path().string(), folder_.Path().string() + " is a folder, not a file"},
      {huge, huge + " is too large: it holds more than 1 MiB"},
  };
  for (const auto& c : cases) {
    try {
      THelpFile::Load(c.Path);
      // Does not leave the test, unlike FAIL, so the remaining paths are still tried.
      ADD_FAILURE() << c.Path;
    } catch (const EDataFileError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

}  // namespace
