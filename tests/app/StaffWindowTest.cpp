// The staff and keyboard window on the real main window: the View menu opens it beside
// the main window or brings it to the front, it shows C major until a key is chosen and
// then the key double-clicked last, while the main window does what it always did; the
// keyboard marks every scale of every key by its spelled names; the note names are the
// window's own; Escape and its close button release it.
#include <algorithm>
#include <string>
#include <vector>

#include "app/staff_window.h"
#include "controls/BtChkBox.h"
#include "controls/PianoKeyboard.h"
#include "music/NoteNaming.h"
#include "platform/accessibility/AccessibleView.h"
#include "platform/controls/Label.h"
#include "platform/media/MediaPlayer.h"
#include "tests/app/MainWindowFixture.h"

namespace {

class TStaffWindowTest : public TMainWindowTest {
 protected:
  TStaffWindow& OpenByMenu() {
    Ui().ChooseMenu("View", "Staff and keyboard");
    TStaffWindow* window = TStaffWindow::Current();
    if (!window) throw std::logic_error("View > Staff and keyboard opened no window");
    return *window;
  }
  THostWindow HostOf(const TForm& form) { return form.Window()->HostWindow(); }
  std::string Title(const TForm& form) { return host().Find(HostOf(form))->Params.Title; }
};

TEST_F(TStaffWindowTest, TheViewMenuOpensItBesideTheMainWindowOnCMajorAndBringsItBack) {
  TStaffWindow& staff = OpenByMenu();
  EXPECT_EQ(Title(staff), "Tonmira: C major");
  EXPECT_EQ(staff.KeyLine().Caption(), "C major, relative minor A minor");
  EXPECT_TRUE(staff.BoundsRect().Intersect(Form().BoundsRect()).IsEmpty())
      << "beside the main window, at " << staff.Left() << ", " << staff.Top();
  EXPECT_EQ(staff.BoundsRect().Intersect(host().WorkArea()), staff.BoundsRect())
      << "inside the work area";
  EXPECT_EQ(host().ActiveWindow(), HostOf(staff));

  // The main window takes the keyboard back; a second choice brings the same window up.
  Ui().Click({300, 4});
  ASSERT_EQ(host().ActiveWindow(), HostOf(Form()));
  EXPECT_EQ(&OpenByMenu(), &staff);
  EXPECT_EQ(host().ActiveWindow(), HostOf(staff));
  EXPECT_EQ(host().Windows().size(), 2u) << "one main window and one staff window";
}

TEST_F(TStaffWindowTest, ADoubleClickShowsItsKeyThereWhileTheMainWindowDoesAsAlways) {
  Uncover();
  DoubleClickDisc(*FindKeyRow("Panel4"));  // A major, before the window opens
  TStaffWindow& staff = OpenByMenu();
  EXPECT_EQ(Title(staff), "Tonmira: A major") << "the key chosen last";

  Ui().Click(*Form().BitCheckBox1);
  const struct {
    const char* Disc;
    const char* Caption;
    const char* KeyLine;
  } keys[] = {
      {"Panel2", "Tonmira: G major", "G major, relative minor E minor"},
      {"Panel13", "Tonmira: Db major", "Db major, relative minor Bb minor"},
      {"Panel8", "Tonmira: C# major", "C# major, relative minor A# minor"},
      {"Panel15", "Tonmira: Cb major", "Cb major, relative minor Ab minor"},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.Disc);
    const TKeyRow& row = *FindKeyRow(k.Disc);
    DoubleClickDisc(row);
    EXPECT_EQ(Title(staff), k.Caption);
    EXPECT_EQ(staff.KeyLine().Caption(), k.KeyLine);
    EXPECT_EQ(Form().Label1->Caption(), row.Signature);
    EXPECT_EQ(Form().Label18->Caption(), row.MajorScale);
    EXPECT_EQ(Form().Label19->Caption(), row.MinorScale);
    EXPECT_EQ(Form().MediaPlayer1->FileName(), row.MajorFile) << "the ticked box's scale";
    EXPECT_TRUE(Form().MediaPlayer1->IsOpen());
  }
}

TEST_F(TStaffWindowTest, TheKeyboardMarksEveryScaleOfEveryKeyByItsSpelledNames) {
  TStaffWindow& staff = OpenByMenu();
  const TNoteNaming english = TNoteNaming::English();
  for (const TKey& key : CircleOfFifths())
    for (const TScaleKind kind : kScaleKinds) {
      staff.ShowKey(key);
      staff.ShowScale(kind);
      const std::vector<TPitch> notes = ScaleOverOctave(ScaleTonic(key, kind), kind);
      SCOPED_TRACE(english.Written(key.Tonic) + " major, scale kind " +
                   std::to_string(static_cast<int>(kind)));
      const TPianoKeyboard& piano = staff.Piano();
      // Every note of the scale lies on the keyboard, marked with its own name; no other
      // key is marked; the key note's keys stand apart.
      for (const TPitch& note : notes) {
        ASSERT_FALSE(piano.KeyRect(note.Midi()).IsEmpty()) << english.Written(note);
        const auto mark = std::find_if(piano.Marks().begin(), piano.Marks().end(),
                                       [&](const auto& m) { return m.Key == note.Midi(); });
        ASSERT_NE(mark, piano.Marks().end()) << english.Written(note);
        EXPECT_EQ(mark->Name, english.Written(note));
        EXPECT_EQ(mark->KeyNote, note.SameNameAs(notes.front())) << english.Written(note);
      }
      for (const auto& m : piano.Marks())
        EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                                [&](const TPitch& p) { return p.Midi() == m.Key; }))
            << m.Name << " on key " << m.Key;
    }
}

TEST_F(TStaffWindowTest, ItsNoteNamesAreItsOwnAndTheMainWindowKeepsItsTexts) {
  Uncover();
  TStaffWindow& staff = OpenByMenu();
  DoubleClickDisc(*FindKeyRow("Panel2"));
  const auto nameOn = [&](int key) {
    for (const auto& m : staff.Piano().Marks())
      if (m.Key == key) return m.Name;
    return std::string();
  };
  const struct {
    TNoteNameSystem System;
    const char* Caption;
    const char* FSharp;
    const char* B;
  } systems[] = {
      {TNoteNameSystem::German, "Tonmira: G major", "Fis", "H"},
      {TNoteNameSystem::FixedDo, "Tonmira: Sol major", "Fa#", "Si"},
      {TNoteNameSystem::English, "Tonmira: G major", "F#", "B"},
  };
  for (const auto& s : systems) {
    SCOPED_TRACE(s.Caption);
    staff.ShowNoteNames(s.System);
    EXPECT_EQ(Title(staff), s.Caption);
    EXPECT_EQ(nameOn(78), s.FSharp);
    EXPECT_EQ(nameOn(71), s.B);
    EXPECT_EQ(Form().Label18->Caption(), "G A B C D E F# G ") << "the main window's own";
  }
}

TEST_F(TStaffWindowTest, TheKeyboardIsReadAsAPictureOfTheScaleInWords) {
  TStaffWindow& staff = OpenByMenu();
  Uncover();
  DoubleClickDisc(*FindKeyRow("Panel2"));
  EXPECT_EQ(AccessibleView::Description(staff.Piano()),
            "Piano keyboard of two octaves. The G major scale is marked on it: G, A, B, C, D, "
            "E, F sharp, G. The key note, G, is set apart.");
  staff.ShowScale(TScaleKind::MelodicMinor);
  EXPECT_EQ(AccessibleView::Description(staff.Piano()),
            "Piano keyboard of two octaves. The E melodic minor scale is marked on it: E, F "
            "sharp, G, A, B, C sharp, D sharp, E, D, C. The key note, E, is set apart.");
}

TEST_F(TStaffWindowTest, EscapeOrItsCloseButtonReleasesItAndTheNextCommandOpensAnew) {
  for (const bool byEscape : {true, false}) {
    SCOPED_TRACE(byEscape ? "Escape" : "close button");
    TStaffWindow& staff = OpenByMenu();
    if (byEscape) {
      TUi(host(), staff).Key(vkEscape);
    } else {
      host().Post({.Type = THostEventType::CloseWindow, .Window = HostOf(staff)});
      Ui().Process();
    }
    EXPECT_EQ(TStaffWindow::Current(), nullptr);
    EXPECT_EQ(host().Windows().size(), 1u);
    EXPECT_FALSE(Application->Terminated()) << "the program goes on";
    EXPECT_EQ(host().ActiveWindow(), HostOf(Form()));
  }
  EXPECT_EQ(Title(OpenByMenu()), "Tonmira: C major");
}

}  // namespace
