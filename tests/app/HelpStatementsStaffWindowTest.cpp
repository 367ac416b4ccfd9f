// What the help's topic on the staff and keyboard window says it does, and what the
// screen-reader topic says of it, quoted beside a check of it on the real window opened
// from the real main window.
#include <algorithm>
#include <string>
#include <vector>

#include "app/staff_window.h"
#include "app/tune_player.h"
#include "controls/PianoKeyboard.h"
#include "controls/StaffView.h"
#include "platform/accessibility/AccessibleView.h"
#include "platform/controls/Button.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/TrackBar.h"
#include "tests/app/HelpStatements.h"
#include "tests/harness/Listening.h"

namespace {

using T = THelpStatementsTest;

// Goes through the real menu, so a broken command fails here. Used again while the window is open,
// it returns the same window, brought to the front. The reference is good only until that window
// closes.
TStaffWindow& Open(T& t) {
  t.Ui().ChooseMenu("View", "Staff and keyboard");
  TStaffWindow* staff = TStaffWindow::Current();
  if (!staff) throw std::logic_error("View > Staff and keyboard opened no window");
  return *staff;
}

// Reads the title the host window was given, not a property of the form, so a caption that never
// reaches the host fails. The form must already have its window.
std::string Title(T& t, const TForm& form) {
  return t.host().Find(form.Window()->HostWindow())->Params.Title;
}

// The written names of the notes the staff shows.
std::vector<std::string> StaffNames(const TStaffWindow& staff) {
  // English names are used whatever the window's own choice of names is. A name has no octave, so
  // G major begins and ends with the same "G".
  std::vector<std::string> names;
  for (const TStaffNote& n : staff.Staff().Music().Notes)
    names.push_back(TNoteNaming::English().Written(n.Pitch));
  return names;
}

// The names of the staff's notes written with an accidental before them.
std::vector<std::string> WithAccidentals(const TStaffWindow& staff) {
  std::vector<std::string> names;
  // The layout and the music are read side by side: note i of one is note i of the other. The
  // layout tells whether a sign is drawn, the music which pitch it is. In E harmonic minor F# is
  // left out, since the signature gives it, and D# is listed.
  const TStaffLayout& layout = staff.Staff().Staff()->Layout();
  for (size_t i = 0; i < layout.Notes.size(); ++i)
    if (layout.Notes[i].Accidental)
      names.push_back(TNoteNaming::English().Written(staff.Staff().Music().Notes[i].Pitch));
  return names;
}

// Keys are MIDI note numbers, with 60 for middle C. A key with no mark gives "", which fails a
// comparison with a real name, so callers need no test of their own.
std::string MarkOn(const TStaffWindow& staff, int key) {
  for (const auto& m : staff.Piano().Marks())
    if (m.Key == key) return m.Name;
  return "";
}

const THelpStatement kStatements[] = {
    {"TheWindowBesideTheMainWindow", "staff-window",
     "The View menu's \"Staff and keyboard\" opens a window beside the main window that shows a "
     "key on a staff and on a piano keyboard",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       EXPECT_TRUE(staff.BoundsRect().Intersect(t.Form().BoundsRect()).IsEmpty());
       EXPECT_NE(staff.Staff().Staff(), nullptr);
       EXPECT_FALSE(staff.Piano().Marks().empty());
     }},
    {"ItsTitleAndFirstLine", "staff-window",
     "Its title names the key, such as \"Tonmira: G major\", and its first line names the key "
     "and its relative minor: \"G major, relative minor E minor\".",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       t.Uncover();
       t.DoubleClick(t.Row("Panel2"));
       EXPECT_EQ(Title(t, staff), "Tonmira: G major");
       EXPECT_EQ(staff.KeyLine().Caption(), "G major, relative minor E minor");
     }},
    {"CMajorThenTheKeyChosen", "staff-window",
     "It shows C major until you choose a key. While it is open, double-clicking a key disc of "
     "the main window shows that key in it too; everything else the double-click does happens "
     "as always. Choosing \"Staff and keyboard\" again brings the window to the front.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       EXPECT_EQ(Title(t, staff), "Tonmira: C major");
       t.Uncover();
       // Ticked so that the double-click also has a scale to play, and the file name and the open
       // player can show that it still did.
       t.Ui().Click(t.Major());
       t.DoubleClick(t.Row("Panel3"));
       EXPECT_EQ(Title(t, staff), "Tonmira: D major");
       t.ExpectTexts(t.Row("Panel3"));
       EXPECT_EQ(t.Player().FileName(), "dmaj.mid");
       EXPECT_TRUE(t.Player().IsOpen());
       // Puts the main window in front first; without it the staff window could already be active
       // and the last check would prove nothing.
       t.Ui().Click({300, 4});
       EXPECT_EQ(&Open(t), &staff);
       EXPECT_EQ(t.host().ActiveWindow(), staff.Window()->HostWindow());
     }},
    {"TheMinorsOfTheRelativeMinor", "staff-window",
     "Choose the major scale, or the natural, harmonic or melodic minor of the key's relative "
     "minor: for G major, the minors of E.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       // The argument counts sharps, or flats when negative: 1 is G major, 6 is F sharp major and
       // -5 is D flat major.
       staff.ShowKey(MajorKeyWithFifths(1));
       const struct {
         int Button;
         std::vector<std::string> Notes;
       } forms[] = {
           {0, {"G", "A", "B", "C", "D", "E", "F#", "G"}},
           {1, {"E", "F#", "G", "A", "B", "C", "D", "E"}},
           {2, {"E", "F#", "G", "A", "B", "C", "D#", "E"}},
           {3, {"E", "F#", "G", "A", "B", "C#", "D#", "E", "D", "C", "B", "A", "G", "F#", "E"}},
       };
       // The major scale starts on G and the three minors on E. The melodic minor has fifteen
       // notes, because it rises with C# and D# and comes down with D and C as in the natural
       // minor.
       for (const auto& f : forms) {
         TUi(t.host(), staff).Click(staff.ScaleChoice().Button(f.Button));
         EXPECT_EQ(StaffNames(staff), f.Notes) << "form " << f.Button;
       }
     }},
    {"OnlyTheStaffWindowHasTheHarmonicAndMelodicMinor", "relative-minor",
     "The main window shows and plays only the natural minor; the staff and keyboard window "
     "shows and plays all three: the natural, the harmonic and the melodic minor.",
     [](T& t) {
       t.Uncover();
       t.Ui().Click(t.Minor());
       t.DoubleClick(t.Row("Panel2"));
       EXPECT_EQ(t.Form().Label19->Caption(), "E F# G A B C D E ");
       EXPECT_EQ(t.Player().FileName(), "emin.mid") << "the natural minor's own file";
       // Opened after G major was chosen, and it must take that key up: the notes expected below
       // are those of E minor, not of C major's A minor.
       TStaffWindow& staff = Open(t);
       TUi ui(t.host(), staff);
       // E minor's sixth and seventh notes, heard at 120 beats a minute, a beat each from 0.
       const struct {
         // 72 is C, 73 C#, 74 D and 75 D#: the natural minor has C and D, the harmonic raises the
         // D, and the melodic, going up, raises both.
         int Button;
         int Sixth, Seventh;
       } forms[] = {{1, 72, 74}, {2, 72, 75}, {3, 73, 75}};
       for (const auto& f : forms) {
         ui.Click(staff.ScaleChoice().Button(f.Button));
         ui.Click(staff.PlayButton());
         TListener ear(t.host());
         // At 120 beats a minute a beat lasts 500 ms, so the sixth note sounds from 2500 to 3000
         // ms and 2750 is its middle; 500 more is the middle of the seventh.
         ear.Listen(2750);
         EXPECT_TRUE(staff.Piano().Lit(f.Sixth)) << "form " << f.Button;
         ear.Listen(500);
         EXPECT_TRUE(staff.Piano().Lit(f.Seventh)) << "form " << f.Button;
       }
     }},
    {"AccidentalsOnlyWhereTheSignatureDoesNotGiveTheNote", "staff-window",
     "A sharp, flat, natural or double sharp stands before a note only where the key signature "
     "does not already give it, such as the D sharp of E harmonic minor or the C double sharp "
     "of D sharp harmonic minor.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       staff.ShowKey(MajorKeyWithFifths(1));
       staff.ShowScale(TScaleKind::HarmonicMinor);
       EXPECT_EQ(WithAccidentals(staff), std::vector<std::string>{"D#"});
       // ShowKey keeps the scale form, so this is D sharp harmonic minor. Its signature already
       // has C sharp, so the raised seventh needs a double sharp.
       staff.ShowKey(MajorKeyWithFifths(6));
       EXPECT_EQ(WithAccidentals(staff), std::vector<std::string>{"C##"});
       staff.ShowScale(TScaleKind::Major);
       EXPECT_TRUE(WithAccidentals(staff).empty());
     }},
    {"KeysNamedAsTheScaleSpellsThem", "staff-window",
     "in G major the black key between F and G says \"F#\", and in D flat major the same key "
     "says \"Gb\".",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       staff.ShowKey(MajorKeyWithFifths(1));
       // 78 and 66 are the same black key, 12 semitones or one octave apart, since the two scales
       // are marked at different heights.
       EXPECT_EQ(MarkOn(staff, 78), "F#");
       staff.ShowKey(MajorKeyWithFifths(-5));
       EXPECT_EQ(MarkOn(staff, 66), "Gb");
     }},
    {"TheTriadsWithNamesAndNumerals", "staff-window",
     "Under the keyboard stand the seven triads of the scale, the chords built on each of its "
     "notes, each with its name, such as \"Am\" or \"F#°\", and its roman numeral, such as "
     "\"ii\" or \"vii°\".",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       staff.ShowKey(MajorKeyWithFifths(1));
       const char* names[] = {"G", "Am", "Bm", "C", "D", "Em", "F#°"};
       const char* numerals[] = {"I", "ii", "iii", "IV", "V", "vi", "vii°"};
       for (int degree = 1; degree <= 7; ++degree) {
         EXPECT_EQ(staff.TriadButton(degree).Caption(), names[degree - 1]);
         EXPECT_EQ(staff.TriadNumeral(degree).Caption(), numerals[degree - 1]);
       }
     }},
    {"ATriadsClickSoundsItsThreeNotes", "staff-window",
     "Click a triad to hear its three notes together.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       TUi(t.host(), staff).Click(staff.TriadButton(5));
       TListener(t.host()).Listen(100);
       std::vector<int> lit;
       // Looks at all 128 MIDI keys, so a fourth lit key would fail as surely as a missing one.
       // Degree 5 of C major is G, B and D: 67, 71 and 74.
       for (int key = 0; key < 128; ++key)
         if (staff.Piano().Lit(key)) lit.push_back(key);
       EXPECT_EQ(lit, (std::vector<int>{67, 71, 74})) << "G B D, heard together";
     }},
    {"PlayAtTheSlidersTempo", "staff-window",
     "\"Play\" plays the scale, a note a beat, at the tempo the slider sets: from 40 to 208 "
     "beats a minute, starting at 120, the tempo of the scale files. While a note sounds it "
     "lights up on the staff and on the keyboard.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       EXPECT_EQ(staff.TempoSlider().Min(), 40);
       EXPECT_EQ(staff.TempoSlider().Max(), 208);
       EXPECT_EQ(staff.Tempo(), 120);
       // At 60 a beat lasts 1000 ms, so listening for 500 ms and then 1000 more lands in the
       // middle of the first and second notes, clear of the moment they change.
       staff.SetTempo(60);
       TUi(t.host(), staff).Click(staff.PlayButton());
       TListener ear(t.host());
       ear.Listen(500);
       EXPECT_TRUE(staff.Piano().Lit(60)) << "C, in its first beat of a second";
       EXPECT_TRUE(staff.Staff().Lit(0));
       ear.Listen(1000);
       EXPECT_TRUE(staff.Piano().Lit(62)) << "D, in its beat";
       EXPECT_TRUE(staff.Staff().Lit(1));
       EXPECT_FALSE(staff.Staff().Lit(0));
     }},
    {"WhatStopsIt", "staff-window",
     "\"Stop\" stops it, as does a new play, another key or scale, the main window's next "
     "scale, or closing the window.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       TListener ear(t.host());
       TUi ui(t.host(), staff);
       ui.Click(staff.PlayButton());
       ear.Listen(200);
       ui.Click(staff.StopButton());
       EXPECT_FALSE(staff.Player().Following());
       // Started again, since the Stop above ended the play and the change of scale needs a
       // running one to stop.
       ui.Click(staff.PlayButton());
       ear.Listen(200);
       ui.Click(staff.ScaleChoice().Button(1));
       EXPECT_FALSE(staff.Player().Following()) << "another scale";
     }},
    {"TheNamesAreTheWindowsOwn", "staff-window",
     "Choose English (C D E F G A B, with F# and Bb), German (C D E F G A H, with Fis and B for "
     "B flat) or fixed do (Do Re Mi Fa Sol La Si). The choice is the window's own: the main "
     "window keeps its names.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       t.Uncover();
       t.DoubleClick(t.Row("Panel10"));  // B flat major: B flat, and the F of its scale
       TUi ui(t.host(), staff);
       const struct {
         int Button;
         const char* BFlat;
         const char* F;
       } systems[] = {{1, "B", "F"}, {2, "Sib", "Fa"}, {0, "Bb", "F"}};
       // English comes last so that a return to the first choice is tried too. In German "B" means
       // B flat, and the main window's texts are checked after each switch, for they must not
       // follow it.
       for (const auto& s : systems) {
         ui.Click(staff.NamesChoice().Button(s.Button));
         EXPECT_EQ(MarkOn(staff, 70), s.BFlat);
         EXPECT_EQ(MarkOn(staff, 77), s.F);
         t.ExpectTexts(t.Row("Panel10"));
       }
       staff.ShowKey(MajorKeyWithFifths(1));
       ui.Click(staff.NamesChoice().Button(1));
       EXPECT_EQ(MarkOn(staff, 78), "Fis");
       EXPECT_EQ(MarkOn(staff, 71), "H");
     }},
    {"ByTheKeyboard", "staff-window",
     "Tab moves among the window's parts, the arrow keys move within a choice and move the "
     "tempo, and Enter or the space bar presses a button. Escape closes the window, as its "
     "close button does.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       TUi ui(t.host(), staff);
       // No Tab comes first, so this works only if the focus starts on the scale's choice; Down
       // moves it from major to natural minor.
       ui.Key(vkDown);
       EXPECT_EQ(staff.ScaleKind(), TScaleKind::NaturalMinor) << "the keyboard starts on it";
       // One Tab to the names, seven through the triads and one to Play make nine, so a control
       // added in between changes the count.
       for (int i = 0; i < 9; ++i) ui.Tab();  // past the names and the seven triads to Play
       ASSERT_EQ(staff.Window()->Focused(), &staff.PlayButton());
       ui.Key(vkReturn);
       EXPECT_TRUE(staff.Player().Following()) << "Enter played";
       ui.Tab();
       ui.Type(' ');
       EXPECT_FALSE(staff.Player().Following()) << "the space bar on Stop stopped it";
       ui.Tab();
       ui.Key(vkRight);
       EXPECT_EQ(staff.Tempo(), 121);
       ui.Key(vkEscape);
       EXPECT_EQ(TStaffWindow::Current(), nullptr);
     }},
    {"TheWindowToAScreenReader", "screen-reader",
     "The staff and keyboard window: the staff and the keyboard as pictures, each described in "
     "words, which the screen reader says when Tab comes to the picture; the choices of scale "
     "and note names as radio buttons, the tempo as a slider with its value in words, and the "
     "buttons named by what they do.",
     [](T& t) {
       TStaffWindow& staff = Open(t);
       TUi ui(t.host(), staff);
       // Shift+Tab from the scale's choice comes to the keyboard, then the staff.
       for (TWinControl* picture :
            std::initializer_list<TWinControl*>{&staff.Piano(), &staff.Staff()}) {
         ui.ShiftTab();
         EXPECT_EQ(staff.Window()->Focused(), picture);
         EXPECT_EQ(AccessibleView::Role(*picture), TAccessibleRole::Image);
         EXPECT_TRUE(AccessibleView::States(*picture) & asFocused);
         EXPECT_FALSE(AccessibleView::ImageDescription(*picture).empty());
         EXPECT_EQ(AccessibleView::Description(*picture),
                   AccessibleView::ImageDescription(*picture))
             << "what a reader says as the focus comes";
       }
       for (const TRadioGroup* group : {&staff.ScaleChoice(), &staff.NamesChoice()})
         for (int i = 0; i < group->ButtonCount(); ++i)
           EXPECT_EQ(AccessibleView::Role(group->Button(i)), TAccessibleRole::RadioButton);
       EXPECT_EQ(AccessibleView::Role(staff.TempoSlider()), TAccessibleRole::Slider);
       EXPECT_EQ(AccessibleView::Value(staff.TempoSlider()).value_or(TAccessibleValue{}).Text,
                 "120 beats a minute");
       EXPECT_EQ(AccessibleView::Name(staff.PlayButton()), "Play");
       // The spoken name says what the button does; its caption is only the chord's short name,
       // such as "C".
       EXPECT_EQ(AccessibleView::Name(staff.TriadButton(1)), "C major triad on degree 1");
     }},
};

// The prefix must differ from those of the other tables that use this fixture. The test body that
// looks up the quote and runs the check is in HelpStatementsTest.cpp, so the two must be linked
// together.
INSTANTIATE_TEST_SUITE_P(StaffWindow, THelpStatementsTest, ::testing::ValuesIn(kStatements),
                         [](const auto& statement) { return std::string(statement.param.Name); });

}  // namespace
