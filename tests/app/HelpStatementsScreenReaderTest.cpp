// What the help file says a screen reader finds and can do, quoted beside a check of it
// against the tree of accessible objects that the program puts on the desktop's bus.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/accessibility/AccessibleView.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Menus.h"
#include "tests/app/HelpStatements.h"

namespace {

using T = THelpStatementsTest;

// Runs the object's action of that name, which comes as input would.
void Act(T& t, TObject& object, const std::string& name) {
  // Searches the actions the object offers at this moment and takes the first whose name matches
  // exactly. The object must be in the right state first: the cover, for one, is sent "collapse"
  // when down and "expand" when up.
  for (const TAccessibleAction& action : AccessibleView::Actions(object))
    if (action.Name == name) {
      action.Do();
      t.Ui().Process();
      return;
    }
  // ADD_FAILURE marks the test as failed but does not stop it, so the caller's later steps still
  // run, on an object the action never changed.
  ADD_FAILURE() << "no action \"" << name << "\" on " << AccessibleView::Name(object);
}

// Remembers the objects whose change of this kind the bridge hears of.
class TChangeLog : public TAccessibilityListener {
 public:
  // The log registers itself for its own lifetime, and the destructor sets the listener to null,
  // not to an earlier one. So two logs must not overlap: when either ends, nothing is listening.
  explicit TChangeLog(TAccessibleChange kind) : kind_(kind) { SetAccessibilityListener(this); }
  ~TChangeLog() override { SetAccessibilityListener(nullptr); }
  void Changed(TObject& object, TAccessibleChange change) override {
    // Objects are kept in the order their changes arrive, and one that changes twice is kept
    // twice, so back() is the latest.
    if (change == kind_) Objects.push_back(&object);
  }
  bool Has(const TObject& object) const {
    return std::find(Objects.begin(), Objects.end(), &object) != Objects.end();
  }
  std::vector<TObject*> Objects;

 private:
  TAccessibleChange kind_;
};

// The menu item of the main window's menu bar with this name, or null.
TMenuItem* MenuItemNamed(T& t, const std::string& name) {
  // Only the third level, the items, is compared with the name. That matters for "Help", which is
  // both a menu and a command in it: this finds the command. The first match wins, and a match
  // that is not a TMenuItem also gives null.
  for (TObject* c : AccessibleView::Children(t.Form()))
    if (AccessibleView::Role(*c) == TAccessibleRole::MenuBar)
      for (TObject* menu : AccessibleView::Children(*c))
        for (TObject* item : AccessibleView::Children(*menu))
          if (AccessibleView::Name(*item) == name) return dynamic_cast<TMenuItem*>(item);
  return nullptr;
}

// A row holds a test name, a help topic, a quote and a check. The quote must be found in that
// topic's text before the check runs, and the names must differ and use only letters, digits and
// underscores, since they become test names.
const THelpStatement kStatements[] = {
    {"TheWindowAndItsMenus", "screen-reader",
     "The main window, \"Tonmira\", with its menu bar, the menus \"File\", \"View\" and "
     "\"Help\" and their commands.",
     [](T& t) {
       EXPECT_EQ(AccessibleView::Role(t.Form()), TAccessibleRole::Frame);
       EXPECT_EQ(AccessibleView::Name(t.Form()), "Tonmira");
       // Flattens the menus into one list, with a space before each command, so that one
       // comparison covers names, order and nesting: a "Close" moved under "View" would fail it.
       std::vector<std::string> seen;
       for (TObject* c : AccessibleView::Children(t.Form()))
         if (AccessibleView::Role(*c) == TAccessibleRole::MenuBar)
           for (TObject* menu : AccessibleView::Children(*c)) {
             seen.push_back(AccessibleView::Name(*menu));
             for (TObject* item : AccessibleView::Children(*menu))
               seen.push_back(" " + AccessibleView::Name(*item));
           }
       EXPECT_EQ(seen, (std::vector<std::string>{"File", " Close", "View", " Staff and keyboard",
                                                 "Help", " message", " Help", " about"}));
     }},
    {"TheDiscsAreButtonsNamedByTheirKeys", "screen-reader",
     "The fifteen key discs, as buttons named by their keys: \"C major\", \"G major\", \"F "
     "sharp major\", \"B flat major\" and so on round the circle.",
     [](T& t) {
       const struct {
         const char* Disc;
         const char* Name;
       } discs[] = {{"Panel1", "C major"},
                    {"Panel2", "G major"},
                    {"Panel7", "F sharp major"},
                    {"Panel10", "B flat major"},
                    {"Panel15", "C flat major"}};
       for (const auto& d : discs) {
         TPanel& disc = t.DiscOf(t.Row(d.Disc));
         EXPECT_EQ(AccessibleView::Role(disc), TAccessibleRole::PushButton) << d.Disc;
         EXPECT_EQ(AccessibleView::Name(disc), d.Name);
       }
     }},
    {"TheBoxesAreCheckBoxes", "screen-reader",
     "The two play boxes, as check boxes named \"play major scale\" and \"play minor "
     "scale\", and whether each is ticked.",
     [](T& t) {
       // The boxes start under the cover, where a click would land on the cover instead.
       t.Uncover();
       // One box is ticked and the other not, so the loop below meets both values of the checked
       // state.
       t.Ui().Click(t.Minor());
       for (TBitCheckBox* box : {&t.Major(), &t.Minor()}) {
         EXPECT_EQ(AccessibleView::Role(*box), TAccessibleRole::CheckBox);
         EXPECT_EQ((AccessibleView::States(*box) & asChecked) != 0, box->Checked());
       }
       EXPECT_EQ(AccessibleView::Name(t.Major()), "play major scale");
       EXPECT_EQ(AccessibleView::Name(t.Minor()), "play minor scale");
     }},
    {"TheHeadingsAndFields", "screen-reader",
     "The headings \"key signature\", \"major scale\" and \"minor scale\", each with its "
     "field, which holds the text of the chosen key.",
     [](T& t) {
       t.Uncover();
       t.DoubleClick(t.Row("Panel2"));
       std::vector<std::string> texts;
       // Gathers the labels directly on the form; one without text goes in as "(none)", so that it
       // cannot pass for an empty caption.
       for (TObject* c : AccessibleView::Children(t.Form()))
         if (AccessibleView::Role(*c) == TAccessibleRole::Label)
           texts.push_back(AccessibleView::Text(*c).value_or("(none)"));
       // find wants a whole match, so the space that ends each scale text is part of what is
       // expected.
       for (const char* expected : {"key signature", "major scale", "minor scale", "1# f",
                                    "G A B C D E F# G ", "E F# G A B C D E "})
         EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
     }},
    {"MessageAndErrorBoxes", "screen-reader", "Each message box and each error box, with its text.",
     [](T& t) {
       struct TSeen {
         TAccessibleRole Role;
         std::string Text;
       };
       std::vector<TSeen> seen;
       // The answerer must be set before a box opens, since the box waits for an answer. It reads
       // the box while it is still open and then closes it with Enter.
       t.Ui().AnswerDialogs([&](TForm& dialog) {
         std::string text;
         // Joins the texts of the box's children, so the check does not depend on which child
         // holds the message.
         for (TObject* c : AccessibleView::Children(dialog))
           text += AccessibleView::Text(*c).value_or("");
         seen.push_back({AccessibleView::Role(dialog), text});
         t.Ui().KeyToDialog(dialog, vkReturn);
       });
       t.Ui().ChooseMenu("Help", "message");
       MessageDlg("a scale file is damaged", mtError, mbOK, 0);
       ASSERT_EQ(seen.size(), 2u);
       EXPECT_EQ(seen[0].Role, TAccessibleRole::Dialog);
       EXPECT_NE(seen[0].Text.find(kUncoverMessage), std::string::npos) << seen[0].Text;
       EXPECT_EQ(seen[1].Role, TAccessibleRole::Alert);
       EXPECT_NE(seen[1].Text.find("a scale file is damaged"), std::string::npos) << seen[1].Text;
     }},
    {"WhereTheKeyboardIs", "screen-reader",
     "The keys of the keyboard work as always, and Tonmira tells the screen "
     "reader where the keyboard is",
     [](T& t) {
       // Made before the first key so that it hears each move of the focus; only the last one is
       // checked.
       TChangeLog log(TAccessibleChange::Focus);
       t.Ui().Key(vkReturn);  // the cover up
       t.Ui().ShiftTab();     // to the circle, on C
       t.Ui().Key(vkRight);
       ASSERT_FALSE(log.Objects.empty());
       EXPECT_EQ(log.Objects.back(), &t.DiscOf(t.Row("Panel2")));
     }},
    {"TheCoverIsNamed", "screen-reader",
     "The cover, named \"cover over the circle of keys: lift it to choose a key\" while it is "
     "down and \"cover lifted off the circle of keys: lower it to hide them\" once it is up.",
     [](T& t) {
       EXPECT_EQ(AccessibleView::Name(t.Cover()),
                 "cover over the circle of keys: lift it to choose a key");
       t.Uncover();
       EXPECT_EQ(AccessibleView::Name(t.Cover()),
                 "cover lifted off the circle of keys: lower it to hide them");
     }},
    {"TheHelpPageIsADocument", "screen-reader",
     "The help window, whose page is a document with its text and its links.",
     [](T& t) {
       t.Help();
       THelpPageView& page = t.Viewer().Page();
       EXPECT_EQ(AccessibleView::Role(page), TAccessibleRole::Document);
       // A page without text counts as empty, so the search fails the test instead of reading a
       // value that is not there.
       EXPECT_NE(AccessibleView::Text(page).value_or("").find("Tonmira shows the circle"),
                 std::string::npos);
       std::vector<std::string> links;
       for (const TAccessiblePart& part : AccessibleView::Parts(page))
         if (part.Role == TAccessibleRole::Link) links.push_back(part.Name);
       EXPECT_NE(std::find(links.begin(), links.end(), "Uncovering the circle"), links.end());
     }},
    {"ItsCommandsWorkTheWindowAndTheHelp", "screen-reader",
     "The screen reader's own commands can lift the cover or lower it again, press a key "
     "disc, which chooses its key as a double-click does, tick or untick a play box, run a "
     "menu command and follow a link of the help.",
     [](T& t) {
       t.Ui().AnswerDialogs();
       // Remembers the full height, for the check that "expand" brings it back; 8 is the height of
       // the lifted strip.
       const int start = t.Cover().Height();
       Act(t, t.Cover(), "collapse");
       EXPECT_EQ(t.Cover().Height(), 8) << "lifted";
       Act(t, t.Cover(), "expand");
       EXPECT_EQ(t.Cover().Height(), start) << "lowered";
       // Lifted once more, because the boxes and discs used next are under the cover when it is
       // down.
       Act(t, t.Cover(), "collapse");
       Act(t, t.Major(), "toggle");
       EXPECT_TRUE(t.Major().Checked());
       Act(t, t.DiscOf(t.Row("Panel3")), "activate");
       t.ExpectTexts(t.Row("Panel3"));
       EXPECT_EQ(t.Player().FileName(), "dmaj.mid");
       Act(t, t.Major(), "toggle");
       EXPECT_FALSE(t.Major().Checked());
       TMenuItem* message = MenuItemNamed(t, "message");
       ASSERT_NE(message, nullptr);
       Act(t, *message, "click");
       ASSERT_EQ(t.Ui().Dialogs().size(), 1u);
       EXPECT_EQ(t.Ui().Dialogs()[0].Text, kUncoverMessage);
       t.Help();
       for (const TAccessiblePart& part : AccessibleView::Parts(t.Viewer().Page()))
         if (part.Name == "Uncovering the circle") {
           part.Do();
           t.Ui().Process();
           // Stops after the link is followed: the page now shows another topic, and the rest of
           // the list belongs to the old one.
           break;
         }
       EXPECT_EQ(t.HelpTopic(), "uncover");
     }},
    {"WhatTheCoverHidesCannotBePressed", "screen-reader",
     "What the cover hides cannot be pressed or ticked, by the screen reader either: lift the "
     "cover first.",
     [](T& t) {
       // The bridge works only what it tells the screen reader is showing.
       const auto showing = [](const TObject& o) {
         return (AccessibleView::States(o) & asShowing) != 0;
       };
       for (const TKeyRow& row : kKeyTable) EXPECT_FALSE(showing(t.DiscOf(row))) << row.Disc;
       EXPECT_FALSE(showing(t.Major()));
       EXPECT_FALSE(showing(t.Minor()));
       EXPECT_TRUE(showing(t.Cover()));
       Act(t, t.Cover(), "collapse");
       for (const TKeyRow& row : kKeyTable) EXPECT_TRUE(showing(t.DiscOf(row))) << row.Disc;
       EXPECT_TRUE(showing(t.Major()));
     }},
    {"TheChosenKeyIsSaidInWords", "screen-reader",
     "When you choose a key, with its keys, with the screen reader's command or with a "
     "double-click, the screen reader says what it is in words: \"G major: one sharp, F sharp. "
     "Major scale: G, A, B, C, D, E, F sharp, G. Relative minor, E minor: E, F sharp, G, A, B, "
     "C, D, E.\" The key's disc keeps these words as its description until you choose another.",
     [](T& t) {
       t.Uncover();
       t.DoubleClick(t.Row("Panel2"));
       EXPECT_EQ(AccessibleView::Description(t.DiscOf(t.Row("Panel2"))),
                 "G major: one sharp, F sharp. Major scale: G, A, B, C, D, E, F sharp, G. "
                 "Relative minor, E minor: E, F sharp, G, A, B, C, D, E.");
       t.DoubleClick(t.Row("Panel3"));
       EXPECT_EQ(AccessibleView::Description(t.DiscOf(t.Row("Panel2"))), "");
     }},
    {"TheFieldsAreNamedInWords", "screen-reader",
     "The three fields are named in words too, such as \"one sharp, F sharp\", and hold their "
     "text as Tonmira writes it, such as \"1# f\", for a braille display; see reading the "
     "signatures.",
     [](T& t) {
       t.Uncover();
       // Made after the cover is lifted, since lifting renames the cover; the log then holds only
       // what the double-click renames.
       TChangeLog log(TAccessibleChange::Name);
       t.DoubleClick(t.Row("Panel2"));
       // Name and text are kept apart: the name is in words and the text stays equal to the
       // caption, so Label1 is named "one sharp, F sharp" while its text is "1# f".
       for (const TLabel* field : {t.Form().Label1, t.Form().Label18, t.Form().Label19}) {
         EXPECT_TRUE(log.Has(*field)) << field->Name();
         EXPECT_EQ(AccessibleView::Text(*field).value_or(""), field->Caption());
       }
       EXPECT_EQ(AccessibleView::Name(*t.Form().Label1), "one sharp, F sharp");
       EXPECT_EQ(AccessibleView::Text(*t.Form().Label1), "1# f");
     }},
};

// Runs the one test body of THelpStatementsTest, in HelpStatementsTest.cpp, once for each row. The
// prefix keeps these tests apart from the other tables of the same fixture, giving names such as
// ScreenReader/THelpStatementsTest.HoldsOfTheProgram/TheCoverIsNamed.
INSTANTIATE_TEST_SUITE_P(ScreenReader, THelpStatementsTest, ::testing::ValuesIn(kStatements),
                         [](const auto& statement) { return std::string(statement.param.Name); });

}  // namespace
