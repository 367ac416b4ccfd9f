/*
 * Describes the properties of pen and brush to the class system and copies one pen or brush to
 * another. Assign writes the fields directly instead of calling the setters, so OnChange runs
 * once, when all fields already hold their new values.
 */
#include "platform/graphics/PenBrush.h"

#include "platform/classes/ClassBuilder.h"

const TClassInfo& TPen::StaticClass() {
  // The defaults given here equal the fields' initial values in the class, and the two must change
  // together.
  static const TClassInfo info =
      TClassBuilder<TPen>("TPen", &TPersistent::StaticClass())
          .Integer("Color", &TPen::Color, &TPen::SetColor, clBlack, &ColorConstants())
          .Integer("Width", &TPen::Width, &TPen::SetWidth, 1)
          .Build();
  return info;
}

void TPen::Assign(const TPersistent& source) {
  const auto* p = dynamic_cast<const TPen*>(&source);
  if (!p) return TPersistent::Assign(source);
  color_ = p->color_;
  width_ = p->width_;
  Changed();
}

const TClassInfo& TBrush::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TBrush>("TBrush", &TPersistent::StaticClass())
          .Integer("Color", &TBrush::Color, &TBrush::SetColor, clWhite, &ColorConstants())
          .Enum("Style", &TBrush::Style, &TBrush::SetStyle, {"bsSolid", "bsClear"}, bsSolid)
          .Build();
  return info;
}

void TBrush::Assign(const TPersistent& source) {
  const auto* b = dynamic_cast<const TBrush*>(&source);
  if (!b) return TPersistent::Assign(source);
  color_ = b->color_;
  style_ = b->style_;
  // Only the pointer is copied: both brushes then refer to one bitmap that neither owns.
  bitmap_ = b->bitmap_;
  Changed();
}
