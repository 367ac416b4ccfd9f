/*
 * Implements the font's properties and their change notice. Each setter ignores an equal value and
 * otherwise stores it before calling Changed, so a handler sees the new state.
 */
#include "platform/graphics/Font.h"

#include "platform/classes/ClassBuilder.h"

const TClassInfo& TFont::StaticClass() {
  // The defaults given here equal the field initialisers in the class, and the style names follow
  // the flags' bit order; change them together.
  static const TClassInfo info =
      TClassBuilder<TFont>("TFont", &TPersistent::StaticClass())
          .Integer("Color", &TFont::Color, &TFont::SetColor, clWindowText, &ColorConstants())
          .Integer("Height", &TFont::Height, &TFont::SetHeight, -11)
          .String("Name", &TFont::Name, &TFont::SetName, "MS Sans Serif")
          .Set("Style", &TFont::Style, &TFont::SetStyle,
               {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, 0)
          .Build();
  return info;
}

TFont::TFont() = default;

void TFont::Changed() {
  if (OnChange) OnChange();
}

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

int TFont::Size() const {
  // The default -11 gives 792 / 96, cut to 8 points; a positive cell height gives a negative size.
  return -height_ * 72 / 96;
}

void TFont::SetSize(int points) {
  SetHeight(-(points * 96 + 36) / 72);
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

bool TFont::SameAs(const TFont& o) const {
  return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_;
}

void TFont::Assign(const TPersistent& source) {
  const auto* f = dynamic_cast<const TFont*>(&source);
  if (!f) return TPersistent::Assign(source);
  // Copying the fields directly gives one notice instead of up to four; OnChange itself is not
  // copied.
  if (SameAs(*f)) return;
  name_ = f->name_;
  height_ = f->height_;
  style_ = f->style_;
  color_ = f->color_;
  Changed();
}
