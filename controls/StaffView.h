// TStaffView: a grand staff engraved as a picture: the treble and bass clefs, the key
// signature and a row of notes, drawn at the largest staff space (the distance between
// two staff lines) at which the whole staff fits the view, and centred in it. Notes that
// sound can be lit. When the engraving font is missing, the view says so in words
// instead, naming the package to install. It takes no input but the focus: Tab stops
// on it (a dotted frame round it while the keyboard is in use), and a screen reader then
// reads it as a picture by its description.
#pragma once

#include <memory>
#include <string>

#include "engraving/GrandStaff.h"
#include "platform/controls/CustomControl.h"

class TStaffView : public TCustomControl {
  TM_CLASS_INFO
 public:
  // The smallest staff space the view draws at, and the largest.
  static constexpr int kMinStaffSpace = 4;
  static constexpr int kMaxStaffSpace = 12;
  // The colour of a sounding note, the engraving's own.
  static constexpr TColor kLit = TStaffColors{}.Lit;

  // Draws with the process's engraving font, or with the one given.
  explicit TStaffView(TComponent* owner);
  TStaffView(TComponent* owner, TMusicFont& font);
  ~TStaffView() override;

  // Engraves the music anew; its notes' Lit flags light them.
  void SetMusic(TGrandStaffMusic music);
  const TGrandStaffMusic& Music() const { return music_; }
  void SetLit(size_t note, bool lit);
  bool Lit(size_t note) const;

  // The engraving, or null when there is no music or the font is missing.
  const TGrandStaff* Staff() const { return staff_.get(); }
  // Why there is no engraving: the missing font's message, or empty.
  const std::string& Failure() const { return failure_; }
  // Where the staff's frame stands in the view, and a note's ink: accidental, head and
  // ledger lines.
  TRect StaffRect() const;
  TRect NoteRect(size_t note) const;

  // What a screen reader hears of the picture.
  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& text);

  void Paint() override;
  TRect FocusCueRect() const override { return ClientRect(); }
  bool WantsCharacters() const override { return false; }

 protected:
  void BoundsChanged(const TRect& oldBounds) override;

 private:
  // Engraves at the largest staff space that fits.
  void Engrave();

  TMusicFont& font_;
  TGrandStaffMusic music_;
  bool hasMusic_ = false;
  std::unique_ptr<TGrandStaff> staff_;
  std::string failure_;
  std::string description_;
};
