// The fonts of the platform: fontconfig finds the face file a font's name and style ask
// for, FreeType opens it at the font's height. Faces are kept by name, height and style,
// so a canvas can look its font up on every call, however often the font changes. Like
// all drawing, it is used from the thread that runs the message loop only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/graphics/Font.h"
#include "platform/graphics/FontFace.h"

class TFontEngine {
 public:
  // The process's one engine; it starts fontconfig and FreeType at its first use.
  static TFontEngine& Instance();

  // The face for the font's name, height and bold and italic styles. The classic names
  // map to their metric twins: "System" (the window font) and "MS Sans Serif" and "Arial"
  // to Liberation Sans ("System" always bold), "Times New Roman" to Liberation Serif.
  // A name fontconfig cannot match falls back to Liberation Sans, then DejaVu Sans.
  // Throws Exception when no face can be found or opened.
  TFontFace& Face(const TFont& font) { return Face(font.Name(), font.Height(), font.Style()); }
  TFontFace& Face(const std::string& name, int height, TFontStyles style);

  // Throws Exception when not even the windows' own font has a face, naming the fonts the
  // platform draws with and the package that gives them. A program checks this before it
  // opens a window: without a font not even an error box can say what is wrong.
  void CheckFonts();

  ~TFontEngine();
  TFontEngine(const TFontEngine&) = delete;
  TFontEngine& operator=(const TFontEngine&) = delete;

 private:
  TFontEngine();

  struct TKey {
    std::string Name;
    int Height = 0;
    TFontStyles Style = 0;
    friend bool operator==(const TKey&, const TKey&) = default;
  };
  struct TKeyHash {
    size_t operator()(const TKey& k) const;
  };
  struct TLibraries;

  std::unique_ptr<TFontFace> Open(const TKey& key);

  std::unique_ptr<TLibraries> libraries_;
  std::unordered_map<TKey, std::unique_ptr<TFontFace>, TKeyHash> faces_;
  const TKey* lastKey_ = nullptr;
  TFontFace* lastFace_ = nullptr;
};
