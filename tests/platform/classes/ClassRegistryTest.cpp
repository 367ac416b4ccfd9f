// The classes a layout description may name are known from program start, each by the
// line beside its own definition, without any start-up call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "controls/BtChkBox.h"
#include "controls/SlidePan.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Shape.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"

namespace {

TEST(ClassRegistry, KnowsEveryClassByNameWithoutStartingThePlatform) {
  const TClassInfo* classes[] = {
      &TPanel::StaticClass(),      &TLabel::StaticClass(),       &TShape::StaticClass(),
      &TForm::StaticClass(),       &TMainMenu::StaticClass(),    &TMenuItem::StaticClass(),
      &TSlidePanel::StaticClass(), &TBitCheckBox::StaticClass(),
  };
  for (const TClassInfo* info : classes) {
    std::string lower = info->Name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(FindClass(info->Name), info) << info->Name;
    EXPECT_EQ(FindClass(lower), info) << lower << ": names compare without regard to case";
  }
}

}  // namespace
