#include "controls/PianoKeyboard.h"

#include <algorithm>

#include "platform/windows/PublishedProperties.h"

namespace {

constexpr int kWhiteKeys = 14;
// Steps of the octave from C that black keys stand on, and for each step of the octave
// the white key it is, or the white key a black one stands after.
constexpr bool kBlack[12] = {false, true,  false, true,  false, false,
                             true,  false, true,  false, true,  false};
constexpr int kWhiteIndex[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr int kNameHeight = 11;
// The row above the keys that holds the black keys' names.
constexpr int kNameRow = kNameHeight + 6;

}  // namespace

const TClassInfo& TPianoKeyboard::StaticClass() {
  static const TClassInfo info = [] {
    using C = TPianoKeyboard;
    TClassBuilder<C> b("TPianoKeyboard", &TCustomControl::StaticClass());
    b.Creatable()
        .Integer("FirstKey", &C::FirstKey, &C::SetFirstKey, 60)
        .Boolean("Visible", &C::Visible, &C::SetVisible, true);
    PublishPicture(b);
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kPianoKeyboardClass(&TPianoKeyboard::StaticClass);

TPianoKeyboard::TPianoKeyboard(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() | csOpaque);
  // A stop of the Tab order, where a screen reader says the picture's description.
  SetTabStop(true);
  SetBounds(0, 0, 14 * 28 + 1, 110);
}

void TPianoKeyboard::SetFirstKey(int key) {
  key = std::clamp(key, 0, 127 - kKeys + 1);
  key -= key % 12;
  if (key == firstKey_) return;
  firstKey_ = key;
  lit_.reset();
  Invalidate();
}

void TPianoKeyboard::SetMarks(std::vector<TMark> marks) {
  if (marks == marks_) return;
  marks_ = std::move(marks);
  lit_.reset();
  Invalidate();
}

void TPianoKeyboard::SetLit(int key, bool lit) {
  const int i = key - firstKey_;
  if (i < 0 || i >= kKeys || lit_[i] == lit) return;
  lit_[i] = lit;
  InvalidateKey(key);
}

bool TPianoKeyboard::Lit(int key) const {
  const int i = key - firstKey_;
  return i >= 0 && i < kKeys && lit_[i];
}

void TPianoKeyboard::PutOutAll() {
  for (int i = 0; i < kKeys; ++i)
    if (lit_[i]) SetLit(firstKey_ + i, false);
}

void TPianoKeyboard::SetDescription(const std::string& text) {
  if (text == description_) return;
  description_ = text;
  AccessibleChanged(*this, TAccessibleChange::Description);
}

int TPianoKeyboard::WhiteWidth() const {
  return std::max((Width() - 1) / kWhiteKeys, 1);
}

int TPianoKeyboard::KeysTop() const {
  return kNameRow;
}

TRect TPianoKeyboard::KeyRect(int key) const {
  const int i = key - firstKey_;
  if (i < 0 || i >= kKeys) return {};
  const int step = i % 12, white = i / 12 * 7 + kWhiteIndex[step];
  const int ww = WhiteWidth();
  const int left = (Width() - 1 - ww * kWhiteKeys) / 2;
  if (!kBlack[step]) return {left + white * ww, KeysTop(), left + (white + 1) * ww + 1, Height()};
  // A black key stands over the line between its white key and the next, a little
  // over half a white key wide and five eighths as long.
  const int bw = ww * 3 / 5 | 1;
  const int middle = left + (white + 1) * ww;
  return {middle - bw / 2, KeysTop(), middle + bw / 2 + 1,
          KeysTop() + (Height() - KeysTop()) * 5 / 8};
}

TRect TPianoKeyboard::NameRect(int key) const {
  const TRect k = KeyRect(key);
  if (k.IsEmpty()) return {};
  const int middle = (k.Left + k.Right) / 2, half = WhiteWidth() * 3 / 4;
  if (kBlack[(key - firstKey_) % 12]) return {middle - half, 0, middle + half, kNameRow};
  return {middle - half, k.Bottom - kNameHeight - 8, middle + half, k.Bottom - 2};
}

const TPianoKeyboard::TMark* TPianoKeyboard::MarkOf(int key) const {
  for (const TMark& m : marks_)
    if (m.Key == key) return &m;
  return nullptr;
}

void TPianoKeyboard::InvalidateKey(int key) {
  InvalidateRect(KeyRect(key).Union(NameRect(key)));
}

void TPianoKeyboard::PaintKey(TCanvas& canvas, int key) {
  const bool black = kBlack[(key - firstKey_) % 12];
  const TMark* mark = MarkOf(key);
  TColor face = black ? clBlack : clWhite;
  if (Lit(key))
    face = kLit;
  else if (mark && mark->KeyNote)
    face = black ? kKeyNoteBlack : kKeyNoteWhite;
  else if (mark)
    face = black ? kMarkedBlack : kMarkedWhite;
  canvas.Pen()->SetColor(clBlack);
  canvas.Pen()->SetWidth(1);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(face);
  canvas.Rectangle(KeyRect(key));
  if (!mark) return;
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->SetStyle(mark->KeyNote ? fsBold : 0);
  TRect r = NameRect(key);
  canvas.DrawText(mark->Name, r, tfCenter | tfSingleLine | tfVCenter | tfNoPrefix | tfNoClip);
}

// White keys first, black ones over them; each black key's name stands in the row
// above, which the face colour fills.
void TPianoKeyboard::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  canvas.Font()->Assign(*Font());
  canvas.Font()->SetHeight(-kNameHeight);
  canvas.Font()->SetColor(clBlack);
  for (const bool blackPass : {false, true})
    for (int key = firstKey_; key < firstKey_ + kKeys; ++key)
      if (kBlack[(key - firstKey_) % 12] == blackPass) PaintKey(canvas, key);
}
