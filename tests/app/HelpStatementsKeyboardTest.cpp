// What the help file's topic on the keyboard says each key does, quoted beside a check of
// it on the real main window worked with the keyboard alone.
#include <string>
#include <vector>

#include "tests/app/HelpStatements.h"

namespace {

using T = THelpStatementsTest;

// Callers compare the address, so the keyboard has to be on that very control.
TWinControl* Focused(T& t) {
  return t.Form().Window()->Focused();
}

// Lifts the cover by the keyboard, which starts on it.
void LiftCover(T& t) {
  // Enter lifts the cover only while it is down and has the keyboard, so call this once, on a
  // fresh window. 8 is the height left when it is right up. A failed ASSERT leaves this function
  // only, not the check that called it.
  t.Ui().Key(vkReturn);
  ASSERT_EQ(t.Cover().Height(), 8);
}

// Tab until the keyboard is on `c`.
void TabTo(T& t, const TWinControl& c) {
  // Presses nothing if the keyboard is already there. The round has four stops, so eight presses
  // go round twice, and the limit keeps a control that Tab never reaches from looping for ever.
  for (int i = 0; i < 8 && Focused(t) != &c; ++i) t.Ui().Tab();
  ASSERT_EQ(Focused(t), &c) << "Tab never came to " << c.Name();
}

// The disc labels the keyboard passes over with `key` pressed `count` times: from C the
// first time, the cover lifted and Tab on the circle; from where it is after that.
std::vector<std::string> Walk(T& t, uint16_t key, int count) {
  // The keyboard is on the cover only at the start, so a second call in the same test goes on from
  // the disc where the first one ended.
  if (Focused(t) == &t.Cover()) {
    LiftCover(t);
    TabTo(t, t.DiscOf(t.Row("Panel1")));
  }
  std::vector<std::string> labels;
  for (int i = 0; i < count; ++i) {
    t.Ui().Key(key);
    // A press that takes the keyboard off the circle adds no label, so the list comes out shorter
    // than the count and the comparison fails.
    for (const TKeyRow& row : kKeyTable)
      if (Focused(t) == &t.DiscOf(row)) labels.emplace_back(row.DiscLabel);
  }
  return labels;
}

std::vector<TColor> WindowPixels(T& t) {
  std::vector<TColor> pixels;
  // Always read in the same order, so two lists are equal only if the pictures are.
  for (int y = 0; y < t.Form().ClientHeight(); ++y)
    for (int x = 0; x < t.Form().ClientWidth(); ++x) pixels.push_back(t.Ui().Pixel(x, y));
  return pixels;
}

// The walk begins one step after C and its fifteenth step is C again, so a full round ends where
// it started. The spelling, with "Bb" as the one capital, has to match the labels in the key
// table.
const std::vector<std::string> kClockwiseFromG = {"g",  "d",  "a",  "e",  "b",  "f#", "c#", "cb",
                                                  "gb", "db", "ab", "eb", "Bb", "f",  "c"};

// Checks that use the discs or the play boxes lift the cover first, because no key reaches them
// beneath it.
const THelpStatement kStatements[] = {
    {"TheFrameOnlyWhileTheKeyboardIsUsed", "keyboard",
     "On the cover and on a key disc the frame shows only while you use the keyboard; a click "
     "of the mouse hides it until the next key you press.",
     [](T& t) {
       const std::vector<TColor> untouched = WindowPixels(t);
       // Up and then Down put the cover back where it was, so the frame is all that can differ
       // from the first picture.
       t.Ui().Key(vkUp);
       t.Ui().Key(vkDown);
       EXPECT_NE(WindowPixels(t), untouched) << "the frame on the cover";
       t.Ui().Click({300, 100});
       EXPECT_EQ(WindowPixels(t), untouched) << "after a click, as before";
     }},
    {"TheKeyboardStartsOnTheCover", "keyboard",
     "When Tonmira starts, the keyboard is on the cover.",
     [](T& t) { EXPECT_EQ(Focused(t), &t.Cover()); }},
    {"EnterOrSpaceLiftsAndLowers", "keyboard",
     "Enter or the space bar lifts the cover right up; pressed again, it lowers the cover.",
     [](T& t) {
       const int start = t.Cover().Height();
       for (const uint16_t key : {vkReturn, vkSpace}) {
         t.Ui().Key(key);
         EXPECT_EQ(t.Cover().Height(), 8) << key;
         t.Ui().Key(key);
         EXPECT_EQ(t.Cover().Height(), start) << key;
       }
     }},
    {"UpLiftsDownLowers", "keyboard", "Up lifts the cover and Down lowers it.",
     [](T& t) {
       const int start = t.Cover().Height();
       t.Ui().Key(vkUp);
       EXPECT_EQ(t.Cover().Height(), 8);
       t.Ui().Key(vkDown);
       EXPECT_EQ(t.Cover().Height(), start);
     }},
    {"NoKeyReachesWhatTheCoverHides", "keyboard",
     "While the cover hides the circle and the play boxes, no key of the keyboard reaches them.",
     [](T& t) {
       for (const uint16_t key : {vkTab, vkSpace, vkReturn, vkRight, vkLeft, vkHome, vkEnd}) {
         t.Ui().Key(key);
         if (t.Cover().Height() != 385) t.Ui().Key(key);  // back down, as the key lifted it
         // Two spaces cancel out on the cover: the first lifts it and the second lowers it, ready
         // for the next key.
         t.Ui().Type(' ');
         t.Ui().Type(' ');
       }
       EXPECT_FALSE(t.Major().Checked());
       EXPECT_FALSE(t.Minor().Checked());
       EXPECT_EQ(t.Form().Label1->Caption(), "");
     }},
    {"TabGoesRoundTheWindow", "keyboard",
     "Tab moves to the next part of the window: the circle, the cover, \"play major scale\", "
     "\"play minor scale\", then the circle again. Shift+Tab goes the other way.",
     [](T& t) {
       LiftCover(t);
       // The list starts after the cover, where the keyboard is once the cover is lifted, and
       // names "play major scale" twice to show that the round closes.
       const TWinControl* round[] = {&t.Major(), &t.Minor(), &t.DiscOf(t.Row("Panel1")), &t.Cover(),
                                     &t.Major()};
       for (const TWinControl* c : round) {
         t.Ui().Tab();
         EXPECT_EQ(Focused(t), c) << c->Name();
       }
       // The keyboard is already on the last entry, index 4, so going back starts at index 3, the
       // cover.
       for (int i = 3; i >= 0; --i) {
         t.Ui().ShiftTab();
         EXPECT_EQ(Focused(t), round[i]) << round[i]->Name();
       }
     }},
    {"TabComesBackToTheKeyLastOn", "keyboard",
     "Tab comes to the circle on the key disc you were on last; the first time, on C.",
     [](T& t) {
       LiftCover(t);
       TabTo(t, t.DiscOf(t.Row("Panel1")));
       t.Ui().Key(vkRight);
       // Takes the keyboard off the circle first. It is on G already, so TabTo alone would press
       // nothing and prove nothing.
       t.Ui().Tab();
       TabTo(t, t.DiscOf(t.Row("Panel2")));
     }},
    {"RightOrDownGoesClockwise", "keyboard",
     "Right or Down moves to the next key clockwise, a fifth higher: from C to G, D, A and on "
     "round the circle. From \"c#\", at the bottom, it goes on to \"cb\" beside it, the one "
     "step that is no fifth",
     [](T& t) {
       EXPECT_EQ(Walk(t, vkRight, 15), kClockwiseFromG);
       // The first walk ended on C, so the same fifteen labels are due again.
       EXPECT_EQ(Walk(t, vkDown, 15), kClockwiseFromG);
     }},
    {"LeftOrUpGoesAnticlockwise", "keyboard",
     "Left or Up moves to the next key anticlockwise, a fifth lower: from C to F, B flat, E "
     "flat.",
     [](T& t) {
       EXPECT_EQ(Walk(t, vkLeft, 3), (std::vector<std::string>{"f", "Bb", "eb"}));
       // Goes on from E flat, where the walk to the left ended, so the next disc is A flat.
       EXPECT_EQ(Walk(t, vkUp, 3), (std::vector<std::string>{"ab", "db", "gb"}));
     }},
    {"HomeAndEnd", "keyboard",
     "Home goes to C, at the top; End goes to F, the last key before C going clockwise.",
     [](T& t) {
       // End comes first because Home pressed on C, where the walk starts, would move nothing.
       EXPECT_EQ(Walk(t, vkEnd, 1), std::vector<std::string>{"f"});
       EXPECT_EQ(Walk(t, vkHome, 1), std::vector<std::string>{"c"});
     }},
    {"EnterOrSpaceChoosesTheKey", "keyboard",
     "Enter or the space bar chooses the key, as a double-click does: its key signature and "
     "its scales appear, and with a play box ticked its scale plays.",
     [](T& t) {
       LiftCover(t);
       TabTo(t, t.Major());
       t.Ui().Type(' ');
       TabTo(t, t.DiscOf(t.Row("Panel1")));
       t.Ui().Key(vkRight);
       t.Ui().Key(vkReturn);
       t.ExpectTexts(t.Row("Panel2"));
       EXPECT_EQ(t.Player().FileName(), "gmaj.mid");
       EXPECT_EQ(t.Player().Mode(), mpPlaying);
       // Chosen while G's scale still plays, so the new choice has to replace the file in the
       // player.
       t.Ui().Key(vkRight);
       t.Ui().Type(' ');
       t.ExpectTexts(t.Row("Panel3"));
       EXPECT_EQ(t.Player().FileName(), "dmaj.mid");
     }},
    {"TheSpaceBarTicksABox", "keyboard",
     "With the keyboard on a box, the space bar ticks it, or unticks it when it is ticked.",
     [](T& t) {
       LiftCover(t);
       TabTo(t, t.Minor());
       t.Ui().Type(' ');
       EXPECT_TRUE(t.Minor().Checked());
       t.Ui().Type(' ');
       EXPECT_FALSE(t.Minor().Checked());
     }},
    {"TheMenusByKeys", "keyboard",
     "F10, or Alt pressed and let go on its own, selects the menu bar. Left and Right move "
     "along it, Down or Enter opens a menu, Up and Down move in it, Enter runs the command and "
     "Escape backs out.",
     [](T& t) {
       // The second road opens a message box, which has to be answered for the keys after it to
       // reach the window.
       t.Ui().AnswerDialogs();
       // Help's items are "message", "Help", "about".
       const std::vector<uint16_t> roads[] = {
           {vkF10, vkRight, vkRight, vkDown, vkDown, vkDown, vkUp, vkReturn},  // "Help"
           {vkMenu, vkRight, vkRight, vkLeft, vkRight, vkReturn, vkReturn},    // "message"
           {vkF10, vkRight, vkDown, vkEscape, vkEscape, vkEscape},    // nothing
       };
       for (const auto& keys : roads)
         for (const uint16_t key : keys) t.Ui().Key(key);
       EXPECT_NE(THelpViewer::Current(), nullptr) << "the first road ran Help";
       ASSERT_EQ(t.Ui().Dialogs().size(), 1u) << "the second ran message, the third nothing";
       EXPECT_EQ(t.Ui().Dialogs()[0].Text, kUncoverMessage);
       EXPECT_EQ(Application->ModalForm(), nullptr);
     }},
};

// The prefix sets these tests apart from the other rows run on the same fixture.
INSTANTIATE_TEST_SUITE_P(Keyboard, THelpStatementsTest, ::testing::ValuesIn(kStatements),
                         [](const auto& statement) { return std::string(statement.param.Name); });

}  // namespace
