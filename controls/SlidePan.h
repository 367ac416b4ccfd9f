// TSlidePanel: a panel that the user resizes by dragging a grab handle on one of its
// inner edges, either live (stFull) or with a striped drag line, TSlide, that follows the
// pointer over the parent and gives the size on release (stLine). Sizes and positions are
// computed in 16-bit signed arithmetic, wrap-around included.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Panel.h"
#include "platform/graphics/Bitmap.h"

enum THandlePosition : uint8_t { hpLeft, hpRight, hpTop, hpBottom };
enum TSlideType : uint8_t { stLine, stFull };

constexpr int16_t HandleThickness = 6;
// Taken off both coordinates of every pointer position before use.
constexpr int16_t PointerOffset = 2;

struct TSmallPoint {
  int16_t X = 0;
  int16_t Y = 0;
};

// The drag line: a panel painted with horizontal black and face-coloured stripes.
class TSlide : public TPanel {
  TM_CLASS_INFO
 public:
  explicit TSlide(TComponent* owner);
  void Paint() override;

 private:
  std::unique_ptr<TBitmap> FPattern;
};

class TSlidePanel : public TPanel {
  TM_CLASS_INFO
 public:
  explicit TSlidePanel(TComponent* owner);

  THandlePosition HandlePosition() const { return FHandlePosition; }
  void SetHandlePosition(THandlePosition value);
  // The next press on the handle reads these three; writing them does nothing else.
  TSlideType SlideType() const { return FSlideType; }
  void SetSlideType(TSlideType value) { FSlideType = value; }
  int16_t MinSize() const { return FMinSize; }
  void SetMinSize(int16_t value) { FMinSize = value; }
  int16_t MaxSize() const { return FMaxSize; }
  void SetMaxSize(int16_t value) { FMaxSize = value; }
  bool HandleVisible() const { return FHandleVisible; }
  void SetHandleVisible(bool value);
  const std::string& Version() const { return FVersion; }

  // The handle plus the current frame: the smallest size that holds the whole handle.
  int16_t DefaultMinSize() const;

  // The keyboard's and an accessibility client's way to move the handle: all the way to
  // the smallest size a drag allows (Collapse) or the largest (Expand), the edge with
  // the handle moving and the other staying, as a drag would leave it. Neither does
  // anything when the limits leave no size (the smallest above the largest).
  void Collapse();
  void Expand();
  // At the smallest size a drag allows.
  bool Collapsed() const;
  // What a screen reader calls the panel while it is collapsed (a cover lifted), when
  // that differs from its name at other times; the reader is told as the panel comes to
  // its smallest size or leaves it.
  const std::string& CollapsedAccessibleName() const { return FCollapsedName; }
  void SetCollapsedAccessibleName(const std::string& name);
  // Tab comes to the panel though it is no tab stop, for its keys: the arrow keys along
  // the handle's axis move the handle all the way in their direction, and Enter or the
  // space bar expands a collapsed panel and collapses any other.
  bool TabReaches() const override { return true; }
  void KeyDown(uint16_t& key, TShiftState shift) override;

  TPanel* HandlePanel() const { return FHandlePanel; }
  TSlide* Slide() const { return FSlide; }

 protected:
  void BoundsChanged(const TRect& oldBounds) override;

 private:
  void UpdateHandle();
  // The smallest and largest sizes that a drag allows, taken afresh from the current
  // frame, MinSize, MaxSize and the parent's size.
  void DragLimits(int16_t& min, int16_t& max) const;
  void SlideTo(int16_t size);
  // The handle's event handlers; X and Y are in the handle's client coordinates.
  void HandleMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void HandleMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void HandleMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // A handle point less PointerOffset, in the parent's client coordinates. Going through
  // the screen keeps it right while a live drag moves the handle.
  TSmallPoint ParentPoint(int X, int Y) const;
  bool Horizontal() const { return FHandlePosition == hpLeft || FHandlePosition == hpRight; }
  // The handle is on the edge that a drag moves along with the panel's position.
  bool NearEdge() const { return FHandlePosition == hpLeft || FHandlePosition == hpTop; }

  TPanel* FHandlePanel = nullptr;
  TSlide* FSlide = nullptr;
  TSmallPoint FDragPoint;
  TSmallPoint FDragOffset;
  int16_t FDragMin = 0;
  int16_t FDragMax = 0;
  THandlePosition FHandlePosition = hpLeft;
  TSlideType FSlideType = stLine;
  int16_t FMinSize = 0;
  int16_t FMaxSize = 0;
  bool FHandleVisible = false;
  std::string FVersion;
  std::string FCollapsedName;
  bool FToldCollapsed = false;  // whether it was collapsed when last its name was told
};
