// Every text of the main window's layout is one a translation gives, the English of the
// translation's table being the layout's own, except the title and the discs' names,
// which the key table gives: a text added to the layout cannot go untranslated.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/main_window_texts.h"
#include "platform/classes/Object.h"
#include "platform/classes/Translation.h"
#include "tests/app/MainWindowFixture.h"

namespace {

class TMainWindowLayoutTextsTest : public TMainWindowTest {};

// The layout's text of every component that has one, by the component's name.
void CollectCaptions(const TComponent& component, std::map<std::string, std::string>& captions) {
  if (const TPropertyInfo* caption = component.ClassInfo().FindProperty("Caption"))
    if (std::string text = caption->GetString(component); !text.empty())
      captions[component.Name()] = text;
  for (int i = 0; i < component.ComponentCount(); ++i)
    CollectCaptions(*component.Components(i), captions);
}

TEST_F(TMainWindowLayoutTextsTest, EveryTextButTheTitleAndTheDiscsIsTranslated) {
  std::map<std::string, std::string> captions;
  CollectCaptions(Form(), captions);
  std::set<std::string> discLabels;
  for (const TKeyRow& row : kKeyTable) discLabels.insert(std::string(row.DiscLabel));
  for (const TLayoutText& text : MainWindowLayoutTexts()) {
    const auto caption = captions.find(std::string(text.Component));
    ASSERT_NE(caption, captions.end()) << text.Component << " has no text in the layout";
    EXPECT_EQ(caption->second, Translation::Text(text.Text)) << text.Component;
    captions.erase(caption);
  }
  for (const auto& [name, caption] : captions)
    EXPECT_TRUE(caption == "Tonmira" || discLabels.contains(caption))
        << name << "'s text \"" << caption << "\" is not translated";
}

}  // namespace
