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
#include "controls/StaffView.h"
#include "music/NoteNaming.h"
#include "platform/accessibility/AccessibleView.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/TrackBar.h"
#include "platform/media/MediaPlayer.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// Drives the staff window through the host that carries the real main window, so that menu
// choices, clicks and keys take the program's own path. Tests open the window with OpenByMenu and
// then read it back by its title, marks, picture descriptions or pixels. The fixture's Ui() works
// the main window; a test that sends input to the staff window makes a second TUi over the same
// host. Sweeps over keys and scales call ShowKey and ShowScale directly and keep one window open
// throughout, so anything left over from the scale before would show.
class TStaffWindowTest : public TMainWindowTest {
 protected:
  // Goes through the menu even when the window is already open, which lets a test use it to ask
  // for the same window again. It throws because gtest's ASSERT macros cannot stand in a function
  // that returns a value. The reference is good only until the window closes; take a new one after
  // that.
  TStaffWindow& OpenByMenu() {
    Ui().ChooseMenu("View", "Staff and keyboard");
    TStaffWindow* window = TStaffWindow::Current();
    if (!window) throw std::logic_error("View > Staff and keyboard opened no window");
    return *window;
  }
  THostWindow HostOf(const TForm& form) { return form.Window()->HostWindow(); }
  // Reads the title the host holds for the window, not the form's own caption, so a title that
  // never reached the host would fail. The form must still have its host window, since the result
  // of Find is used unchecked.
  std::string Title(const TForm& form) { return host().Find(HostOf(form))->Params.Title; }
};

TEST_F(TStaffWindowTest, TheViewMenuOpensItBesideTheMainWindowOnCMajorAndBringsItBack) {
  TStaffWindow& staff = OpenByMenu();
  EXPECT_EQ(Title(staff), "Tonmira: C major");
  EXPECT_EQ(staff.KeyLine().Caption(), "C major, relative minor A minor");
  // An empty intersection means that the two windows share no pixel.
  EXPECT_TRUE(staff.BoundsRect().Intersect(Form().BoundsRect()).IsEmpty())
      << "beside the main window, at " << staff.Left() << ", " << staff.Top();
  // Cutting a rectangle by the work area leaves it unchanged only when it lies wholly inside.
  EXPECT_EQ(staff.BoundsRect().Intersect(host().WorkArea()), staff.BoundsRect())
      << "inside the work area";
  EXPECT_EQ(host().ActiveWindow(), HostOf(staff));

  // The main window takes the keyboard back; a second choice brings the same window up.
  Ui().Click({300, 4});
  // Must hold before the menu is used again: were the staff window still active, the check that it
  // comes to the front would prove nothing.
  ASSERT_EQ(host().ActiveWindow(), HostOf(Form()));
  // Compares addresses: a second window with the same contents would not pass.
  EXPECT_EQ(&OpenByMenu(), &staff);
  EXPECT_EQ(host().ActiveWindow(), HostOf(staff));
  EXPECT_EQ(host().Windows().size(), 2u) << "one main window and one staff window";
}

TEST_F(TStaffWindowTest, ADoubleClickShowsItsKeyThereWhileTheMainWindowDoesAsAlways) {
  Uncover();
  DoubleClickDisc(*FindKeyRow("Panel4"));  // A major, before the window opens
  TStaffWindow& staff = OpenByMenu();
  EXPECT_EQ(Title(staff), "Tonmira: A major") << "the key chosen last";

  // Clicked once, before the loop. The tick stays through the passes, so each double-click below
  // is expected to load the major scale's file as well as change the texts.
  Ui().Click(*Form().BitCheckBox1);
  // Db and C# major sound the same but are spelled differently, so a window that told keys apart
  // by sounding pitch alone would fail on one of them. C# and Cb major are the ends of the circle,
  // with seven sharps and seven flats.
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
    // The main window's expected texts and file come from the key's own row, so these lines check
    // that the open staff window has changed nothing there.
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
      // The expected notes are worked out from the music functions and not read from the window.
      // ScaleTonic turns the key into the scale's first note: for C major it is C in the major
      // scale and A in the minor ones.
      const std::vector<TPitch> notes = ScaleOverOctave(ScaleTonic(key, kind), kind);
      SCOPED_TRACE(english.Written(key.Tonic) + " major, scale kind " +
                   std::to_string(static_cast<int>(kind)));
      const TPianoKeyboard& piano = staff.Piano();
      // Every note of the scale lies on the keyboard, marked with its own name; no other
      // key is marked; the key note's keys stand apart.
      for (const TPitch& note : notes) {
        // Asserted, not expected, because an empty rectangle means that the keyboard has no such
        // key and the checks after it would have no sense.
        ASSERT_FALSE(piano.KeyRect(note.Midi()).IsEmpty()) << english.Written(note);
        const auto mark = std::find_if(piano.Marks().begin(), piano.Marks().end(),
                                       [&](const auto& m) { return m.Key == note.Midi(); });
        // Stops the test here, since the next lines read through the iterator and the end of the
        // list must not be read.
        ASSERT_NE(mark, piano.Marks().end()) << english.Written(note);
        EXPECT_EQ(mark->Name, english.Written(note));
        // Checks both ways at once: a note with the tonic's name must be set apart and another
        // must not. In C major that is 60 and 72, the C at either end, but not 67.
        EXPECT_EQ(mark->KeyNote, note.SameNameAs(notes.front())) << english.Written(note);
      }
      // The loop above shows that each note has a mark; this one shows that each mark has a note.
      // Without it, marks left from the scale shown before would go unnoticed.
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
  // Looks a mark up by its MIDI key number. A key without a mark gives an empty string, so the
  // comparison fails with a readable message.
  const auto nameOn = [&](int key) {
    for (const auto& m : staff.Piano().Marks())
      if (m.Key == key) return m.Name;
    return std::string();
  };
  // German differs from English in both notes but not in the title, while fixed do changes the
  // title too. English comes last, so the names must also change back.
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
    // In G major from G at 67, the notes are 67, 69, 71, 72, 74, 76, 78 and 79: B is key 71 and F
    // sharp is key 78.
    EXPECT_EQ(nameOn(78), s.FSharp);
    EXPECT_EQ(nameOn(71), s.B);
    EXPECT_EQ(Form().Label18->Caption(), "G A B C D E F# G ") << "the main window's own";
  }
}

TEST_F(TStaffWindowTest, TheStaffAndTheKeyboardAreReadAsPicturesOfTheScaleInWords) {
  TStaffWindow& staff = OpenByMenu();
  Uncover();
  DoubleClickDisc(*FindKeyRow("Panel2"));
  // The staff's words name the notes as they are played, the keyboard's name each marked key once.
  // E melodic minor therefore has fifteen notes on the staff, up and down, but ten on the
  // keyboard: the way down adds only D and C, which the way up did not touch.
  const struct {
    TScaleKind Kind;
    const char* Staff;
    const char* Keyboard;
  } cases[] = {
      {TScaleKind::Major,
       "Treble and bass clef. Key signature: one sharp, F sharp. G major scale: G, A, B, C, D, E, "
       "F sharp, G.",
       "Piano keyboard of two octaves. The G major scale is marked on it: G, A, B, C, D, E, F "
       "sharp, G. The key note, G, is set apart."},
      {TScaleKind::HarmonicMinor,
       "Treble and bass clef. Key signature: one sharp, F sharp. E harmonic minor scale: E, F "
       "sharp, G, A, B, C, D sharp, E.",
       "Piano keyboard of two octaves. The E harmonic minor scale is marked on it: E, F sharp, G, "
       "A, B, C, D sharp, E. The key note, E, is set apart."},
      {TScaleKind::MelodicMinor,
       "Treble and bass clef. Key signature: one sharp, F sharp. E melodic minor scale: E, F "
       "sharp, G, A, B, C sharp, D sharp, E, D, C, B, A, G, F sharp, E.",
       "Piano keyboard of two octaves. The E melodic minor scale is marked on it: E, F sharp, G, "
       "A, B, C sharp, D sharp, E, D, C. The key note, E, is set apart."},
  };
  for (const auto& c : cases) {
    staff.ShowScale(c.Kind);
    EXPECT_EQ(AccessibleView::Role(staff.Staff()), TAccessibleRole::Image);
    EXPECT_EQ(AccessibleView::ImageDescription(staff.Staff()), c.Staff);
    EXPECT_EQ(AccessibleView::Role(staff.Piano()), TAccessibleRole::Image);
    EXPECT_EQ(AccessibleView::ImageDescription(staff.Piano()), c.Keyboard);
  }
  // Minus seven fifths is seven flats, C flat major. The scale is set back to major as well,
  // because the loop left the melodic minor chosen and the words would then tell of A flat minor.
  staff.ShowKey(MajorKeyWithFifths(-7));
  staff.ShowScale(TScaleKind::Major);
  EXPECT_EQ(AccessibleView::ImageDescription(staff.Staff()),
            "Treble and bass clef. Key signature: seven flats, B flat, E flat, A flat, D flat, G "
            "flat, C flat, F flat. C flat major scale: C flat, D flat, E flat, F flat, G flat, A "
            "flat, B flat, C flat.");
}

TEST_F(TStaffWindowTest, TheStaffShowsTheSignatureAndTheScaleOfEveryKeyWhole) {
  TStaffWindow& staff = OpenByMenu();
  for (const TKey& key : CircleOfFifths())
    for (const TScaleKind kind : kScaleKinds) {
      staff.ShowKey(key);
      staff.ShowScale(kind);
      SCOPED_TRACE(TNoteNaming::English().Written(key.Tonic) + " major, kind " +
                   std::to_string(static_cast<int>(kind)));
      const TStaffView& view = staff.Staff();
      // The staff is null when it could not be made, and Failure() then gives the reason. Asserted
      // because the staff space is read through this pointer below.
      ASSERT_NE(view.Staff(), nullptr) << view.Failure();
      EXPECT_EQ(view.Music().Signature, key.Signature());
      std::vector<TPitch> shown;
      for (const TStaffNote& n : view.Music().Notes) shown.push_back(n.Pitch);
      // Compared as sequences, so a note missing, doubled or out of order fails.
      EXPECT_EQ(shown, staff.ScaleNotes());
      const TRect frame = view.StaffRect();
      EXPECT_EQ(frame.Intersect(view.ClientRect()), frame) << "the whole staff shows";
      // The melodic minor goes up and down, fifteen notes against eight, and is allowed a smaller
      // staff in the same view.
      EXPECT_GE(view.Staff()->StaffSpace(), kind == TScaleKind::MelodicMinor ? 7 : 10)
          << "large enough to read";
    }
}

TEST_F(TStaffWindowTest, TheChoicesWorkByMouseAndByArrowsAndTabGoesAmongThePartsInOrder) {
  TStaffWindow& staff = OpenByMenu();
  TUi ui(host(), staff);
  ui.Click(staff.ScaleChoice().Button(2));
  EXPECT_EQ(staff.ScaleKind(), TScaleKind::HarmonicMinor);
  EXPECT_EQ(staff.Tonic(), (TPitch{TLetter::A, kNatural, 4})) << "C major's relative minor";
  // Goes to whatever has the focus, so it relies on the click before it having put the focus in
  // the scale's choice.
  ui.Key(vkDown);
  EXPECT_EQ(staff.ScaleKind(), TScaleKind::MelodicMinor) << "the arrow chooses the next";
  ui.Click(staff.NamesChoice().Button(1));
  EXPECT_EQ(staff.NoteNames(), TNoteNameSystem::German);
  ui.Key(vkDown);
  EXPECT_EQ(staff.NoteNames(), TNoteNameSystem::FixedDo);
  EXPECT_EQ(staff.TriadButton(1).Caption(), "Lam") << "A minor in fixed do";

  // From the scale's choice, Tab goes down the window and round again, by the two
  // pictures at its top.
  ui.Click(staff.ScaleChoice().Button(0));
  // The fourteen stops after the scale's choice, in order. The list ends with the scale's choice
  // itself, which shows that Tab has come full circle.
  std::vector<const TWinControl*> order = {&staff.NamesChoice()};
  for (int degree = 1; degree <= 7; ++degree) order.push_back(&staff.TriadButton(degree));
  order.push_back(&staff.PlayButton());
  order.push_back(&staff.StopButton());
  order.push_back(&staff.TempoSlider());
  order.push_back(&staff.Staff());
  order.push_back(&staff.Piano());
  order.push_back(&staff.ScaleChoice());
  for (const TWinControl* next : order) {
    ui.Tab();
    const TWinControl* focused = staff.Window()->Focused();
    // A radio group's focus sits on one of its buttons, so a focused child of the expected part
    // counts as well as the part itself.
    const bool inside = focused == next || (focused && focused->Parent() == next);
    EXPECT_TRUE(inside) << "Tab came to " << (focused ? focused->ClassName() : "nothing")
                        << " instead of " << next->ClassName();
  }
}

TEST_F(TStaffWindowTest, TheTempoSliderSetsTheTempoAndSaysItInBeatsAMinute) {
  TStaffWindow& staff = OpenByMenu();
  EXPECT_EQ(staff.Tempo(), kScaleTempo) << "the scale files' tempo at first";
  EXPECT_EQ(staff.TempoText().Caption(), "120 beats a minute");
  TUi ui(host(), staff);
  // Each step starts from the tempo the last one left: an arrow moves by 1, a page key by 8, as
  // from 120 to 128. Left at 40 and Right at 208 must change nothing, since those are the ends of
  // the range.
  const struct {
    uint16_t Key;
    int Tempo;
  } steps[] = {{vkRight, 121}, {vkLeft, 120}, {vkPrior, 128}, {vkHome, 40},
               {vkLeft, 40},   {vkEnd, 208},  {vkRight, 208}, {vkNext, 200}};
  staff.TempoSlider().SetFocus();
  for (const auto& step : steps) {
    ui.Key(step.Key);
    EXPECT_EQ(staff.Tempo(), step.Tempo) << "key " << step.Key;
    EXPECT_EQ(staff.TempoText().Caption(), std::to_string(step.Tempo) + " beats a minute");
  }
}

TEST_F(TStaffWindowTest, TheFocusFrameShowsOnlyWhileTheKeyboardIsInUse) {
  TStaffWindow& staff = OpenByMenu();
  TUi ui(host(), staff);
  // Takes the whole client area, so the test need not know where the frame is drawn.
  const auto pixels = [&] {
    std::vector<TColor> all;
    for (int y = 0; y < staff.ClientHeight(); ++y)
      for (int x = 0; x < staff.ClientWidth(); ++x) all.push_back(ui.Pixel(x, y));
    return all;
  };
  ui.Click(staff.KeyLine());
  const std::vector<TColor> byMouse = pixels();
  // Going forward and back returns the focus to where it was. The difference in the picture is
  // then the frame alone, and the click below can bring back exactly the first picture.
  ui.Tab();
  ui.ShiftTab();
  EXPECT_NE(pixels(), byMouse) << "the keys show where the keyboard is";
  ui.Click(staff.KeyLine());
  EXPECT_EQ(pixels(), byMouse) << "a click hides the frame again";
}

TEST_F(TStaffWindowTest, EscapeOrItsCloseButtonReleasesItAndTheNextCommandOpensAnew) {
  // Escape where the keyboard starts, Escape on a picture, and the close button.
  for (const int way : {0, 1, 2}) {
    SCOPED_TRACE(way == 0   ? "Escape"
                 : way == 1 ? "Escape on the keyboard picture"
                            : "close button");
    // Taken anew in each pass, since the pass before released its window. Below the closing step,
    // staff must not be used.
    TStaffWindow& staff = OpenByMenu();
    if (way == 1) staff.Piano().SetFocus();
    if (way < 2) {
      TUi(host(), staff).Key(vkEscape);
    } else {
      // Post only queues the event; Process is what delivers it, so the window is still there
      // between the two lines.
      host().Post({.Type = THostEventType::CloseWindow, .Window = HostOf(staff)});
      Ui().Process();
    }
    EXPECT_EQ(TStaffWindow::Current(), nullptr);
    EXPECT_EQ(host().Windows().size(), 1u);
    EXPECT_FALSE(Application->Terminated()) << "the program goes on";
    EXPECT_EQ(host().ActiveWindow(), HostOf(Form()));
  }
  // No key was chosen in this test, so the window must open on C major again after three closings.
  EXPECT_EQ(Title(OpenByMenu()), "Tonmira: C major");
}

}  // namespace
