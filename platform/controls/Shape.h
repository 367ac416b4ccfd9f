// TShape: a graphic control that draws a geometric shape with its pen and brush.
#pragma once

#include <memory>

#include "platform/controls/GraphicControl.h"
#include "platform/graphics/PenBrush.h"

enum TShapeType : uint8_t {
  stRectangle,
  stSquare,
  stEllipse,
  stCircle,
};

class TShape : public TGraphicControl {
  TM_CLASS_INFO
 public:
  explicit TShape(TComponent* owner);

  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType v);
  TPen* Pen() const { return pen_.get(); }
  TBrush* Brush() const { return brush_.get(); }
  // The rectangle the shape is drawn in: for a circle or square the largest square that
  // fits the box, centred in it.
  TRect ShapeRect() const;

  void Paint() override;

 private:
  TShapeType shape_ = stRectangle;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
};
