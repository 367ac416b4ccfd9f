// TFont: the name, height, style and colour of a typeface. A negative Height is a
// character height in pixels; a positive one is a cell height that includes leading.
#pragma once

#include <functional>
#include <string>

#include "platform/classes/Persistent.h"
#include "platform/graphics/Color.h"

enum TFontStyleFlag : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

class TFont : public TPersistent {
  TM_CLASS_INFO
 public:
  TFont();

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int Height() const { return height_; }
  void SetHeight(int height);
  // Points at 96 pixels per inch, derived from Height.
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  void Assign(const TPersistent& source) override;
  bool SameAs(const TFont& other) const;

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TFontStyles style_ = 0;
  TColor color_ = clWindowText;
};
