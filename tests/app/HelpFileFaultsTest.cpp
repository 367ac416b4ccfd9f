// The Help command against a help file that cannot be shown, chosen on the real menu of
// the real main window: the current folder is searched first, so a bad file there is the
// one the viewer finds. Each time one error box names the file and says what is wrong,
// no viewer is left behind, the key shown before stays, and the window still answers.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/controls/Label.h"
#include "platform/help/HelpViewer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The program's own help file, as the build put it beside the program.
std::string RealHelpText() {
  return FileText(fs::read_symlink("/proc/self/exe").parent_path() / kHelpFile);
}

class HelpFileFaultsTest : public TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    Uncover();
    DoubleClickDisc(*FindKeyRow("Panel3"));  // D, shown before the fault
    Ui().AnswerDialogs();
  }

  // Chooses Help > Help and expects one error box saying `message`.
  void ExpectRefused(const std::string& message) {
    const size_t before = Ui().Dialogs().size();
    Ui().ChooseMenu("Help", "Help");
    ASSERT_EQ(Ui().Dialogs().size(), before + 1) << "one box";
    EXPECT_EQ(Ui().Dialogs().back().Title, "Error");
    EXPECT_EQ(Ui().Dialogs().back().Text, message);
    EXPECT_EQ(THelpViewer::Current(), nullptr) << "no viewer is left";
    EXPECT_EQ(host().Windows().size(), 1u) << "only the main window";
    EXPECT_EQ(Form().Label1->Caption(), FindKeyRow("Panel3")->Signature)
        << "the key shown before stays";
    // The window still answers: another key, and the menu again.
    DoubleClickDisc(*FindKeyRow("Panel2"));
    EXPECT_EQ(Form().Label1->Caption(), "1# f");
    DoubleClickDisc(*FindKeyRow("Panel3"));
  }

  const TTempFolder& Folder() const { return current_.Folder(); }
  // The path of `fileName` in the current folder, as the messages name it.
  std::string Here(const std::string& fileName) const {
    return (Folder().Path() / fileName).string();
  }

 private:
  TCurrentFolder current_;
};

TEST_F(HelpFileFaultsTest, EachBadHelpFileIsNamedWithWhatIsWrong) {
  const std::string real = RealHelpText();
  ASSERT_GT(real.size(), 1000u);
  // Cut after the contents page's first line with a link, whose topic no longer follows.
  const size_t firstLink = real.find("](");
  ASSERT_LT(firstLink, real.find("\n@topic", 1)) << "the contents page links to a topic";
  const std::string truncated = real.substr(0, real.find('\n', firstLink) + 1);
  const std::string firstTarget =
      real.substr(firstLink + 2, real.find(')', firstLink) - firstLink - 2);
  const size_t firstLinkLine = 1 + std::count(real.begin(), real.begin() + firstLink, '\n');
  std::string corrupt = real;
  corrupt.replace(corrupt.size() / 2, 4, "\xC3\x28\xFF\xFE");
  const size_t corruptLine = 1 + std::count(real.begin(), real.begin() + real.size() / 2, '\n');
  const struct {
    const char* Case;
    std::string Text;
    std::string Reason;
  } cases[] = {
      {"empty", "", "it holds no topics; a topic begins with a line \"@topic <id> <title>\""},
      {"a program, not a help file",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       "line 1: control character 0x7F in the text"},
      {"corrupt in the middle", corrupt,
       "line " + std::to_string(corruptLine) + ": the text is not valid UTF-8"},
      {"cut short", truncated,
       "line " + std::to_string(firstLinkLine) + ": the link target \"" + firstTarget +
           "\" is not a topic of the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    Folder().Write("TONMIRA.HLP", c.Text);
    ExpectRefused("Cannot show the help file \"" + Here("TONMIRA.HLP") + "\": " + c.Reason);
  }
}

TEST_F(HelpFileFaultsTest, AHugeHelpFileIsRefusedWithoutReadingItAll) {
  // Four gigabytes that take no room on the disc.
  const std::string file = Folder().Write("tonmira.hlp", "");
  fs::resize_file(file, 4ull << 30);
  ExpectRefused(Here("tonmira.hlp") + " is too large: it holds more than 1 MiB");
}

// A file that says it is an ordinary one and cannot be read from its start; and one the
// user may not read, which root always may.
TEST_F(HelpFileFaultsTest, AHelpFileThatCannotBeReadIsNamedWithTheSystemsReason) {
  fs::create_symlink("/proc/self/mem", Folder().Path() / "Tonmira.hlp");
  ExpectRefused("Cannot read the file " + Here("Tonmira.hlp") + ": input/output error");
  fs::remove(Folder().Path() / "Tonmira.hlp");
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file, so a file it may not read is none";
  const std::string file = Folder().Write("tonmira.HLP", RealHelpText());
  fs::permissions(file, fs::perms::none);
  ExpectRefused("Cannot read the file " + Here("tonmira.HLP") + ": permission denied");
}

}  // namespace
