// A chosen key reaches a screen reader in words, whichever way it is chosen: the chosen
// disc describes the result ("G major: one sharp, F sharp. Major scale: ..."), which a
// reader presents as the description of what has the focus; the three fields are named
// in words while their text stays what they draw.
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "app/main_window_texts.h"
#include "platform/accessibility/AccessibleView.h"
#include "platform/controls/Label.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// The key table's written forms read as a listener hears them, independently of the
// music core: "F#" is "F sharp", "Bb" "B flat"; "1# f" is "one sharp, F sharp".
std::string SpokenNote(const std::string& written) {
  std::string said(1, static_cast<char>(std::toupper(static_cast<unsigned char>(written[0]))));
  for (const char c : written.substr(1)) said += c == '#' ? " sharp" : " flat";
  return said;
}

std::vector<std::string> Words(std::string_view text, char separator) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c != separator) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::exchange(word, {}));
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string SpokenScale(std::string_view written) {
  std::string said;
  for (const std::string& note : Words(written, ' '))
    said += (said.empty() ? "" : ", ") + SpokenNote(note);
  return said;
}

std::string SpokenSignature(std::string_view written) {
  constexpr std::array<const char*, 8> kCounts{"no",   "one",  "two", "three",
                                               "four", "five", "six", "seven"};
  if (written == "no # or b") return "no sharps or flats";
  const std::vector<std::string> parts = Words(written, ' ');
  const int count = parts[0][0] - '0';
  const bool sharps = parts[0][1] == '#';
  std::string said =
      std::string(kCounts[count]) + (sharps ? " sharp" : " flat") + (count > 1 ? "s" : "");
  for (const std::string& letter : Words(parts[1], ','))
    said += ", " + SpokenNote(letter + (sharps ? "#" : "b"));
  return said;
}

std::string FirstNote(std::string_view scale) {
  return SpokenNote(Words(scale, ' ')[0]);
}

class TChosenKeyInWordsTest : public TMainWindowTest {
 protected:
  const TKeyRow& Row(std::string_view disc) { return *FindKeyRow(disc); }
  std::string Said(const TKeyRow& row) { return ChosenKeySentence(KeyTextsOf(row)); }
  TWinControl* Focused() { return Form().Window()->Focused(); }
};

TEST_F(TChosenKeyInWordsTest, EveryKeysSentenceSaysTheTablesTextsInWords) {
  EXPECT_EQ(Said(Row("Panel2")),
            "G major: one sharp, F sharp. Major scale: G, A, B, C, D, E, F sharp, G. Relative "
            "minor, E minor: E, F sharp, G, A, B, C, D, E.");
  for (const TKeyRow& row : kKeyTable) {
    const std::string expected =
        FirstNote(row.MajorScale) + " major: " + SpokenSignature(row.Signature) +
        ". Major scale: " + SpokenScale(row.MajorScale) + ". Relative minor, " +
        FirstNote(row.MinorScale) + " minor: " + SpokenScale(row.MinorScale) + ".";
    EXPECT_EQ(Said(row), expected) << row.Disc;
  }
}

// Each way of choosing leaves the same words on the chosen disc, which then has the
// focus, and the fields' text as drawn; the disc chosen before says nothing more.
TEST_F(TChosenKeyInWordsTest, ByKeysByAReadersActionOrByTheMouseTheDiscSaysTheResult) {
  Uncover();
  const TKeyRow& g = Row("Panel2");
  const TKeyRow& f = Row("Panel9");
  const TKeyRow& d = Row("Panel3");

  Disc(g).SetFocus();
  Ui().Key(vkReturn);
  EXPECT_EQ(AccessibleView::Description(Disc(g)), Said(g)) << "by the keyboard";
  EXPECT_EQ(Focused(), &Disc(g));

  std::vector<TAccessibleAction> actions = AccessibleView::Actions(Disc(f));
  ASSERT_FALSE(actions.empty());
  EXPECT_EQ(actions[0].Name, "activate");
  actions[0].Do();
  EXPECT_EQ(AccessibleView::Description(Disc(f)), Said(f)) << "by a reader's action";
  EXPECT_EQ(AccessibleView::Description(Disc(g)), "");
  EXPECT_EQ(Focused(), &Disc(f)) << "the reader follows the focus to the disc chosen";

  DoubleClickDisc(d);
  EXPECT_EQ(AccessibleView::Description(Disc(d)), Said(d)) << "by the mouse";
  EXPECT_EQ(AccessibleView::Description(Disc(f)), "");
  EXPECT_EQ(Focused(), &Disc(d)) << "a disc double-clicked takes the focus, as a button";

  EXPECT_EQ(AccessibleView::Text(*Form().Label1), " 2# f,c");
  EXPECT_EQ(AccessibleView::Text(*Form().Label18), d.MajorScale);
  EXPECT_EQ(AccessibleView::Text(*Form().Label19), d.MinorScale);
  EXPECT_EQ(AccessibleView::Name(*Form().Label1), "two sharps, F sharp, C sharp");
  EXPECT_EQ(AccessibleView::Name(*Form().Label18), "D, E, F sharp, G, A, B, C sharp, D");
  EXPECT_EQ(AccessibleView::Name(*Form().Label19), "B, C sharp, D, E, F sharp, G, A, B");
}

// What a reader is told, in order: a key chosen again is described afresh (cleared, then
// set), so that it is heard again; and the description is set before the focus moves, so
// that the reader hears it with the disc, once.
class TToldLog : public TAccessibilityListener {
 public:
  TToldLog() { SetAccessibilityListener(this); }
  ~TToldLog() override { SetAccessibilityListener(nullptr); }
  void Changed(TObject& object, TAccessibleChange change) override {
    if (change == TAccessibleChange::Description || change == TAccessibleChange::Focus)
      Told.push_back({&object, change, AccessibleView::Description(object)});
  }
  struct TTold {
    TObject* Object;
    TAccessibleChange Change;
    std::string Description;
    bool operator==(const TTold&) const = default;
  };
  std::vector<TTold> Told;
};

TEST_F(TChosenKeyInWordsTest, TheReaderIsToldTheWordsBeforeTheFocusAndAgainForTheSameKey) {
  Uncover();
  const TKeyRow& g = Row("Panel2");
  TToldLog log;
  DoubleClickDisc(g);
  using C = TAccessibleChange;
  const std::vector<TToldLog::TTold> first{{&Disc(g), C::Description, Said(g)},
                                           {&Disc(g), C::Focus, Said(g)}};
  EXPECT_EQ(log.Told, first);
  log.Told.clear();
  Ui().Key(vkReturn);
  const std::vector<TToldLog::TTold> again{{&Disc(g), C::Description, ""},
                                           {&Disc(g), C::Description, Said(g)}};
  EXPECT_EQ(log.Told, again);
}

}  // namespace
