/*
 * Keeps a piece of music and shows it as an engraved grand staff centred on white. New music or a
 * new size rebuilds the engraving, while lighting a note changes the existing one and repaints
 * only that note's rectangle. The view and the engraving each hold a copy of the music, and the
 * view's copy is the one that later engravings start from.
 */
#include "controls/StaffView.h"

#include <algorithm>

#include "engraving/MusicFont.h"
#include "platform/windows/PublishedProperties.h"

const TClassInfo& TStaffView::StaticClass() {
  static const TClassInfo info = [] {
    using C = TStaffView;
    TClassBuilder<C> b("TStaffView", &TCustomControl::StaticClass());
    b.Creatable().Boolean("Visible", &C::Visible, &C::SetVisible, true);
    PublishPicture(b);
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kStaffViewClass(&TStaffView::StaticClass);

TStaffView::TStaffView(TComponent* owner) : TStaffView(owner, TMusicFont::Instance()) {}

// The font is held by reference and must outlive the view. csOpaque promises that Paint covers the
// whole client area, which its white fill does.
TStaffView::TStaffView(TComponent* owner, TMusicFont& font) : TCustomControl(owner), font_(font) {
  SetControlStyle(ControlStyle() | csOpaque);
  // A stop of the Tab order, where a screen reader says the picture's description.
  SetTabStop(true);
  SetBounds(0, 0, 420, 176);
}

TStaffView::~TStaffView() = default;

void TStaffView::SetMusic(TGrandStaffMusic music) {
  music_ = std::move(music);
  hasMusic_ = true;
  Engrave();
  Invalidate();
}

void TStaffView::Engrave() {
  // Cleared first, so that a missing font leaves only the message and success leaves only the
  // staff.
  staff_.reset();
  failure_.clear();
  // The font opens with the first music, not with the view.
  if (!hasMusic_) return;
  try {
    const int tallest =
        std::clamp(Height() / kLeastGrandStaffHeight, kMinStaffSpace, kMaxStaffSpace);
    // Tries each space downwards, as the music's width and ledger lines may need more room than
    // the first guess allows. The smallest space is accepted even when it doesn't fit, so the loop
    // always yields a staff unless the font throws.
    for (int space = tallest; space >= kMinStaffSpace; --space) {
      auto staff = std::make_unique<TGrandStaff>(music_, space, font_);
      if ((staff->Width() <= Width() && staff->Height() <= Height()) || space == kMinStaffSpace) {
        staff_ = std::move(staff);
        return;
      }
    }
  } catch (const EMusicFontMissing& e) {
    failure_ = e.what();
  }
}

void TStaffView::BoundsChanged(const TRect& oldBounds) {
  TCustomControl::BoundsChanged(oldBounds);
  // A mere move keeps the engraving, which depends only on the size.
  if (oldBounds.Width() != Width() || oldBounds.Height() != Height()) Engrave();
}

void TStaffView::SetLit(size_t note, bool lit) {
  if (note >= music_.Notes.size() || music_.Notes[note].Lit == lit) return;
  music_.Notes[note].Lit = lit;
  // Without a staff the flag still stays in music_, and the next engraving picks it up.
  if (!staff_) return;
  staff_->SetLit(note, lit);
  // Smoothed edges and the rounding of each glyph to the surface's pixels may reach a
  // pixel past the rectangle.
  const TRect r = NoteRect(note);
  const int pad = 1;
  InvalidateRect({r.Left - pad, r.Top - pad, r.Right + pad, r.Bottom + pad});
}

bool TStaffView::Lit(size_t note) const {
  return note < music_.Notes.size() && music_.Notes[note].Lit;
}

TRect TStaffView::StaffRect() const {
  if (!staff_) return {};
  // A staff too wide even at the smallest space is cut at the right, after its clefs
  // and signature.
  return Bounds(std::max((Width() - staff_->Width()) / 2, 0), (Height() - staff_->Height()) / 2,
                staff_->Width(), staff_->Height());
}

TRect TStaffView::NoteRect(size_t note) const {
  if (!staff_) return {};
  const TRect frame = StaffRect();
  return staff_->NoteRect(note).Offset(frame.Left, frame.Top);
}

void TStaffView::SetDescription(const std::string& text) {
  if (text == description_) return;
  description_ = text;
  AccessibleChanged(*this, TAccessibleChange::Description);
}

void TStaffView::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect(ClientRect());
  if (staff_) {
    const TRect frame = StaffRect();
    staff_->Draw(canvas, {frame.Left, frame.Top});
    return;
  }
  // With neither staff nor message there is no music yet, and the view stays blank.
  if (failure_.empty()) return;
  canvas.Font()->Assign(*Font());
  canvas.Font()->SetColor(clBlack);
  TRect text = ClientRect();
  text.Left += 8;
  text.Right -= 8;
  text.Top += 8;
  canvas.DrawText(failure_, text, tfCenter | tfWordBreak | tfNoPrefix);
}
