// Every translated text fits the control the layout gives it, in every language and with
// every system of note names: the main window's headings, play boxes and discs, its fields
// after a double click on each of the fifteen keys, its menus, the staff and keyboard window
// for every key and scale, the message boxes' buttons and the help viewer's. The main
// window's size and its controls' places stay the layout's, and no disc's name or field is
// drawn smaller than it is read with ease.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/language.h"
#include "app/staff_window.h"
#include "music/TranslatedMusic.h"
#include "platform/controls/Label.h"
#include "platform/forms/MessageForm.h"
#include "platform/help/HelpViewer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/TestLanguage.h"
#include "tests/app/TextFit.h"

namespace {

struct TFitCase {
  std::string Language;
  std::optional<TNoteNameSystem> NoteNames;
};

std::string NameOf(const TFitCase& c) {
  std::string name = c.Language.empty() ? "en" : c.Language;
  if (c.NoteNames)
    name += *c.NoteNames == TNoteNameSystem::English  ? "_english"
            : *c.NoteNames == TNoteNameSystem::German ? "_german"
                                                      : "_solfege";
  return name;
}

void PrintTo(const TFitCase& c, std::ostream* out) {
  *out << NameOf(c);
}

std::vector<TFitCase> Cases() {
  std::vector<TFitCase> cases = {{"", TNoteNameSystem::German}, {"", TNoteNameSystem::FixedDo}};
  for (const std::string_view language : ProgramLanguages()) {
    cases.push_back({std::string(language), std::nullopt});
    for (const TNoteNameSystem system :
         {TNoteNameSystem::English, TNoteNameSystem::German, TNoteNameSystem::FixedDo})
      cases.push_back({std::string(language), system});
  }
  return cases;
}

// The smallest sizes a fitted text is drawn at, in pixels, where it is still read with
// ease: a disc's name (fixed do's "Solb" fits its 17 pixels only in the narrow face at
// 10) and the fields' texts, which the narrow face keeps at the window font's own size.
constexpr int kSmallestDiscName = 10;
constexpr int kSmallestField = 13;

// The labels among `labels` that are drawn smaller than `floor` pixels.
std::vector<std::string> DrawnBelow(const std::vector<const TLabel*>& labels, int floor) {
  std::vector<std::string> small;
  for (const TLabel* label : labels) {
    const int size = -label->Font()->Height();
    if (size < floor)
      small.push_back(label->Name() + " \"" + label->Caption() + "\" is drawn at " +
                      std::to_string(size) + " px in " + label->Font()->Name() + ", below " +
                      std::to_string(floor));
  }
  return small;
}

std::string Listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

class TTranslatedTextsFitTest : public TMainWindowTest,
                                public ::testing::WithParamInterface<TFitCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(language_.Found());
    TMainWindowTest::SetUp();
  }
  std::vector<const TLabel*> DiscNames() {
    std::vector<const TLabel*> names;
    for (const TKeyRow& row : kKeyTable)
      for (const TControl* control : Disc(row).Controls())
        if (auto* name = dynamic_cast<const TLabel*>(control)) names.push_back(name);
    return names;
  }
  std::vector<const TLabel*> Fields() {
    return {&Get<TLabel>("Label1"), &Get<TLabel>("Label18"), &Get<TLabel>("Label19")};
  }

 private:
  // Chosen before the window is made, given back once it is gone.
  const TTestLanguage language_{GetParam().Language, GetParam().NoteNames};
};

TEST_P(TTranslatedTextsFitTest, EveryTextFitsItsControl) {
  EXPECT_EQ(Form().ClientWidth(), 569);
  EXPECT_EQ(Form().ClientHeight(), 397);
  EXPECT_EQ(Listed(TextsThatDoNotFit(Form())), "") << "before any key is chosen";
  EXPECT_EQ(Listed(DrawnBelow(DiscNames(), kSmallestDiscName)), "");
  EXPECT_EQ(Listed(MenuTextsThatDoNotFit(Form(), Ui())), "");
  Uncover();
  for (const TKeyRow& row : kKeyTable) {
    DoubleClickDisc(row);
    EXPECT_EQ(Listed(TextsThatDoNotFit(Form())), "") << "after a double click on " << row.Disc;
    EXPECT_EQ(Listed(DrawnBelow(Fields(), kSmallestField)), "")
        << "after a double click on " << row.Disc;
  }
  for (const TMsgDlgType type : {mtWarning, mtError, mtInformation, mtConfirmation}) {
    TMessageForm box("a message", type, mbYes | mbNo | mbOK | mbCancel | mbHelp, 0);
    EXPECT_EQ(Listed(TextsThatDoNotFit(box)), "") << "in a message box";
  }
  for (const TKey& key : CircleOfFifths())
    for (const TScaleKind kind : kScaleKinds) {
      TStaffWindow& window = TStaffWindow::Open(key);
      window.ShowScale(kind);
      EXPECT_EQ(Listed(TextsThatDoNotFit(window)), "")
          << "in the staff and keyboard window of " << window.Caption();
    }
  Form().Help2Click(nullptr);
  ASSERT_NE(THelpViewer::Current(), nullptr);
  EXPECT_EQ(Listed(TextsThatDoNotFit(*THelpViewer::Current())), "") << "in the help viewer";
}

INSTANTIATE_TEST_SUITE_P(Languages, TTranslatedTextsFitTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
