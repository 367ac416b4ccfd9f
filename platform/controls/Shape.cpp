/*
 * Publishes, sizes and paints a geometric figure. The shape owns its pen and brush, and a change
 * to either one, or to the kind of figure, invalidates the control; Paint then copies both to the
 * canvas and draws within ShapeRect.
 */
#include "platform/controls/Shape.h"

#include "platform/controls/Panel.h"
#include "platform/windows/PublishedProperties.h"

const TClassInfo& TShape::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TShape> b("TShape", &TGraphicControl::StaticClass());
    b.Creatable()
        .Enum("Align", &TShape::Align, &TShape::SetAlign, AlignNames(),
              std::optional<TAlign>(alNone))
        .Object("Brush", &TShape::Brush)
        .Boolean("Enabled", &TShape::Enabled, &TShape::SetEnabled, true)
        .Object("Pen", &TShape::Pen)
        .Enum("Shape", &TShape::Shape, &TShape::SetShape,
              {"stRectangle", "stSquare", "stEllipse", "stCircle"},
              std::optional<TShapeType>(stRectangle))
        .Boolean("Visible", &TShape::Visible, &TShape::SetVisible, true);
    PublishMouseEvents(b);
    return b.Build();
  }();
  return info;
}
const TClassRegistrar kShapeClass(&TShape::StaticClass);

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  SetBounds(0, 0, 65, 65);
  // These callbacks repaint the shape when a pen or brush property is set directly, without a
  // setter of the shape being called.
  pen_->OnChange = [this] { Invalidate(); };
  brush_->OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType v) {
  if (v == shape_) return;
  shape_ = v;
  Invalidate();
}

// A circle in a box 100 by 65 has side 65 and left offset 35 / 2 = 17, giving {17, 0, 82, 65}.
TRect TShape::ShapeRect() const {
  const int w = Width(), h = Height();
  if (shape_ == stRectangle || shape_ == stEllipse) return {0, 0, w, h};
  const int side = std::min(w, h);
  return Bounds((w - side) / 2, (h - side) / 2, side, side);
}

void TShape::Paint() {
  TCanvas& c = *Canvas();
  c.Pen()->Assign(*pen_);
  c.Brush()->Assign(*brush_);
  if (shape_ == stEllipse || shape_ == stCircle)
    c.Ellipse(ShapeRect());
  else
    c.Rectangle(ShapeRect());
}
