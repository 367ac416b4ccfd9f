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
  for (const TAccessibleAction& action : AccessibleView::Actions(object))
    if (action.Name == name) {
      action.Do();
      t.Ui().Process();
      return;
    }
  ADD_FAILURE() << "no action \"" << name << "\" on " << AccessibleView::Name(object);
}

// Remembers which objects took the keyboard, as the bridge hears of it.
class TFocusLog : public TAccessibilityListener {
 public:
  TFocusLog() { SetAccessibilityListener(this); }
  ~TFocusLog() override { SetAccessibilityListener(nullptr); }
  void Changed(TObject& object, TAccessibleChange change) override {
    if (change == TAccessibleChange::Focus) Focused.push_back(&object);
  }
  std::vector<TObject*> Focused;
};

const THelpStatement kStatements[] = {
    {"TheWindowAndItsMenus", "screen-reader",
     "The main window, \"Tonmira\", with its menu bar, the menus \"File\" and \"Help\" and "
     "their commands.",
     [](T& t) {
       EXPECT_EQ(AccessibleView::Role(t.Form()), TAccessibleRole::Frame);
       EXPECT_EQ(AccessibleView::Name(t.Form()), "Tonmira");
       std::vector<std::string> seen;
       for (TObject* c : AccessibleView::Children(t.Form()))
         if (AccessibleView::Role(*c) == TAccessibleRole::MenuBar)
           for (TObject* menu : AccessibleView::Children(*c)) {
             seen.push_back(AccessibleView::Name(*menu));
             for (TObject* item : AccessibleView::Children(*menu))
               seen.push_back(" " + AccessibleView::Name(*item));
           }
       EXPECT_EQ(seen, (std::vector<std::string>{"File", " Close", "Help", " message", " Help",
                                                 " about"}));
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
       t.Uncover();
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
       for (TObject* c : AccessibleView::Children(t.Form()))
         if (AccessibleView::Role(*c) == TAccessibleRole::Label)
           texts.push_back(AccessibleView::Text(*c).value_or("(none)"));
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
       t.Ui().AnswerDialogs([&](TForm& dialog) {
         std::string text;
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
       TFocusLog log;
       t.Ui().Key(vkReturn);  // the cover up
       t.Ui().ShiftTab();     // to the circle, on C
       t.Ui().Key(vkRight);
       ASSERT_FALSE(log.Focused.empty());
       EXPECT_EQ(log.Focused.back(), &t.DiscOf(t.Row("Panel2")));
     }},
    {"ItsCommandsPressDiscsBoxesAndMenus", "screen-reader",
     "The screen reader's own commands can press a key disc, which chooses its key as a "
     "double-click does, tick or untick a play box, and run a menu command.",
     [](T& t) {
       t.Uncover();
       t.Ui().AnswerDialogs();
       Act(t, t.Major(), "toggle");
       EXPECT_TRUE(t.Major().Checked());
       Act(t, t.DiscOf(t.Row("Panel3")), "activate");
       t.ExpectTexts(t.Row("Panel3"));
       EXPECT_EQ(t.Player().FileName(), "dmaj.mid");
       Act(t, t.Major(), "toggle");
       EXPECT_FALSE(t.Major().Checked());
       TMenuItem* message = nullptr;
       for (TObject* c : AccessibleView::Children(t.Form()))
         if (AccessibleView::Role(*c) == TAccessibleRole::MenuBar)
           for (TObject* menu : AccessibleView::Children(*c))
             for (TObject* item : AccessibleView::Children(*menu))
               if (AccessibleView::Name(*item) == "message")
                 message = dynamic_cast<TMenuItem*>(item);
       ASSERT_NE(message, nullptr);
       Act(t, *message, "click");
       ASSERT_EQ(t.Ui().Dialogs().size(), 1u);
       EXPECT_EQ(t.Ui().Dialogs()[0].Text, kUncoverMessage);
     }},
};

INSTANTIATE_TEST_SUITE_P(ScreenReader, THelpStatementsTest, ::testing::ValuesIn(kStatements),
                         [](const auto& statement) { return std::string(statement.param.Name); });

}  // namespace
