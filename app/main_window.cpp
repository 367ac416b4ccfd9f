#include "app/main_window.h"

#include <string>
#include <vector>

#include "app/fitted_label.h"
#include "app/main_window_texts.h"
#include "app/staff_window.h"
#include "controls/BtChkBox.h"
#include "controls/SlidePan.h"
#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/media/MediaPlayer.h"

namespace {

// The layout resource is part of the program, so a control missing from it is a fault
// of the build, reported as such.
template <class T>
T* Named(const TComponent& form, std::string_view name) {
  auto* c = dynamic_cast<T*>(form.FindComponent(name));
  if (!c)
    throw EComponentError("the layout TFORM1 has no " + std::string(T::StaticClass().Name) + " " +
                          std::string(name));
  return c;
}

// The discs round the circle clockwise from C, a fifth up at each step: down the sharp
// side to C sharp, then from C flat up the flat side to F.
std::vector<TWinControl*> DiscsClockwise(const TComponent& form) {
  std::vector<TWinControl*> discs;
  for (size_t i = 0; i < kSharpKeys; ++i) discs.push_back(Named<TPanel>(form, kKeyTable[i].Disc));
  for (size_t i = kKeyTable.size(); i-- > kSharpKeys;)
    discs.push_back(Named<TPanel>(form, kKeyTable[i].Disc));
  return discs;
}

// The name label of a key's disc: Label2 on Panel1, up to Label16 on Panel15.
TLabel* DiscLabelOf(const TComponent& form, const TKeyRow& row) {
  const int disc = std::stoi(std::string(row.Disc.substr(std::string_view("Panel").size())));
  return Named<TLabel>(form, "Label" + std::to_string(disc + 1));
}

}  // namespace

std::string AboutText() {
  return "Tonmira\n\n" +
         std::string(_("Learn the fifteen major keys of the circle of fifths: their key "
                       "signatures, their scales and the scales of their relative minors.")) +
         "\n\n" +
         FormatText(_("Version {version}, written by the Tonmira developers."),
                    {{"version", TONMIRA_VERSION}});
}

const TClassInfo& TForm1::StaticClass() {
  static const TClassInfo info = TClassBuilder<TForm1>("TForm1", &TForm::StaticClass()).Build();
  return info;
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  Methods()
      .Add("Panel1DblClick", this, &TForm1::Panel1DblClick)
      .Add("Panel2DblClick", this, &TForm1::Panel2DblClick)
      .Add("Panel3DblClick", this, &TForm1::Panel3DblClick)
      .Add("Panel4DblClick", this, &TForm1::Panel4DblClick)
      .Add("Panel5DblClick", this, &TForm1::Panel5DblClick)
      .Add("Panel6DblClick", this, &TForm1::Panel6DblClick)
      .Add("Panel7DblClick", this, &TForm1::Panel7DblClick)
      .Add("Panel8DblClick", this, &TForm1::Panel8DblClick)
      .Add("Panel9DblClick", this, &TForm1::Panel9DblClick)
      .Add("Panel10DblClick", this, &TForm1::Panel10DblClick)
      .Add("Panel11DblClick", this, &TForm1::Panel11DblClick)
      .Add("Panel12DblClick", this, &TForm1::Panel12DblClick)
      .Add("Panel13DblClick", this, &TForm1::Panel13DblClick)
      .Add("Panel14DblClick", this, &TForm1::Panel14DblClick)
      .Add("Panel15DblClick", this, &TForm1::Panel15DblClick)
      .Add("BitCheckBox1Click", this, &TForm1::BitCheckBox1Click)
      .Add("BitCheckBox2Click", this, &TForm1::BitCheckBox2Click)
      .Add("Close1Click", this, &TForm1::Close1Click)
      .Add("Staffandkeyboard1Click", this, &TForm1::Staffandkeyboard1Click)
      .Add("message1Click", this, &TForm1::message1Click)
      .Add("Help2Click", this, &TForm1::Help2Click)
      .Add("about1Click", this, &TForm1::about1Click)
      .Add("FormClose", this, &TForm1::FormClose);
  ReadLayoutResource("TFORM1");
  Label1 = Named<TLabel>(*this, "Label1");
  Label18 = Named<TLabel>(*this, "Label18");
  Label19 = Named<TLabel>(*this, "Label19");
  BitCheckBox1 = Named<TBitCheckBox>(*this, "BitCheckBox1");
  BitCheckBox2 = Named<TBitCheckBox>(*this, "BitCheckBox2");
  MediaPlayer1 = Named<TMediaPlayer>(*this, "MediaPlayer1");
  // The keyboard goes round the circle with the arrow keys, and Tab comes to it as one
  // stop; Enter or the space bar then chooses a key as a double click does.
  AddFocusGroup(DiscsClockwise(*this));
  if (!Translation::Language().empty()) TranslateLayoutTexts();
  if (!ShowsKeyTableTexts()) NameDiscs();
  for (const TKeyRow& row : kKeyTable)
    Named<TControl>(*this, row.Disc)->SetAccessibleName(KeyTextsOf(row).SpokenName);
  TSlidePanel* cover = Named<TSlidePanel>(*this, "SlidePanel1");
  cover->SetAccessibleName(CoverName());
  cover->SetCollapsedAccessibleName(LiftedCoverName());
}

void TForm1::TranslateLayoutTexts() {
  for (const TLayoutText& text : MainWindowLayoutTexts()) {
    TComponent* component = Named<TComponent>(*this, text.Component);
    component->ClassInfo().FindProperty("Caption")->SetString(*component,
                                                              Translation::Text(text.Text));
  }
}

// The discs share one size and face of type, the largest at which every name fits its
// disc: they are read as one ring, and a name smaller or narrower than its neighbours
// would look set apart.
void TForm1::NameDiscs() {
  std::vector<TFittedText> names;
  for (const TKeyRow& row : kKeyTable)
    names.push_back({DiscLabelOf(*this, row), KeyTextsOf(row).DiscLabel});
  const TFitting fitting = FittingOf(names, *Font());
  for (const TFittedText& name : names) {
    ApplyFitting(*name.Label->Font(), *Font(), fitting);
    name.Label->SetCaption(name.Text);
  }
}

void TForm1::SelectKey(const TKeyRow& row) {
  const TKeyTexts texts = KeyTextsOf(row);
  if (ShowsKeyTableTexts()) {
    Label1->SetCaption(std::string(row.Signature));
    Label18->SetCaption(std::string(row.MajorScale));
    Label19->SetCaption(std::string(row.MinorScale));
  } else {
    SetFittedCaption(*Label1, texts.Signature, *Font());
    SetFittedCaption(*Label18, texts.MajorScale, *Font());
    SetFittedCaption(*Label19, texts.MinorScale, *Font());
  }
  TellChosenKey(row, texts);
  chosen_ = &row;
  if (TStaffWindow* staff = TStaffWindow::Current()) staff->ShowKey(KeyOfRow(row));
  if (BitCheckBox1->Checked()) PlayScale(row.MajorFile);
  if (BitCheckBox2->Checked()) PlayScale(row.MinorFile);
}

// The fields keep what they draw as their text, for a braille display and a reader's
// review of the screen, and are named in words. The chosen disc says the result as its
// description: a screen reader presents a change of the description of what has the
// focus, once. It is set before the disc takes the focus (after a double click with
// the mouse, as a button takes the focus when it is clicked), so that the reader hears
// it with the disc and only then; cleared first, so that the same key chosen again is
// heard again.
void TForm1::TellChosenKey(const TKeyRow& row, const TKeyTexts& texts) {
  Label1->SetAccessibleName(texts.SpokenSignature);
  Label18->SetAccessibleName(texts.SpokenMajorScale);
  Label19->SetAccessibleName(texts.SpokenMinorScale);
  if (chosen_) Named<TPanel>(*this, chosen_->Disc)->SetAccessibleDescription("");
  TPanel* disc = Named<TPanel>(*this, row.Disc);
  disc->SetAccessibleDescription(ChosenKeySentence(texts));
  if (!disc->Focused() && disc->CanFocus()) disc->SetFocus();
}

// Opening closes what the player had open, so a scale still sounding stops first.
void TForm1::PlayScale(std::string_view file) {
  MediaPlayer1->SetFileName(std::string(file));
  MediaPlayer1->Open();
  MediaPlayer1->Play();
}

void TForm1::Panel1DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel1"));
}
void TForm1::Panel2DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel2"));
}
void TForm1::Panel3DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel3"));
}
void TForm1::Panel4DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel4"));
}
void TForm1::Panel5DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel5"));
}
void TForm1::Panel6DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel6"));
}
void TForm1::Panel7DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel7"));
}
void TForm1::Panel8DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel8"));
}
void TForm1::Panel9DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel9"));
}
void TForm1::Panel10DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel10"));
}
void TForm1::Panel11DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel11"));
}
void TForm1::Panel12DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel12"));
}
void TForm1::Panel13DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel13"));
}
void TForm1::Panel14DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel14"));
}
void TForm1::Panel15DblClick(TObject*) {
  SelectKey(KeyRowOf("Panel15"));
}

// A box has changed its state before it raises its click event, so a box found ticked
// was just ticked by the user; one just unticked leaves the other as it is.
void TForm1::BitCheckBox1Click(TObject*) {
  if (BitCheckBox1->Checked()) BitCheckBox2->SetChecked(false);
}

void TForm1::BitCheckBox2Click(TObject*) {
  if (BitCheckBox2->Checked()) BitCheckBox1->SetChecked(false);
}

void TForm1::Close1Click(TObject*) {
  Close();
}

void TForm1::Staffandkeyboard1Click(TObject*) {
  TStaffWindow::Open(KeyOfRow(chosen_ ? *chosen_ : kKeyTable.front()));
}

void TForm1::message1Click(TObject*) {
  MessageDlg(_(kUncoverMessage.data()), mtInformation, mbOK, 0);
}

void TForm1::Help2Click(TObject*) {
  Application->SetHelpFile(std::string(kHelpFile));
  Application->HelpCommand(HELP_CONTENTS, 0);
}

void TForm1::about1Click(TObject*) {
  MessageDlg(AboutText(), mtInformation, mbOK, 0);
}

// The default close action stays: it ends the program.
void TForm1::FormClose(TObject*, TCloseAction&) {
  MediaPlayer1->Close();
}
