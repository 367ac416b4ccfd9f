// The main window in another language or with other note names: its headings, boxes and
// menus come from the catalogue, and the discs, the fields and the discs' spoken names
// name the keys in the chosen system, in the key table's forms (a count, a sign and the
// altered notes; eight names each followed by a space), whatever the language.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controls/BtChkBox.h"
#include "music/TranslatedMusic.h"
#include "platform/controls/Label.h"
#include "platform/forms/Menus.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/TestLanguage.h"

namespace {

// The texts one key should show, in the order the test reads them. Disc is a panel name such as
// "Panel10": it finds the row of the key table and, by its digits, the label on the disc.
struct TKeyCase {
  const char* Disc;
  // What the disc itself shows. It may differ from the spoken name in letter case or spelling:
  // with English names the disc "c" is spoken "C-Dur" and "Bb" is "B flat-Dur".
  const char* DiscLabel;
  const char* SpokenName;
  const char* Signature;
  const char* MajorScale;
  const char* MinorScale;
};

struct TWindowCase {
  const char* Name;
  const char* Language;
  // With nullopt the note names follow the language: the case "German" sets none and still expects
  // H on Panel6.
  std::optional<TNoteNameSystem> NoteNames;
  const char* MajorHeading;
  const char* MajorBox;
  const char* HelpMenu;
  std::vector<TKeyCase> Keys;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const TWindowCase& c, std::ostream* out) {
  *out << c.Name;
}

class TTranslatedMainWindowTest : public TMainWindowTest,
                                  public ::testing::WithParamInterface<TWindowCase> {
 protected:
  void SetUp() override {
    // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so no
    // text is checked in the wrong language.
    ASSERT_TRUE(language_.Found());
    TMainWindowTest::SetUp();
    Uncover();
  }

 private:
  // Chosen before the window is made, given back once it is gone.
  const TTestLanguage language_{GetParam().Language, GetParam().NoteNames};
};

TEST_P(TTranslatedMainWindowTest, NamesEveryKeyInTheChosenSystemAndLanguage) {
  const TWindowCase& c = GetParam();
  EXPECT_EQ(Get<TLabel>("Label20").Caption(), c.MajorHeading);
  EXPECT_EQ(Get<TBitCheckBox>("BitCheckBox1").Caption(), c.MajorBox);
  EXPECT_EQ(Get<TMenuItem>("Help1").Caption(), c.HelpMenu);
  for (const TKeyCase& key : c.Keys) {
    SCOPED_TRACE(key.Disc);
    // Disc must name a row of the key table, because the result is dereferenced at once.
    const TKeyRow& row = *FindKeyRow(key.Disc);
    // Drops the five letters of "Panel", so "Panel10" gives 10.
    const int number = std::stoi(std::string(row.Disc.substr(5)));
    // The label's number is one above the panel's: Panel1 shows Label2 and Panel15 shows Label16,
    // clear of Label18 to Label20.
    EXPECT_EQ(Get<TLabel>("Label" + std::to_string(number + 1)).Caption(), key.DiscLabel);
    EXPECT_EQ(Disc(row).AccessibleName(), key.SpokenName);
    // The double click fills the three fields read below, so it has to come before them for each
    // key.
    DoubleClickDisc(row);
    EXPECT_EQ(Form().Label1->Caption(), key.Signature);
    EXPECT_EQ(Form().Label18->Caption(), key.MajorScale);
    EXPECT_EQ(Form().Label19->Caption(), key.MinorScale);
  }
}

// Each minor scale shares its major scale's notes and starts on the sixth: the row for G has E as
// its sixth note, hence "E Fis G A H C D E". In the German system B is the flattened note and H
// the natural one, so Panel10 is "B" and Panel6 "H".
const TWindowCase kWindows[] = {
    {"German",
     "de",
     std::nullopt,
     "Dur-Tonleiter",
     "Dur vorspielen",
     "Hilfe",
     {
         {"Panel1", "C", "C-Dur", "keine Vorzeichen", "C D E F G A H C ", "A H C D E F G A "},
         {"Panel2", "G", "G-Dur", "1# fis", "G A H C D E Fis G ", "E Fis G A H C D E "},
         {"Panel6", "H", "H-Dur", "5# fis,cis,gis,dis,ais", "H Cis Dis E Fis Gis Ais H ",
          "Gis Ais H Cis Dis E Fis Gis "},
         {"Panel9", "F", "F-Dur", "1b B", "F G A B C D E F ", "D E F G A B C D "},
         {"Panel10", "B", "B-Dur", "2b B,es", "B C D Es F G A B ", "G A B C D Es F G "},
         {"Panel15", "Ces", "Ces-Dur", "7b B,es,as,des,ges,ces,fes", "Ces Des Es Fes Ges As B Ces ",
          "As B Ces Des Es Fes Ges As "},
     }},
    {"GermanWithEnglishNames",
     "de",
     TNoteNameSystem::English,
     "Dur-Tonleiter",
     "Dur vorspielen",
     "Hilfe",
     {
         {"Panel1", "c", "C-Dur", "keine Vorzeichen", "C D E F G A B C ", "A B C D E F G A "},
         {"Panel3", "d", "D-Dur", "2# f,c", "D E F# G A B C# D ", "B C# D E F# G A B "},
         {"Panel10", "Bb", "B flat-Dur", "2b B,e", "Bb C D Eb F G A Bb ", "G A Bb C D Eb F G "},
     }},
    {"EnglishWithGermanNames",
     "",
     TNoteNameSystem::German,
     "major scale",
     "play major scale",
     "Help",
     {
         {"Panel2", "G", "G major", "1# fis", "G A H C D E Fis G ", "E Fis G A H C D E "},
         {"Panel11", "Es", "Es major", "3b B,es,as", "Es F G As B C D Es ", "C D Es F G As B C "},
     }},
    {"EnglishWithFixedDo",
     "",
     TNoteNameSystem::FixedDo,
     "major scale",
     "play major scale",
     "Help",
     {
         {"Panel2", "Sol", "Sol major", "1# fa", "Sol La Si Do Re Mi Fa# Sol ",
          "Mi Fa# Sol La Si Do Re Mi "},
         {"Panel13", "Reb", "Re flat major", "5b si,mi,la,re,sol",
          "Reb Mib Fa Solb Lab Sib Do Reb ", "Sib Do Reb Mib Fa Solb Lab Sib "},
     }},
};

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TTranslatedMainWindowTest, ::testing::ValuesIn(kWindows),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
