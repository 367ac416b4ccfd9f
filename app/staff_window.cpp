/*
 * Builds the window's controls by hand and keeps them in step with a small state: the key, the
 * kind of scale, the tempo and the note names held in texts_. The setters for key, scale and names
 * drop a value that is already shown, store a new one and call Refresh, which fills the controls
 * again from that state. Playing goes the other way round: the scale or triad becomes MIDI keys,
 * then a TTune for the player, whose OnLights reports come back to Light, which marks the staff
 * and the piano. current_ points to the one open window, which Open reuses.
 */
#include "app/staff_window.h"

#include <algorithm>

#include "app/tune_player.h"
#include "controls/PianoKeyboard.h"
#include "controls/StaffView.h"
#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Translation.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/TrackBar.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormPlacement.h"

namespace {
// The rows stand at fixed places, so a taller one must push down those below it. The staff ends at
// 28 + 190 = 218, above the choices at 224; these end at 308, above the piano at 318; the play
// buttons end at 474 + 25 = 499 of the 508.
constexpr int kClientWidth = 436;
constexpr int kClientHeight = 508;
constexpr int kMargin = 8;
constexpr int kKeyLineTop = 6;
constexpr int kStaffTop = 28;
constexpr int kStaffViewHeight = 190;  // a staff space of 10 pixels for the shorter scales
constexpr int kChoiceTop = 224;
constexpr int kChoiceHeight = 84;
constexpr int kScaleChoiceWidth = 262;
constexpr int kPianoTop = 318;
constexpr int kPianoHeight = 100;
// Fourteen white keys 30 pixels wide, and the last one's right edge.
constexpr int kPianoWidth = 14 * 30 + 1;
// The numerals are 16 pixels high, so each ends at 440, just where its triad button begins.
constexpr int kNumeralTop = 424;
constexpr int kTriadTop = 440;
constexpr int kButtonHeight = 25;
constexpr int kTriadGap = 4;
constexpr int kPlayTop = 474;
constexpr int kTempoLeft = 168;
constexpr int kTempoWidth = 140;

// The note-name systems in the order the window offers them.
constexpr TNoteNameSystem kNameSystems[] = {TNoteNameSystem::English, TNoteNameSystem::German,
                                            TNoteNameSystem::FixedDo};
}  // namespace

// Null while no window is open. It does not own the window: the constructor sets it, and closing
// or destruction clears it.
TStaffWindow* TStaffWindow::current_ = nullptr;

// The local static is built on the first call, and the parent's class info is asked for in the
// same step, so the order in which source files initialise does not matter.
const TClassInfo& TStaffWindow::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TStaffWindow>("TStaffWindow", &TForm::StaticClass()).Build();
  return info;
}

// The row's place is found from its address, so `row` must be an element of kKeyTable itself,
// never a copy. It relies on the circle and the table having the same order: the row at index 3
// gives the circle's key 3.
TKey KeyOfRow(const TKeyRow& row) {
  return CircleOfFifths()[static_cast<size_t>(&row - kKeyTable.data())];
}

// Every control and the player are made before Refresh runs, since it uses them through plain
// pointers that are null until then. A new control that Refresh fills must also be created above
// that call.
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

  staff_ = new TStaffView(this);
  staff_->SetParent(this);
  staff_->SetBounds(kMargin, kStaffTop, kClientWidth - 2 * kMargin, kStaffViewHeight);
  staff_->SetAccessibleName(_("Staff"));

  piano_ = new TPianoKeyboard(this);
  piano_->SetParent(this);
  // Centred with whole pixels: (436 - 421) / 2 gives 7 on the left, which leaves 8 on the right.
  piano_->SetBounds((kClientWidth - kPianoWidth) / 2, kPianoTop, kPianoWidth, kPianoHeight);
  piano_->SetAccessibleName(_("Piano keyboard"));

  player_ = std::make_unique<TTunePlayer>(this);
  player_->OnLights = [this](const TTune::TSounding& sounding) { Light(sounding); };
  CreateChoices();
  CreateTriads();
  CreatePlayButtons();
  // Escape closes the window wherever the keyboard is in it; buttons pass it on
  // themselves.
  const auto escape = [this](TObject*, uint16_t& key, TShiftState shift) {
    // Only Escape is handed to the form; other keys stay with the control that has the focus.
    if (key == vkEscape) KeyDown(key, shift);
  };
  // The focus rests on a radio button inside a group, not just on the group, so each button needs
  // the handler as well.
  for (TRadioGroup* group : {scaleChoice_, namesChoice_}) {
    group->OnKeyDown = escape;
    for (int i = 0; i < group->ButtonCount(); ++i) group->Button(i).OnKeyDown = escape;
  }
  tempoSlider_->OnKeyDown = escape;
  staff_->OnKeyDown = escape;
  piano_->OnKeyDown = escape;

  // Closing the window is its end; the next View command opens a new one.
  OnClose = [this](TObject*, TCloseAction& action) {
    action = caFree;
    // The sound ends with the closing, without waiting for the form to be destroyed. current_ is
    // cleared here for the same reason: an Open that comes before the destruction makes a new
    // window instead of reusing this one.
    player_->Stop();
    if (current_ == this) current_ = nullptr;
  };
  current_ = this;
  Refresh();
  // The keyboard starts on the chosen scale.
  SetActiveControl(&scaleChoice_->Button(scaleChoice_->ItemIndex()));
}

// The comparison matters: after a close, a newer window may already be in current_, and the end of
// the old one must not clear it. It also covers a window destroyed without being closed.
TStaffWindow::~TStaffWindow() {
  if (current_ == this) current_ = nullptr;
}

void TStaffWindow::CreateChoices() {
  scaleChoice_ = new TRadioGroup(this);
  scaleChoice_->SetParent(this);
  scaleChoice_->SetBounds(kMargin, kChoiceTop, kScaleChoiceWidth, kChoiceHeight);
  scaleChoice_->SetCaption(_("Scale"));
  scaleChoice_->SetColumns(2);
  // The captions must keep the order of kScaleKinds, because an item's index picks the kind there
  // and Refresh turns the kind back into an index.
  scaleChoice_->SetItems({_("Major"), _("Natural minor"), _("Harmonic minor"), _("Melodic minor")});
  scaleChoice_->OnClick = [this](TObject*) {
    if (scaleChoice_->ItemIndex() >= 0) ShowScale(kScaleKinds[scaleChoice_->ItemIndex()]);
  };

  namesChoice_ = new TRadioGroup(this);
  namesChoice_->SetParent(this);
  // The left edge is 16 + 262 - 4 = 274, four pixels after the scale box ends at 270; the width
  // left over is 436 - 8 - 274 = 154.
  const int left = 2 * kMargin + kScaleChoiceWidth - kMargin / 2;
  namesChoice_->SetBounds(left, kChoiceTop, kClientWidth - kMargin - left, kChoiceHeight);
  namesChoice_->SetCaption(_("Note names"));
  // Translators: the systems of note names: C D E with B, C D E with H, Do Re Mi.
  namesChoice_->SetItems({C_("note names", "English"), C_("note names", "German"), _("Fixed do")});
  namesChoice_->OnClick = [this](TObject*) {
    if (namesChoice_->ItemIndex() >= 0) ShowNoteNames(kNameSystems[namesChoice_->ItemIndex()]);
  };
}

// Seven buttons across the window, each under its roman numeral.
void TStaffWindow::CreateTriads() {
  // For seven degrees this is (436 - 16 - 24) / 7 = 56, rounded down, so the last button runs from
  // 368 to 424, four pixels short of the right margin.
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
    // `i` is captured by value, as the loop variable is gone when the button is clicked. Degrees
    // count from 1, indexes from 0.
    button->OnClick = [this, i](TObject*) { PlayTriad(i + 1); };
  }
}

void TStaffWindow::CreatePlayButtons() {
  play_ = new TButton(this);
  play_->SetParent(this);
  play_->SetBounds(kMargin, kPlayTop, 75, kButtonHeight);
  play_->SetCaption(_("Play"));
  play_->OnClick = [this](TObject*) { PlayScale(); };
  stop_ = new TButton(this);
  stop_->SetParent(this);
  stop_->SetBounds(kMargin + 75 + kTriadGap, kPlayTop, 75, kButtonHeight);
  stop_->SetCaption(_("Stop"));
  stop_->OnClick = [this](TObject*) { StopPlaying(); };

  tempoSlider_ = new TTrackBar(this);
  tempoSlider_->SetParent(this);
  // Four pixels higher than the buttons and 33 high against their 25, so both have the same middle
  // line.
  tempoSlider_->SetBounds(kTempoLeft, kPlayTop - 4, kTempoWidth, 33);
  tempoSlider_->SetMin(kSlowestTempo);
  tempoSlider_->SetMax(kFastestTempo);
  tempoSlider_->SetPosition(tempo_);
  tempoSlider_->SetLineSize(1);
  tempoSlider_->SetPageSize(8);
  tempoSlider_->SetFrequency(24);
  tempoSlider_->SetAccessibleName(_("Tempo"));
  tempoSlider_->SpokenValue = [this](int bpm) { return texts_.Tempo(bpm); };
  // Set after the range and position, so that setting these up cannot reach SetTempo while
  // tempoText_ is still null.
  tempoSlider_->OnChange = [this](TObject*) { SetTempo(tempoSlider_->Position()); };
  tempoText_ = new TLabel(this);
  tempoText_->SetParent(this);
  tempoText_->SetAutoSize(false);
  const int left = kTempoLeft + kTempoWidth + kTriadGap;
  tempoText_->SetBounds(left, kPlayTop + 4, kClientWidth - kMargin - left, 18);
}

// A window already open keeps its scale, tempo and note names; only the key changes. The key is
// set before Show, so a new window does not first appear with C major.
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
  // This also ends the round trip from Refresh, should setting the radio group's index raise its
  // click: kind_ already holds the new kind by then.
  if (kind == kind_) return;
  player_->Stop();
  kind_ = kind;
  Refresh();
}

void TStaffWindow::SetTempo(int beatsPerMinute) {
  tempo_ = std::clamp(beatsPerMinute, kSlowestTempo, kFastestTempo);
  tempoSlider_->SetPosition(tempo_);
  tempoText_->SetCaption(texts_.Tempo(tempo_));
}

void TStaffWindow::PlayScale() {
  std::vector<int> keys;
  // The order of the staff is kept, because TTune::Scale lights staff note n for key n.
  for (const TPitch& note : ScaleNotes()) keys.push_back(note.Midi());
  player_->Play(TTune::Scale(keys, tempo_));
}

// The chord's notes light those of the staff that have their names.
void TStaffWindow::PlayTriad(int degree) {
  // at() throws std::out_of_range for a degree outside 1 to 7, before anything is played.
  const TTriad triad = Triads().at(degree - 1);
  const std::vector<TPitch> notes = ScaleNotes();
  std::vector<int> keys;
  std::vector<uint32_t> staffNotes;
  for (const TPitch& note : triad.Notes) {
    keys.push_back(note.Midi());
    uint32_t lit = 0;
    // Notes are matched by name, so one chord note can light several staff notes. For the triad on
    // degree 1 of C major, C sets bits 0 and 7 (129), E bit 2 (4) and G bit 4 (16).
    for (size_t i = 0; i < notes.size(); ++i)
      if (notes[i].SameNameAs(note)) lit |= 1u << i;
    staffNotes.push_back(lit);
  }
  player_->Play(TTune::Chord(keys, staffNotes, tempo_));
}

void TStaffWindow::StopPlaying() {
  player_->Stop();
}

// Every staff note and piano key is set on or off each time, so notes that have ended go dark
// without a record of what was lit. A StaffNotes of 129 lights notes 0 and 7. lit_ is kept for
// Refresh to apply again.
void TStaffWindow::Light(const TTune::TSounding& sounding) {
  lit_ = sounding;
  for (size_t i = 0; i < staff_->Music().Notes.size(); ++i)
    staff_->SetLit(i, sounding.StaffNotes >> i & 1);
  for (int key = piano_->FirstKey(); key < piano_->FirstKey() + TPianoKeyboard::kKeys; ++key)
    piano_->SetLit(key, sounding.HasKey(key));
}

// Does not stop the player, unlike a new key or scale: the pitches stay the same and only their
// names change.
void TStaffWindow::ShowNoteNames(TNoteNameSystem system) {
  if (system == texts_.Naming.System) return;
  texts_.Naming = TranslatedNaming(system);
  Refresh();
}

void TStaffWindow::Refresh() {
  SetCaption(texts_.Caption(key_));
  keyLine_->SetCaption(texts_.KeyLine(key_));
  // The kind must be in kScaleKinds; if it were not, the index would be one past the last item.
  const auto kind = std::find(kScaleKinds.begin(), kScaleKinds.end(), kind_);
  scaleChoice_->SetItemIndex(static_cast<int>(kind - kScaleKinds.begin()));
  const auto system = std::find(std::begin(kNameSystems), std::end(kNameSystems), NoteNames());
  namesChoice_->SetItemIndex(static_cast<int>(system - std::begin(kNameSystems)));
  tempoText_->SetCaption(texts_.Tempo(tempo_));
  // One list serves both views. They must have it before Light runs below, since that walks the
  // staff's notes and the keyboard's present range.
  const std::vector<TPitch> notes = ScaleNotes();
  RefreshStaff(notes);
  RefreshPiano(notes);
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

// Stemless black noteheads, as a scale is written to be read rather than timed; they
// take less room than whole notes, which the melodic minor's fifteen notes need.
void TStaffWindow::RefreshStaff(const std::vector<TPitch>& notes) {
  TGrandStaffMusic music;
  // The major key's signature serves the minor scales too, as a relative minor shares it.
  music.Signature = key_.Signature();
  music.Notehead = TNotehead::Black;
  for (const TPitch& note : notes) music.Notes.push_back({note, StaffFor(note), false});
  staff_->SetMusic(std::move(music));
  staff_->SetDescription(texts_.StaffDescription(key_, kind_, notes));
}

// The keyboard starts at the C at or below the tonic, so that the scale's octave always
// lies on it; each key of the scale is marked once, by its first spelling.
void TStaffWindow::RefreshPiano(const std::vector<TPitch>& notes) {
  const TPitch tonic = notes.front();
  piano_->SetFirstKey(tonic.Midi());
  std::vector<TPianoKeyboard::TMark> marks;
  std::vector<TPitch> marked;
  for (const TPitch& note : notes) {
    // Compares keys, not names: a melodic minor comes back over keys it has already passed, and
    // two spellings can share one key.
    const auto same = [&](const TPianoKeyboard::TMark& m) { return m.Key == note.Midi(); };
    if (std::any_of(marks.begin(), marks.end(), same)) continue;
    marks.push_back({note.Midi(), texts_.Naming.Written(note), note.SameNameAs(tonic)});
    marked.push_back(note);
  }
  piano_->SetMarks(std::move(marks));
  // Takes `marked`, not `notes`, so that the words name just the keys that carry a mark.
  piano_->SetDescription(texts_.KeyboardDescription(tonic, kind_, marked));
}

void TStaffWindow::KeyDown(uint16_t& key, TShiftState shift) {
  TForm::KeyDown(key, shift);
  // Read after the base class has run: `key` is a reference, so a handler that changes it there
  // keeps the window open.
  if (key == vkEscape) Close();
}
