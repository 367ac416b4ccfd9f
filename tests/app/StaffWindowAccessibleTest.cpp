// The staff and keyboard window as a screen reader finds it: the two pictures, each a
// stop of the Tab order, the choices as radio buttons, the tempo as a slider with its
// value in words, settable, the buttons named by what they play; a note lighting up
// tells the reader nothing.
#include <string>
#include <vector>

#include "app/staff_window.h"
#include "app/tune_player.h"
#include "controls/PianoKeyboard.h"
#include "controls/StaffView.h"
#include "platform/accessibility/AccessibleView.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/TrackBar.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/harness/Listening.h"

namespace {

// Every change told, by the object it was told of.
class TRecordingListener : public TAccessibilityListener {
 public:
  void Changed(TObject& object, TAccessibleChange change) override {
    Told.push_back({&object, change});
  }
  std::vector<std::pair<TObject*, TAccessibleChange>> Told;
};

class TStaffWindowAccessibleTest : public TMainWindowTest {
 protected:
  TStaffWindow& Open() {
    Ui().ChooseMenu("View", "Staff and keyboard");
    return *TStaffWindow::Current();
  }
};

TEST_F(TStaffWindowAccessibleTest, ItsPartsHaveTheRolesNamesAndValuesOfWhatTheyAre) {
  TStaffWindow& staff = Open();
  EXPECT_EQ(AccessibleView::Role(staff), TAccessibleRole::Frame);
  EXPECT_EQ(AccessibleView::Name(staff), "Tonmira: C major");
  const struct {
    const TObject* Part;
    TAccessibleRole Role;
    const char* Name;
  } parts[] = {
      {&staff.Staff(), TAccessibleRole::Image, "Staff"},
      {&staff.Piano(), TAccessibleRole::Image, "Piano keyboard"},
      {&staff.ScaleChoice(), TAccessibleRole::Panel, "Scale"},
      {&staff.ScaleChoice().Button(3), TAccessibleRole::RadioButton, "Melodic minor"},
      {&staff.NamesChoice(), TAccessibleRole::Panel, "Note names"},
      {&staff.NamesChoice().Button(2), TAccessibleRole::RadioButton, "Fixed do"},
      {&staff.TriadButton(2), TAccessibleRole::PushButton, "D minor triad on degree 2"},
      {&staff.TriadButton(7), TAccessibleRole::PushButton, "B diminished triad on degree 7"},
      {&staff.PlayButton(), TAccessibleRole::PushButton, "Play"},
      {&staff.StopButton(), TAccessibleRole::PushButton, "Stop"},
      {&staff.TempoSlider(), TAccessibleRole::Slider, "Tempo"},
  };
  for (const auto& p : parts) {
    SCOPED_TRACE(p.Name);
    EXPECT_EQ(AccessibleView::Role(*p.Part), p.Role);
    EXPECT_EQ(AccessibleView::Name(*p.Part), p.Name);
  }
  // Tab stops on each picture, where a reader says what it shows.
  for (TWinControl* picture : std::initializer_list<TWinControl*>{&staff.Staff(), &staff.Piano()}) {
    EXPECT_TRUE(AccessibleView::States(*picture) & asFocusable) << AccessibleView::Name(*picture);
    picture->SetFocus();
    EXPECT_TRUE(AccessibleView::States(*picture) & asFocused) << AccessibleView::Name(*picture);
  }
  EXPECT_TRUE(AccessibleView::States(staff.ScaleChoice().Button(0)) & asChecked) << "Major";
  EXPECT_FALSE(AccessibleView::States(staff.ScaleChoice().Button(1)) & asChecked);

  const std::optional<TAccessibleValue> tempo = AccessibleView::Value(staff.TempoSlider());
  ASSERT_TRUE(tempo);
  EXPECT_EQ(tempo->Minimum, 40);
  EXPECT_EQ(tempo->Maximum, 208);
  EXPECT_EQ(tempo->Current, 120);
  EXPECT_EQ(tempo->Text, "120 beats a minute");
  // A reader's setting comes later, on the window thread, as a user's move does.
  ASSERT_TRUE(AccessibleView::CanSetValue(staff.TempoSlider(), 96));
  AccessibleView::SetValue(staff.TempoSlider(), 96);
  Ui().Process();
  EXPECT_EQ(staff.Tempo(), 96);
  EXPECT_EQ(staff.TempoText().Caption(), "96 beats a minute");
}

TEST_F(TStaffWindowAccessibleTest, ALightingNoteTellsTheReaderNothingANewScaleTellsItsWords) {
  TStaffWindow& staff = Open();
  TRecordingListener listener;
  SetAccessibilityListener(&listener);
  TListener ear(host());
  TUi(host(), staff).Click(staff.PlayButton());
  ear.ListenUntil([&] { return !staff.Player().Following(); }, 10000);
  for (const auto& [object, change] : listener.Told) {
    EXPECT_NE(object, &staff.Staff()) << "the staff told change " << static_cast<int>(change);
    EXPECT_NE(object, &staff.Piano()) << "the keyboard told change " << static_cast<int>(change);
  }
  listener.Told.clear();
  staff.ShowScale(TScaleKind::HarmonicMinor);
  const auto told = [&](const TObject* o) {
    for (const auto& [object, change] : listener.Told)
      if (object == o && change == TAccessibleChange::Description) return true;
    return false;
  };
  EXPECT_TRUE(told(&staff.Staff())) << "the staff's new words";
  EXPECT_TRUE(told(&staff.Piano())) << "the keyboard's new words";
  SetAccessibilityListener(nullptr);
}

}  // namespace
