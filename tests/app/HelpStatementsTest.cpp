// What the help file says the program does, checked against the program: each sentence of
// the help that names a behaviour (the cover, the discs, the boxes, the menus, the error
// boxes, the help window's keys) is quoted beside a check of that behaviour on the real
// main window. A quote that is no longer in its topic fails, so the help and this table
// change together.
#include "tests/app/HelpStatements.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "tests/platform/help/TonmiraHelpFile.h"
#include "tests/support/TempFolder.h"

namespace {

// The block text of every block of the topic, one after another.
std::string TopicText(const THelpFile& file, const std::string& id) {
  // The topic belongs to file, so file must outlive this call. An unknown topic gives an empty
  // text: the search for the quote then fails with its message instead of a crash.
  const THelpTopic* topic = file.Find(id);
  if (!topic) return "";
  std::string text;
  // The line break after each block keeps a quote from matching the end of one block joined to the
  // start of the next.
  for (const THelpBlock& block : topic->Blocks) text += BlockText(block) + "\n";
  return text;
}

// The one body behind the rows of this file and of the screen-reader and staff-window files. It
// loads the help file and looks for the quote first; ASSERT leaves the test when the quote is
// gone, so a check never runs for a sentence the help no longer has.
TEST_P(THelpStatementsTest, HoldsOfTheProgram) {
  const THelpStatement& statement = GetParam();
  const THelpFile file = THelpFile::Load(kTonmiraHelpPath);
  ASSERT_NE(TopicText(file, statement.Topic).find(statement.Quote), std::string::npos)
      << "the topic \"" << statement.Topic << "\" no longer says: " << statement.Quote;
  statement.Check(*this);
}

using T = THelpStatementsTest;

const THelpStatement kStatements[] = {
    // --- The cover ---------------------------------------------------------------------
    {"ClicksLandOnTheCover", "uncover",
     "Where the cover lies, a click or a double-click lands on the cover, not on what is "
     "under it, and no key of the keyboard reaches what it hides.",
     [](T& t) {
       // The cover starts down, so each of these double-clicks must hit it and leave the field
       // empty.
       for (const TKeyRow& row : kKeyTable) t.DoubleClick(row);
       EXPECT_EQ(t.Form().Label1->Caption(), "");
       t.Ui().Click(t.Major());
       EXPECT_FALSE(t.Major().Checked());
       // More than one Tab, so that a focus that slips under the cover at a later step is caught
       // as well.
       for (int i = 0; i < 4; ++i) {
         t.Ui().Tab();
         EXPECT_EQ(t.Form().Window()->Focused(), &t.Cover()) << "Tab stays on the cover";
       }
     }},
    {"ThePointerOnTheHandle", "uncover",
     "Point at the strip with the mouse. The pointer changes to an up-and-down arrow.",
     [](T& t) {
       t.Ui().Move(t.Ui().At(*t.Cover().HandlePanel()));
       EXPECT_EQ(t.host().CurrentCursor(), crVSplit);
     }},
    {"PulledRightUp", "uncover",
     "Pulled right up, the cover shrinks to a thin strip along the top of the window and the "
     "whole circle is free.",
     [](T& t) {
       t.Uncover();
       // Lifted, the cover stays as a strip 8 high, the same 8 the screen-reader test expects
       // after "collapse".
       EXPECT_EQ(t.Cover().BoundsRect(), Bounds(0, 8, 569, 8));
       for (const TKeyRow& row : kKeyTable) {
         SCOPED_TRACE(row.Disc);
         EXPECT_TRUE(t.ClearOfCover(t.DiscOf(row)));
         t.DoubleClick(row);
         t.ExpectTexts(row);
       }
     }},
    {"RollsUpFromTheBottom", "uncover",
     "The cover rolls up from the bottom, so the lower keys and the two play boxes come out "
     "first, and the three text fields near the top last.",
     [](T& t) {
       // Just below the lowest field.
       t.MoveCoverBottomTo(t.Form().Label19->Top() + t.Form().Label19->Height() + 1);
       for (const TControl* field : {t.Form().Label1, t.Form().Label18, t.Form().Label19})
         EXPECT_TRUE(t.UnderCover(*field)) << field->Name();
       EXPECT_TRUE(t.ClearOfCover(t.Major()));
       EXPECT_TRUE(t.ClearOfCover(t.Minor()));
       int uncovered = 0;
       // Each true counts as 1. The check asks for at least six, not an exact number, so a small
       // move of a disc does not break it.
       for (const TKeyRow& row : kKeyTable) uncovered += t.ClearOfCover(t.DiscOf(row));
       EXPECT_GE(uncovered, 6) << "the lower keys are out";
     }},
    {"PartlyUpTheAnswerStaysHidden", "practise",
     "Or pull the cover up only part of the way. It rolls up from the bottom, so the lower "
     "keys come out while the three fields near the top stay hidden under it. Double-click a "
     "key, give your answer, then pull the cover up the rest of the way to check.",
     [](T& t) {
       // The bottom edge goes 1 below Label19, the lowest field, so the three fields are just
       // covered while E major's disc is out.
       t.MoveCoverBottomTo(t.Form().Label19->Top() + t.Form().Label19->Height() + 1);
       const TKeyRow& e = t.Row("Panel5");
       ASSERT_TRUE(t.ClearOfCover(t.DiscOf(e)));
       t.DoubleClick(e);
       EXPECT_TRUE(t.UnderCover(*t.Form().Label1));
       EXPECT_EQ(t.Form().Label1->Caption(), "4# f,c,g,d") << "chosen, out of sight";
       t.Uncover();
       EXPECT_TRUE(t.ClearOfCover(*t.Form().Label1));
       t.ExpectTexts(e);
     }},
    {"NeverGrowsPastItsStart", "uncover",
     "To cover the window again, grab the strip in the same way and pull it down. The cover "
     "never grows past the size it had at the start.",
     [](T& t) {
       const TRect start = t.Cover().BoundsRect();
       t.Uncover();
       // Asks for a bottom edge at 600; the cover must stop at the rectangle remembered before it
       // was lifted.
       t.MoveCoverBottomTo(600);
       EXPECT_EQ(t.Cover().BoundsRect(), start);
       t.DoubleClick(t.Row("Panel2"));
       EXPECT_EQ(t.Form().Label1->Caption(), "") << "covered again";
     }},
    {"TheReminder", "uncover",
     "The Help menu's \"message\" command shows a short reminder: \"grab the bevel near the "
     "bottom of the window with the mouse and pull up\".",
     [](T& t) {
       // Must come before the menu command, because the box it opens waits for an answer.
       t.Ui().AnswerDialogs();
       t.Ui().ChooseMenu("Help", "message");
       ASSERT_EQ(t.Ui().Dialogs().size(), 1u);
       EXPECT_EQ(t.Ui().Dialogs()[0].Text,
                 "grab the bevel near the bottom of the window with the mouse and pull up");
     }},

    // --- The discs and the fields ------------------------------------------------------
    {"OnlyBbHasACapital", "choose-key", "Only \"Bb\", B flat major, begins with a capital.",
     [](T& t) {
       std::vector<std::string> capitals;
       for (const TKeyRow& row : kKeyTable) {
         // The disc's name label, as the window shows it.
         std::string shown;
         for (const TControl* c : t.DiscOf(row).Controls())
           if (const auto* label = dynamic_cast<const TLabel*>(c)) shown = label->Caption();
         EXPECT_EQ(shown, row.DiscLabel);
         // isupper needs a value that fits an unsigned char; a negative plain char would be
         // undefined behaviour.
         if (std::isupper(static_cast<unsigned char>(shown.front()))) capitals.push_back(shown);
       }
       EXPECT_EQ(capitals, std::vector<std::string>{"Bb"});
     }},
    {"GShowsItsThreeTexts", "choose-key",
     "such as \"E F# G A B C D E\". Its first note names the minor key: this is E minor.",
     [](T& t) {
       t.Uncover();
       t.DoubleClick(t.Row("Panel2"));
       EXPECT_EQ(t.Form().Label1->Caption(), "1# f");
       // Each scale text ends in a space, which the help's quote leaves out.
       EXPECT_EQ(t.Form().Label18->Caption(), "G A B C D E F# G ");
       EXPECT_EQ(t.Form().Label19->Caption(), "E F# G A B C D E ");
     }},
    {"TextsStayASingleClickDoesNothing", "choose-key",
     "The fields keep their text until you double-click another disc. A single click does "
     "nothing",
     [](T& t) {
       t.Uncover();
       t.DoubleClick(t.Row("Panel2"));
       // A click on D must leave G's texts; the double-click after it shows that the same disc
       // does work.
       t.Ui().Click(t.DiscOf(t.Row("Panel3")));
       t.ExpectTexts(t.Row("Panel2"));
       t.DoubleClick(t.Row("Panel3"));
       t.ExpectTexts(t.Row("Panel3"));
     }},
    {"TheBottomOfTheRing", "circle",
     "Along the bottom, from right to left, stand \"b\", \"f#\", \"c#\", \"cb\", \"gb\" and "
     "\"db\".",
     [](T& t) {
       // The six lowest discs, right to left.
       std::vector<const TKeyRow*> rows;
       for (const TKeyRow& row : kKeyTable) rows.push_back(&row);
       // Two sorts: the first puts the largest Top, the lowest disc, at the front so that resize
       // keeps the bottom six; the second orders those six by Left, largest first, which is right
       // to left. The rows are pointers into kKeyTable, so the table itself keeps its order.
       std::sort(rows.begin(), rows.end(), [&](const TKeyRow* a, const TKeyRow* b) {
         return t.DiscOf(*a).Top() > t.DiscOf(*b).Top();
       });
       rows.resize(6);
       std::sort(rows.begin(), rows.end(), [&](const TKeyRow* a, const TKeyRow* b) {
         return t.DiscOf(*a).Left() > t.DiscOf(*b).Left();
       });
       std::vector<std::string> labels;
       for (const TKeyRow* row : rows) labels.emplace_back(row->DiscLabel);
       EXPECT_EQ(labels, (std::vector<std::string>{"b", "f#", "c#", "cb", "gb", "db"}));
     }},

    // --- The play boxes ----------------------------------------------------------------
    {"AtMostOneBoxIsTicked", "play-scales",
     "At most one box is ticked at a time: ticking one unticks the other.",
     [](T& t) {
       t.Uncover();
       t.Ui().Click(t.Major());
       t.Ui().Click(t.Minor());
       EXPECT_FALSE(t.Major().Checked());
       EXPECT_TRUE(t.Minor().Checked());
       t.Ui().Click(t.Major());
       EXPECT_TRUE(t.Major().Checked());
       EXPECT_FALSE(t.Minor().Checked());
     }},
    {"BothBoxesCanBeUnticked", "play-scales",
     "Clicking a ticked box unticks it, so both boxes can be unticked.",
     [](T& t) {
       t.Uncover();
       t.Ui().Click(t.Major());
       t.Ui().Click(t.Major());
       EXPECT_FALSE(t.Major().Checked());
       EXPECT_FALSE(t.Minor().Checked());
     }},
    {"ATickedBoxPlaysItsScale", "play-scales",
     "When one of them is ticked, double-clicking a key disc also plays that scale",
     [](T& t) {
       t.Uncover();
       t.Ui().Click(t.Minor());
       t.DoubleClick(t.Row("Panel2"));
       // With the minor box ticked, G major's disc plays its relative minor, so the file is
       // emin.mid and not gmaj.mid.
       EXPECT_EQ(t.Player().FileName(), "emin.mid");
       EXPECT_EQ(t.Player().Mode(), mpPlaying);
     }},
    {"AnotherKeyStopsTheScale", "play-scales",
     "Double-clicking another key stops the scale that is sounding and starts the new one.",
     [](T& t) {
       t.Uncover();
       t.Ui().Click(t.Major());
       t.DoubleClick(t.Row("Panel2"));
       t.DoubleClick(t.Row("Panel3"));
       // The player is playing before and after, so the new file name is what shows that the scale
       // changed.
       EXPECT_EQ(t.Player().FileName(), "dmaj.mid");
       EXPECT_EQ(t.Player().Mode(), mpPlaying);
     }},
    {"NeitherBoxTickedPlaysNothing", "play-scales",
     "With neither box ticked, a double-click shows the key's texts and plays nothing; a scale "
     "that is already sounding plays on to its end.",
     [](T& t) {
       t.Uncover();
       t.Ui().Click(t.Major());
       t.DoubleClick(t.Row("Panel2"));
       // The second click unticks the box while G major sounds. The next double-click then changes
       // the texts to D major but must leave gmaj.mid playing.
       t.Ui().Click(t.Major());
       t.DoubleClick(t.Row("Panel3"));
       t.ExpectTexts(t.Row("Panel3"));
       EXPECT_EQ(t.Player().FileName(), "gmaj.mid");
       EXPECT_EQ(t.Player().Mode(), mpPlaying);
     }},
    {"ClosingStopsTheSound", "play-scales", "Closing the window stops the sound: File > Close",
     [](T& t) {
       t.Uncover();
       t.Ui().Click(t.Major());
       t.DoubleClick(t.Row("Panel2"));
       ASSERT_EQ(t.Player().Mode(), mpPlaying);
       t.Ui().ChooseMenu("File", "Close");
       EXPECT_FALSE(t.Player().IsOpen());
     }},
    {"ADamagedScaleFile", "play-scales",
     "If the file is missing or damaged, an error box says so. Click OK: the texts for the "
     "key are still shown, and you can carry on. The next double-click tries again.",
     [](T& t) {
       // The current folder is looked in first.
       const TCurrentFolder current;
       // This file is found before the real one because of the folder it is in. current must live
       // until the end of the check, since the second double-click has to meet the damaged file
       // again.
       current.Folder().Write("gmaj.mid", "not a MIDI file");
       t.Uncover();
       t.Ui().AnswerDialogs();
       t.Ui().Click(t.Major());
       t.DoubleClick(t.Row("Panel2"));
       ASSERT_EQ(t.Ui().Dialogs().size(), 1u);
       EXPECT_EQ(t.Ui().Dialogs()[0].Title, "Error");
       EXPECT_NE(t.Ui().Dialogs()[0].Text.find("gmaj.mid"), std::string::npos);
       t.ExpectTexts(t.Row("Panel2"));
       // The count goes from 1 to 2, so the first failure was not remembered and the file was
       // tried afresh.
       t.DoubleClick(t.Row("Panel2"));
       EXPECT_EQ(t.Ui().Dialogs().size(), 2u) << "tried again";
     }},

    // --- The menus ---------------------------------------------------------------------
    {"CloseEndsTonmira", "menus", "\"Close\" closes the window and ends Tonmira.",
     [](T& t) {
       t.Ui().ChooseMenu("File", "Close");
       EXPECT_TRUE(Application->Terminated());
       // Form() is still read after the close, so closing hides the form and does not destroy it
       // at once.
       EXPECT_FALSE(t.Form().Visible());
     }},
    {"HelpOpensAtTheContents", "menus", "\"Help\" opens this help at its contents page.",
     [](T& t) {
       t.Help();
       EXPECT_EQ(t.HelpTopic(), "contents");
     }},
    {"TheAboutBox", "menus",
     "\"about\" shows a box with the program's name, a sentence on what it teaches, its "
     "version number and who wrote it.",
     [](T& t) {
       t.Ui().AnswerDialogs();
       t.Ui().ChooseMenu("Help", "about");
       ASSERT_EQ(t.Ui().Dialogs().size(), 1u);
       const std::string& text = t.Ui().Dialogs()[0].Text;
       // The line break in the prefix makes the name a whole first line, not just the start of
       // one.
       EXPECT_TRUE(text.starts_with("Tonmira\n")) << text;
       EXPECT_NE(text.find("Learn the fifteen major keys"), std::string::npos) << text;
       // Adjacent string literals are joined by the compiler, so TONMIRA_VERSION must be a string
       // literal.
       EXPECT_NE(text.find("Version " TONMIRA_VERSION), std::string::npos) << text;
       EXPECT_NE(text.find("written by"), std::string::npos) << text;
     }},
    {"EachBoxClosesWithOKEnterOrEscape", "menus",
     "Each box closes with its OK button, or with Enter or Escape.",
     [](T& t) {
       std::vector<std::string> buttons;
       // Three ways to close a box: a click on its button, Enter and Escape. Each one must close
       // the dialog it is given, or the box would still be waiting when the next command comes.
       const std::function<void(TForm&)> answers[] = {
           [&](TForm& dialog) {
             // Records the caption of each button and keeps the last for the click. A box with a
             // second button would add a caption and fail the comparison with {"OK", "OK"} below,
             // one for each of the two boxes this answer closes.
             const TButton* only = nullptr;
             for (int i = 0; i < dialog.ComponentCount(); ++i)
               if (const auto* b = dynamic_cast<const TButton*>(dialog.Components(i))) {
                 buttons.push_back(b->Caption());
                 only = b;
               }
             if (only) t.Ui().ClickToDialog(dialog, *only);
           },
           [&](TForm& dialog) { t.Ui().KeyToDialog(dialog, vkReturn); },
           [&](TForm& dialog) { t.Ui().KeyToDialog(dialog, vkEscape); },
       };
       for (const auto& answer : answers) {
         t.Ui().AnswerDialogs(answer);
         t.Ui().ChooseMenu("Help", "message");
         t.Ui().ChooseMenu("Help", "about");
         EXPECT_EQ(Application->ModalForm(), nullptr) << "each closed";
       }
       EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "OK"}));
       EXPECT_EQ(t.Ui().Dialogs().size(), 6u);
     }},
    {"MenusByTheKeyboard", "menus",
     "Open a menu by clicking its name in the menu bar, or press Alt or F10 and use the arrow "
     "keys and Enter.",
     [](T& t) {
       t.Ui().AnswerDialogs();
       for (const uint16_t key : {vkMenu, vkF10}) {
         SCOPED_TRACE(key);
         // Help is the third menu, "message" its first item.
         t.Ui().Key(key);
         // The keyboard starts on "File", so two steps right pass "View" and reach "Help". Down
         // and Enter then run "message", so each of the two keys adds one box with the same text.
         t.Ui().Key(vkRight);
         t.Ui().Key(vkRight);
         t.Ui().Key(vkDown);
         t.Ui().Key(vkReturn);
       }
       ASSERT_EQ(t.Ui().Dialogs().size(), 2u);
       EXPECT_EQ(t.Ui().Dialogs()[1].Text, t.Ui().Dialogs()[0].Text);
       EXPECT_EQ(t.Ui().Dialogs()[0].Text, kUncoverMessage);
     }},

    // --- The help window ---------------------------------------------------------------
    {"BackByKeys", "help-window", "Backspace and Alt+Left do the same.",
     [](T& t) {
       TUi& help = t.Help();
       // The empty shift state stands for Backspace and the one with ssAlt for Alt+Left.
       for (const TShiftState shift : {TShiftState{}, TShiftState{ssAlt}}) {
         // Shown from the contents page each time, so going back must lead there.
         t.Viewer().Page().ShowTopic("circle");
         help.Key(shift.Contains(ssAlt) ? vkLeft : vkBack, shift);
         EXPECT_EQ(t.HelpTopic(), "contents");
       }
     }},
    {"TheWheelAnywhere", "help-window", "To scroll, turn the mouse wheel anywhere over the window",
     [](T& t) {
       TUi& help = t.Help();
       // The pointer is over a button, not over the page, and the page must still scroll; -1 turns
       // the wheel downwards.
       help.Wheel(help.At(t.Viewer().ContentsButton()), -1);
       EXPECT_GT(t.Viewer().Page().ScrollTop(), 0);
     }},
    {"TabAndEnterThroughLinks", "help-window",
     "Tab moves a dotted frame from link to link down the page, then on to the \"Contents\" "
     "and \"Back\" buttons; Shift+Tab moves it back. Enter follows the framed link or presses "
     "the framed button.",
     [](T& t) {
       TUi& help = t.Help();
       THelpPageView& page = t.Viewer().Page();
       // Neighbouring links to the same target count as one stop of the Tab key, so they are
       // merged here.
       std::vector<std::string> order;
       for (const THelpLink& link : page.Links())
         if (order.empty() || order.back() != link.Target) order.push_back(link.Target);
       for (const std::string& target : order) {
         help.Tab();
         EXPECT_EQ(page.FocusedLink(), target);
       }
       help.Tab();
       EXPECT_TRUE(t.Viewer().ContentsButton().Focused());
       help.ShiftTab();
       EXPECT_EQ(page.FocusedLink(), order.back());
       // From the last link this goes back to the one before it, which is why order[size - 2] is
       // expected; the page needs at least two stops.
       help.ShiftTab();
       help.Key(vkReturn);
       EXPECT_EQ(t.HelpTopic(), order[order.size() - 2]);
       help.ShiftTab();
       help.Tab();
       help.Tab();
       // Enter means something only if Back has the focus, so the test stops here if the steps
       // above ended elsewhere.
       ASSERT_TRUE(t.Viewer().BackButton().Focused());
       help.Key(vkReturn);
       EXPECT_EQ(t.HelpTopic(), "contents");
     }},
    {"AltCAndAltB", "help-window", "Alt+C presses \"Contents\" and Alt+B presses \"Back\".",
     [](T& t) {
       TUi& help = t.Help();
       // Leaving the contents first gives Alt+C something to do, and puts "circle" in the history
       // for Alt+B to return to.
       t.Viewer().Page().ShowTopic("circle");
       help.Alt('c');
       EXPECT_EQ(t.HelpTopic(), "contents");
       help.Alt('b');
       EXPECT_EQ(t.HelpTopic(), "circle");
     }},
    {"EscapeClosesTheHelpAlone", "help-window",
     "Close the help window with Escape, or with its close button where your desktop draws "
     "one. Tonmira keeps running",
     [](T& t) {
       TUi& help = t.Help();
       help.Key(vkEscape);
       EXPECT_EQ(THelpViewer::Current(), nullptr);
       EXPECT_FALSE(Application->Terminated());
       t.Uncover();
       t.DoubleClick(t.Row("Panel2"));
       EXPECT_EQ(t.Form().Label1->Caption(), "1# f");
     }},
    {"ClosingTonmiraClosesTheHelp", "help-window",
     "File > Close in the main window ends Tonmira, and the help window closes with it.",
     [](T& t) {
       t.Help();
       t.Ui().ChooseMenu("File", "Close");
       EXPECT_TRUE(Application->Terminated());
       // The application owns the viewer, and ends it with itself.
       EXPECT_EQ(t.Viewer().Owner(), Application);
     }},
};

// The same body runs for this table under the prefix Help; without this line the rows would
// compile but no test would run them.
INSTANTIATE_TEST_SUITE_P(Help, THelpStatementsTest, ::testing::ValuesIn(kStatements),
                         [](const auto& statement) { return std::string(statement.param.Name); });

}  // namespace
