/*
 * Resizes a panel by a handle on one inner edge, with the mouse, the keyboard or an accessibility
 * action. A press on the handle records the panel's place relative to the pointer and the sizes
 * allowed. Moves then turn the pointer's place in the parent into a size, which either goes to the
 * panel at once or only shifts the striped line, whose place the release turns into the size. Keys
 * and accessibility actions go through Collapse and Expand under the same limits. The limits are
 * measured against the parent, so resizing needs one.
 */
#include "controls/SlidePan.h"

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Translation.h"

// --- TSlide ----------------------------------------------------------------------------

const TClassInfo& TSlide::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSlide>("TSlide", &TPanel::StaticClass()).Build();
  return info;
}

TSlide::TSlide(TComponent* owner) : TPanel(owner), FPattern(std::make_unique<TBitmap>()) {
  FPattern->SetWidth(8);
  FPattern->SetHeight(8);
  // Counting column by column makes the colour depend on the row alone: horizontal
  // stripes, black on the odd rows.
  TCanvas& canvas = *FPattern->Canvas();
  int n = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y, ++n) canvas.SetPixel(x, y, n % 2 == 1 ? clBlack : clBtnFace);
}

void TSlide::Paint() {
  Canvas()->Brush()->SetBitmap(FPattern.get());
  Canvas()->FillRect(ClientRect());
}

// --- TSlidePanel -----------------------------------------------------------------------

namespace {
// A control's position and size along the drag axis: x and width for a left or right
// handle, y and height for a top or bottom one.
struct TAlong {
  // Callers pass Horizontal() for the axis of the drag and its negation for the axis along the
  // handle's length.
  bool Across;
  int16_t Of(TSmallPoint p) const { return Across ? p.X : p.Y; }
  int16_t Position(const TControl& c) const { return I16(Across ? c.Left() : c.Top()); }
  int16_t Size(const TControl& c) const { return I16(Across ? c.Width() : c.Height()); }
  void SetPosition(TControl& c, int16_t v) const { Across ? c.SetLeft(v) : c.SetTop(v); }
  void SetSize(TControl& c, int16_t v) const { Across ? c.SetWidth(v) : c.SetHeight(v); }
};
}  // namespace

const TClassInfo& TSlidePanel::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TSlidePanel>("TSlidePanel", &TPanel::StaticClass())
          .Creatable()
          .Enum("HandlePosition", &TSlidePanel::HandlePosition, &TSlidePanel::SetHandlePosition,
                {"hpLeft", "hpRight", "hpTop", "hpBottom"})
          .Enum("SlideType", &TSlidePanel::SlideType, &TSlidePanel::SetSlideType,
                {"stLine", "stFull"})
          .Integer("MinSize", &TSlidePanel::MinSize, &TSlidePanel::SetMinSize)
          .Integer("MaxSize", &TSlidePanel::MaxSize, &TSlidePanel::SetMaxSize)
          .Boolean("HandleVisible", &TSlidePanel::HandleVisible, &TSlidePanel::SetHandleVisible)
          .String("Version", &TSlidePanel::Version, nullptr)
          .ReadOnly()
          // One action moves the handle all the way, as Enter does: out when the panel is
          // collapsed, in otherwise. Its handle and drag line are its face, not controls.
          .AccessibleRole(TAccessibleRole::Panel)
          .AccessibleName([](const TSlidePanel& p) {
            // The collapsed name wins only while the panel is collapsed and one is set; otherwise
            // the accessible name is used, and the caption when that is empty.
            if (p.Collapsed() && !p.CollapsedAccessibleName().empty())
              return p.CollapsedAccessibleName();
            return p.AccessibleName().empty() ? p.Caption() : p.AccessibleName();
          })
          .AccessibleActions([](TSlidePanel& p) {
            if (p.Collapsed())
              return std::vector<TAccessibleAction>{
                  {"expand", _("slide the handle all the way out"), [&p] { p.Expand(); }}};
            return std::vector<TAccessibleAction>{
                {"collapse", _("slide the handle all the way in"), [&p] { p.Collapse(); }}};
          })
          .AccessibleChildren([](const TSlidePanel& p) {
            std::vector<TObject*> children;
            for (int i = 0; i < p.ControlCount(); i++)
              if (p.Control(i) != p.HandlePanel() && p.Control(i) != p.Slide())
                children.push_back(p.Control(i));
            return children;
          })
          .Build();
  return info;
}
const TClassRegistrar kSlidePanelClass(&TSlidePanel::StaticClass);

TSlidePanel::TSlidePanel(TComponent* owner) : TPanel(owner) {
  FHandlePanel = new TPanel(this);
  FHandlePanel->SetParent(this);
  FHandlePanel->SetBevelOuter(bvNone);
  FHandlePanel->SetBorderWidth(1);
  FHandlePanel->SetVisible(true);
  FHandlePanel->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                     int y) { HandleMouseDown(sender, button, shift, x, y); };
  FHandlePanel->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
    HandleMouseMove(sender, shift, x, y);
  };
  FHandlePanel->OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                   int y) { HandleMouseUp(sender, button, shift, x, y); };

  // The line is owned by this panel but gets no parent here: a press in stLine mode puts it into
  // the panel's own parent, since it has to travel outside the panel.
  FSlide = new TSlide(this);
  FSlide->SetVisible(false);
  FSlide->SetBevelInner(bvNone);
  FSlide->SetBevelOuter(bvNone);
  FSlide->SetColor(clBlack);
  FSlide->SetWidth(4);

  FSlideType = stFull;
  // Only a starting value: DragLimits works out the frame's minimum afresh, so a border widened
  // later still counts.
  FMinSize = DefaultMinSize();
  FMaxSize = 0;
  // FHandleVisible starts false, so this call gets past the setter's equality test and runs
  // UpdateHandle, which gives the handle its first alignment, thickness and cursor.
  SetHandleVisible(true);
}

void TSlidePanel::SetHandlePosition(THandlePosition value) {
  if (value == FHandlePosition) return;
  FHandlePosition = value;
  UpdateHandle();
}

void TSlidePanel::SetHandleVisible(bool value) {
  if (value == FHandleVisible) return;
  FHandleVisible = value;
  UpdateHandle();
}

void TSlidePanel::UpdateHandle() {
  // Indexed by THandlePosition, so the order must follow that enum.
  static constexpr TAlign aligns[] = {alLeft, alRight, alTop, alBottom};
  FHandlePanel->SetBevelInner(FHandleVisible ? bvRaised : bvNone);
  FHandlePanel->SetAlign(aligns[FHandlePosition]);
  TAlong{Horizontal()}.SetSize(*FHandlePanel, HandleThickness);
  FHandlePanel->SetCursor(Horizontal() ? crHSplit : crVSplit);
}

// With a border width of 1 and only an outer bevel of width 1, this gives 6 + 2 + 2 = 10.
int16_t TSlidePanel::DefaultMinSize() const {
  int16_t size = Add16(HandleThickness, 2 * BorderWidth());
  if (BevelOuter() != bvNone) size = Add16(size, 2 * BevelWidth());
  if (BevelInner() != bvNone) size = Add16(size, 2 * BevelWidth());
  return size;
}

// Dereferences Parent(), which is why Collapse, Expand and Collapsed test it first.
void TSlidePanel::DragLimits(int16_t& min, int16_t& max) const {
  min = DefaultMinSize();
  if (FMinSize > min) min = FMinSize;
  max = TAlong{Horizontal()}.Size(*Parent());
  // A MaxSize of 0 or one below MinSize counts as no maximum. In a parent 300 wide, MinSize 50 and
  // MaxSize 200 give 50 to 200, while MaxSize 40 gives 50 to 300. The test uses MinSize, not the
  // frame's minimum, so min can still end up above max, and callers must allow for that.
  if (FMaxSize > 0 && FMaxSize >= FMinSize && FMaxSize < max) max = FMaxSize;
}

void TSlidePanel::SlideTo(int16_t size) {
  const TAlong along{Horizontal()};
  // Both are read before the size changes, because a near-edge handle needs the old far edge: at
  // 100 with size 200, sliding to 50 moves the position to 300 - 50 = 250.
  const int16_t start = along.Position(*this), old = along.Size(*this);
  along.SetSize(*this, size);
  if (NearEdge()) along.SetPosition(*this, Sub16(Add16(start, old), size));
}

void TSlidePanel::Collapse() {
  if (!Parent()) return;
  int16_t min, max;
  DragLimits(min, max);
  if (min <= max) SlideTo(min);
}

void TSlidePanel::Expand() {
  if (!Parent()) return;
  int16_t min, max;
  DragLimits(min, max);
  if (min <= max) SlideTo(max);
}

bool TSlidePanel::Collapsed() const {
  if (!Parent()) return false;
  int16_t min, max;
  DragLimits(min, max);
  // A panel set smaller than the minimum from elsewhere counts as collapsed too.
  return TAlong{Horizontal()}.Size(*this) <= min;
}

void TSlidePanel::SetCollapsedAccessibleName(const std::string& name) {
  if (name == FCollapsedName) return;
  FCollapsedName = name;
  // BoundsChanged leaves this flag alone while the name is empty, so it may be stale and is taken
  // anew before the name comes into use.
  FToldCollapsed = Collapsed();
  AccessibleChanged(*this, TAccessibleChange::Name);
}

void TSlidePanel::BoundsChanged(const TRect& oldBounds) {
  TPanel::BoundsChanged(oldBounds);
  if (FCollapsedName.empty()) return;
  const bool collapsed = Collapsed();
  // The name depends on the collapsed state alone, so a resize that doesn't cross the minimum
  // tells the reader nothing.
  if (collapsed == FToldCollapsed) return;
  FToldCollapsed = collapsed;
  AccessibleChanged(*this, TAccessibleChange::Name);
}

void TSlidePanel::KeyDown(uint16_t& key, TShiftState shift) {
  TPanel::KeyDown(key, shift);
  // Keys with a modifier keep their value, so they stay unhandled here.
  if (shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return;
  // The key that moves the handle towards the panel's inside collapses it.
  static constexpr uint16_t inward[] = {vkRight, vkLeft, vkDown, vkUp};
  // Both tables are indexed by THandlePosition. With a left handle, the right arrow moves the left
  // edge inwards and collapses the panel, and the left arrow expands it.
  static constexpr uint16_t outward[] = {vkLeft, vkRight, vkUp, vkDown};
  if (key == inward[FHandlePosition]) {
    Collapse();
  } else if (key == outward[FHandlePosition]) {
    Expand();
  } else if (key == vkReturn || key == vkSpace) {
    if (Collapsed())
      Expand();
    else
      Collapse();
  } else {
    return;
  }
  // Zero marks the key as used, even when the limits let Collapse or Expand change nothing.
  key = 0;
}

TSmallPoint TSlidePanel::ParentPoint(int X, int Y) const {
  const TPoint screen =
      FHandlePanel->ClientToScreen({Sub16(X, PointerOffset), Sub16(Y, PointerOffset)});
  const TPoint p = Parent()->ScreenToClient(screen);
  return {I16(p.X), I16(p.Y)};
}

void TSlidePanel::HandleMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft) return;
  const TAlong along{Horizontal()}, crossing{!Horizontal()};
  FDragPoint = ParentPoint(X, Y);
  // Adding this offset to a later pointer place gives the panel's would-be position. A panel at
  // 100 pressed at 102 stores -2, so a pointer at 152 means 150.
  FDragOffset = {Sub16(Left(), FDragPoint.X), Sub16(Top(), FDragPoint.Y)};
  // Taken once per press; the moves that follow are checked against these values.
  DragLimits(FDragMin, FDragMax);
  if (FSlideType == stFull) return;

  // Detached first even from the same parent, so that it comes back on top of the slide
  // panel and every other sibling.
  if (TWinControl* old = FSlide->Parent()) old->RemoveControl(FSlide);
  Parent()->InsertControl(FSlide);
  along.SetPosition(*FSlide, along.Of(FDragPoint));
  // The handle's position is relative to this panel but the line stands in the parent, so the two
  // are added.
  crossing.SetPosition(*FSlide, Add16(crossing.Position(*this), crossing.Position(*FHandlePanel)));
  crossing.SetSize(*FSlide, crossing.Size(*FHandlePanel));
  along.SetSize(*FSlide, HandleThickness - PointerOffset);
  FSlide->SetVisible(true);
}

void TSlidePanel::HandleMouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!Shift.Contains(ssLeft)) return;
  const TAlong along{Horizontal()};
  const int16_t p = along.Of(ParentPoint(X, Y)), d = along.Of(FDragOffset);
  const int16_t start = along.Position(*this), size = along.Size(*this);
  const int16_t parentSize = along.Size(*Parent());
  const bool line = FSlideType == stLine;

  // A left or top handle keeps the pointer right of (below) the parent's near edge; a
  // right or bottom one keeps it a handle's thickness, for a line less the pointer
  // offset, before the parent's far edge.
  int16_t S;
  bool pointerInside;
  if (NearEdge()) {
    // The far edge less the new near edge: start 100, size 200, offset -2 and pointer 152 give 300
    // - 150 = 150.
    S = Sub16(Add16(start, size), Add16(p, d));
    pointerInside = p > 0;
  } else if (line) {
    // The size grows by as much as the pointer has travelled: start 100, size 200 and offset -196
    // with the pointer at 346 give 200 - (100 - 150) = 250.
    S = Sub16(size, Sub16(start, Add16(p, d)));
    pointerInside = p < Sub16(Sub16(parentSize, HandleThickness), PointerOffset);
  } else {
    // A live far-edge drag does without the offset and sets the edge a handle's thickness past the
    // pointer's place: start 100 and pointer 346 give 252.
    S = Add16(Sub16(p, start), HandleThickness);
    pointerInside = p < Sub16(parentSize, HandleThickness);
  }
  // A move outside the limits is dropped, not clamped, so the panel or line stays where the last
  // accepted move left it. HandleMouseUp relies on this, as it checks no limits itself.
  if (S < FDragMin || S > FDragMax || !pointerInside) return;

  if (line) {
    along.SetPosition(*FSlide, p);
  } else {
    along.SetSize(*this, S);
    // Start plus size stays the same far edge after both writes, so the next move can again
    // compute from the panel's current bounds.
    if (NearEdge()) along.SetPosition(*this, Add16(p, d));
  }
  // A moved line, or a top edge, must not leave its old place showing until idle time.
  if (line || FHandlePosition == hpTop) Parent()->Update();
}

void TSlidePanel::HandleMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
  if (Button != mbLeft) return;
  // A live drag has already sized the panel and shows no line, so its release has nothing left to
  // do.
  if (!FSlide->Visible()) return;
  if (FSlideType != stLine) return;
  const TAlong along{Horizontal()};
  // Released without a move, the line still stands at the press point, so the edge comes out as
  // the old position (102 - 2 = 100) and the size is unchanged.
  const int16_t edge = Add16(along.Position(*FSlide), along.Of(FDragOffset));
  const int16_t start = along.Position(*this), size = along.Size(*this);
  if (NearEdge()) {
    along.SetSize(*this, Sub16(Add16(start, size), edge));
    along.SetPosition(*this, edge);
  } else {
    along.SetSize(*this, Sub16(size, Sub16(start, edge)));
  }
  FSlide->SetVisible(false);
}
