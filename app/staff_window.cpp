#include "app/staff_window.h"

#include <algorithm>

#include "app/tune_player.h"
#include "controls/PianoKeyboard.h"
#include "platform/classes/ClassBuilder.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormPlacement.h"

namespace {
constexpr int kClientWidth = 436;
constexpr int kClientHeight = 470;
constexpr int kMargin = 8;
constexpr int kKeyLineTop = 6;
constexpr int kPianoTop = 280;
constexpr int kPianoHeight = 100;
constexpr int kNumeralTop = 386;
constexpr int kTriadTop = 402;
constexpr int kButtonHeight = 25;
constexpr int kTriadGap = 4;
constexpr int kPlayTop = 436;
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

  player_ = std::make_unique<TTunePlayer>(this);
  player_->OnLights = [this](const TTune::TSounding& sounding) { Light(sounding); };
  CreateTriads();
  CreatePlayButtons();

  // Closing the window is its end; the next View command opens a new one.
  OnClose = [this](TObject*, TCloseAction& action) {
    action = caFree;
    player_->Stop();
    if (current_ == this) current_ = nullptr;
  };
  current_ = this;
  Refresh();
}

TStaffWindow::~TStaffWindow() {
  if (current_ == this) current_ = nullptr;
}

// Seven buttons across the window, each under its roman numeral.
void TStaffWindow::CreateTriads() {
  const int width = (kClientWidth - 2 * kMargin - (kScaleDegrees - 1) * kTriadGap) / kScaleDegrees;
  for (int i = 0; i < kScaleDegrees; ++i) {
    const int left = kMargin + i * (width + kTriadGap);
    TLabel* numeral = numerals_[i] = new TLabel(this);
    numeral->SetParent(this);
    numeral->SetAutoSize(false);
    numeral->SetAlignment(taCenter);
    numeral->SetBounds(left, kNumeralTop, width, 16);
    TButton* button = triadButtons_[i] = new TButton(this);
    button->SetParent(this);
    button->SetBounds(left, kTriadTop, width, kButtonHeight);
    button->OnClick = [this, i](TObject*) { PlayTriad(i + 1); };
  }
}

void TStaffWindow::CreatePlayButtons() {
  play_ = new TButton(this);
  play_->SetParent(this);
  play_->SetBounds(kMargin, kPlayTop, 75, kButtonHeight);
  play_->SetCaption("Play");
  play_->OnClick = [this](TObject*) { PlayScale(); };
  stop_ = new TButton(this);
  stop_->SetParent(this);
  stop_->SetBounds(kMargin + 75 + kTriadGap, kPlayTop, 75, kButtonHeight);
  stop_->SetCaption("Stop");
  stop_->OnClick = [this](TObject*) { StopPlaying(); };
}

TStaffWindow& TStaffWindow::Open(const TKey& majorKey) {
  TStaffWindow* window = current_ ? current_ : new TStaffWindow(Application);
  window->ShowKey(majorKey);
  window->Show();
  return *window;
}

// What sounds belongs to the key or scale that was shown, so it stops.
void TStaffWindow::ShowKey(const TKey& majorKey) {
  if (majorKey == key_) return;
  player_->Stop();
  key_ = majorKey;
  Refresh();
}

void TStaffWindow::ShowScale(TScaleKind kind) {
  if (kind == kind_) return;
  player_->Stop();
  kind_ = kind;
  Refresh();
}

void TStaffWindow::SetTempo(int beatsPerMinute) {
  tempo_ = std::clamp(beatsPerMinute, kSlowestTempo, kFastestTempo);
}

void TStaffWindow::PlayScale() {
  std::vector<int> keys;
  for (const TPitch& note : ScaleNotes()) keys.push_back(note.Midi());
  player_->Play(TTune::Scale(keys, tempo_));
}

// The chord's notes light those of the staff that have their names.
void TStaffWindow::PlayTriad(int degree) {
  const TTriad triad = Triads().at(degree - 1);
  const std::vector<TPitch> notes = ScaleNotes();
  std::vector<int> keys;
  std::vector<uint32_t> staffNotes;
  for (const TPitch& note : triad.Notes) {
    keys.push_back(note.Midi());
    uint32_t lit = 0;
    for (size_t i = 0; i < notes.size(); ++i)
      if (notes[i].SameNameAs(note)) lit |= 1u << i;
    staffNotes.push_back(lit);
  }
  player_->Play(TTune::Chord(keys, staffNotes, tempo_));
}

void TStaffWindow::StopPlaying() {
  player_->Stop();
}

void TStaffWindow::Light(const TTune::TSounding& sounding) {
  lit_ = sounding;
  for (int key = piano_->FirstKey(); key < piano_->FirstKey() + TPianoKeyboard::kKeys; ++key)
    piano_->SetLit(key, sounding.HasKey(key));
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
  RefreshTriads();
  // New names keep what sounds lit.
  Light(lit_);
}

void TStaffWindow::RefreshTriads() {
  const std::array<TTriad, kScaleDegrees> triads = Triads();
  for (int i = 0; i < kScaleDegrees; ++i) {
    numerals_[i]->SetCaption(triads[i].Numeral());
    triadButtons_[i]->SetCaption(texts_.TriadName(triads[i]));
    triadButtons_[i]->SetAccessibleName(texts_.SpokenTriad(triads[i]));
  }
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
