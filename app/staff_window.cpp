#include "app/staff_window.h"

#include <algorithm>

#include "controls/PianoKeyboard.h"
#include "platform/classes/ClassBuilder.h"
#include "platform/controls/Label.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormPlacement.h"

namespace {
constexpr int kClientWidth = 436;
constexpr int kClientHeight = 480;
constexpr int kMargin = 8;
constexpr int kKeyLineTop = 6;
constexpr int kPianoTop = 280;
constexpr int kPianoHeight = 100;
}  // namespace

TStaffWindow* TStaffWindow::current_ = nullptr;

const TClassInfo& TStaffWindow::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TStaffWindow>("TStaffWindow", &TForm::StaticClass()).Build();
  return info;
}

TKey KeyOfRow(const TKeyRow& row) {
  return CircleOfFifths()[static_cast<size_t>(&row - kKeyTable.data())];
}

TStaffWindow::TStaffWindow(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetColor(clBtnFace);
  Font()->SetName("Liberation Sans");
  Font()->SetHeight(-13);
  SetClientSize(kClientWidth, kClientHeight);
  // It keeps its layout whole: it moves rather than narrows when the room is short.
  const TRect place = BesideMainForm(*this, kClientWidth);
  SetBounds(place.Left, place.Top, place.Width(), place.Height());

  keyLine_ = new TLabel(this);
  keyLine_->SetParent(this);
  keyLine_->SetAutoSize(false);
  keyLine_->SetBounds(kMargin, kKeyLineTop, kClientWidth - 2 * kMargin, 18);
  keyLine_->Font()->SetStyle(fsBold);

  piano_ = new TPianoKeyboard(this);
  piano_->SetParent(this);
  piano_->SetBounds((kClientWidth - 421) / 2, kPianoTop, 421, kPianoHeight);
  piano_->SetAccessibleName("Piano keyboard");

  // Closing the window is its end; the next View command opens a new one.
  OnClose = [this](TObject*, TCloseAction& action) {
    action = caFree;
    if (current_ == this) current_ = nullptr;
  };
  current_ = this;
  Refresh();
}

TStaffWindow::~TStaffWindow() {
  if (current_ == this) current_ = nullptr;
}

TStaffWindow& TStaffWindow::Open(const TKey& majorKey) {
  TStaffWindow* window = current_ ? current_ : new TStaffWindow(Application);
  window->ShowKey(majorKey);
  window->Show();
  return *window;
}

void TStaffWindow::ShowKey(const TKey& majorKey) {
  if (majorKey == key_) return;
  key_ = majorKey;
  Refresh();
}

void TStaffWindow::ShowScale(TScaleKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  Refresh();
}

void TStaffWindow::ShowNoteNames(TNoteNameSystem system) {
  if (system == texts_.Naming.System) return;
  texts_.Naming = TNoteNaming::Of(system);
  Refresh();
}

void TStaffWindow::Refresh() {
  SetCaption(texts_.Caption(key_));
  keyLine_->SetCaption(texts_.KeyLine(key_));
  RefreshPiano(ScaleNotes());
}

// The keyboard starts at the C at or below the tonic, so that the scale's octave always
// lies on it; each key of the scale is marked once, by its first spelling.
void TStaffWindow::RefreshPiano(const std::vector<TPitch>& notes) {
  const TPitch tonic = notes.front();
  piano_->SetFirstKey(tonic.Midi());
  std::vector<TPianoKeyboard::TMark> marks;
  std::vector<TPitch> marked;
  for (const TPitch& note : notes) {
    const auto same = [&](const TPianoKeyboard::TMark& m) { return m.Key == note.Midi(); };
    if (std::any_of(marks.begin(), marks.end(), same)) continue;
    marks.push_back({note.Midi(), texts_.Naming.Written(note), note.SameNameAs(tonic)});
    marked.push_back(note);
  }
  piano_->SetMarks(std::move(marks));
  piano_->SetDescription(texts_.KeyboardDescription(tonic, kind_, marked));
}

void TStaffWindow::KeyDown(uint16_t& key, TShiftState shift) {
  TForm::KeyDown(key, shift);
  if (key == vkEscape) Close();
}
