// Small components with a published property of each kind, for the layout reader and
// writer tests and the layout fuzz target. Everything is inline so that the fuzz target
// can use it without a library of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/Exceptions.h"
#include "platform/classes/MethodTable.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"

// The values run from 0 without gaps, and the names given to Enum() in TProbe's class info stand
// in the same order. Keep the two in step when adding a shape.
enum TProbeShape : uint8_t { psCircle, psSquare, psTriangle };
// Each flag is one bit, so they combine: bold and wide together are 1 + 4 = 5. The names given to
// Set() follow the order of the bits.
enum TProbeFlag : uint8_t { pfBold = 1, pfItalic = 2, pfWide = 4 };

// A nested persistent object, reached as Style.Face.
class TProbeStyle : public TPersistent {
  TM_CLASS_INFO
 public:
  const std::string& Face() const { return face_; }
  void SetFace(const std::string& face) { face_ = face; }
  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }
  TNotifyEvent OnChange;

 private:
  // This default and the size's are repeated in StaticClass(). Change both places together, or a
  // new object would differ from its declared default.
  std::string face_ = "Sans";
  int size_ = 10;
};

// Built on the first call and kept for the rest of the program. Being inline, it is one and the
// same object for every source file that includes this header.
inline const TClassInfo& TProbeStyle::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TProbeStyle>("TProbeStyle", &TPersistent::StaticClass())
          .String("Face", &TProbeStyle::Face, &TProbeStyle::SetFace, std::string("Sans"))
          .Integer("Size", &TProbeStyle::Size, &TProbeStyle::SetSize, 10)
          .Event("OnChange", &TProbeStyle::OnChange)
          .Build();
  return info;
}

class TProbeForm;

class TProbe : public TComponent {
  TM_CLASS_INFO
 public:
  // The bitmap is made here and never replaced, so Glyph() can be used without a null check.
  explicit TProbe(TComponent* owner) : TComponent(owner), glyph_(std::make_unique<TBitmap>()) {}

  int Left() const { return left_; }
  // Notes whether the component was loading at the moment of the call, so a test can tell a value
  // set by the layout reader from one set by ordinary code.
  void SetLeft(int left) {
    left_ = left;
    leftSetWhileLoading = IsLoading();
  }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  TProbeShape Shape() const { return shape_; }
  void SetShape(TProbeShape shape) { shape_ = shape; }
  uint8_t Flags() const { return flags_; }
  void SetFlags(uint8_t flags) { flags_ = flags; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  // Handed out as a pointer with no setter: whoever loads the property changes the nested object
  // in place, and the probe goes on owning it.
  TProbeStyle* Style() { return &style_; }
  const std::vector<uint8_t>& Data() const { return data_; }
  void SetData(const std::vector<uint8_t>& data) { data_ = data; }
  TBitmap* Glyph() { return glyph_.get(); }
  TProbe* Buddy() const { return buddy_; }
  void SetBuddy(TProbe* buddy) { buddy_ = buddy; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  TProbe* Parent() const { return parent_; }

  TNotifyEvent OnClick;
  TKeyPressEvent OnKey;

  // A null parent and a parent of another class both come out of the cast as null and throw,
  // before any child list is touched. On success the child goes to the end of the parent's list,
  // so the list keeps the order of placing.
  void SetParentComponent(TComponent* parent) override {
    parent_ = dynamic_cast<TProbe*>(parent);
    if (!parent_) throw EInvalidOperation("a TProbe can only be placed inside a TProbe");
    parent_->children_.push_back(this);
  }
  // Adds to the given list without clearing it. A child placed here but owned by something other
  // than root is left out, since it belongs to another component's layout.
  void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override {
    for (TProbe* c : children_)
      if (c->Owner() == root) children.push_back(c);
  }
  void Loaded() override;

  // What the tests look at: the loading state seen by a setter and by Loaded().
  bool leftSetWhileLoading = false;
  // Starts as true, the opposite of what a finished load should leave, so false proves that
  // Loaded() ran and that loading was over by then.
  bool loadingInLoaded = true;
  // Holds the buddy as it was when Loaded() ran, which shows whether references had been filled in
  // by that time.
  TProbe* buddyInLoaded = nullptr;

 private:
  int left_ = 0;
  // The defaults from here to the flags are the ones declared in StaticClass() and have to stay
  // equal to them.
  TColor color_ = clWhite;
  bool enabled_ = true;
  TProbeShape shape_ = psCircle;
  uint8_t flags_ = 0;
  std::string caption_;
  TProbeStyle style_;
  std::vector<uint8_t> data_;
  std::unique_ptr<TBitmap> glyph_;
  TProbe* buddy_ = nullptr;
  TProbe* parent_ = nullptr;
  // Plain pointers that do not own the children; a child's owner is the component passed to its
  // constructor, which need not be its parent.
  std::vector<TProbe*> children_;
};

// Style and Glyph are declared with a getter alone because they are nested objects changed in
// place. ChildCount has no setter since it is derived from the child list, and is marked
// read-only.
inline const TClassInfo& TProbe::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TProbe>("TProbe", &TComponent::StaticClass())
          .Creatable()
          .Integer("Left", &TProbe::Left, &TProbe::SetLeft, 0)
          .Integer("Color", &TProbe::Color, &TProbe::SetColor, clWhite, &ColorConstants())
          .Boolean("Enabled", &TProbe::Enabled, &TProbe::SetEnabled, true)
          .Enum("Shape", &TProbe::Shape, &TProbe::SetShape, {"psCircle", "psSquare", "psTriangle"},
                psCircle)
          .Set("Flags", &TProbe::Flags, &TProbe::SetFlags, {"pfBold", "pfItalic", "pfWide"}, 0)
          .String("Caption", &TProbe::Caption, &TProbe::SetCaption, std::string())
          .Object("Style", &TProbe::Style)
          .Binary("Data", &TProbe::Data, &TProbe::SetData)
          .Object("Glyph", &TProbe::Glyph)
          .Event("OnClick", &TProbe::OnClick)
          .Event("OnKey", &TProbe::OnKey)
          .Reference<TProbe>("Buddy", &TProbe::Buddy, &TProbe::SetBuddy)
          .Integer("ChildCount", &TProbe::ChildCount, nullptr)
          .ReadOnly()
          .Build();
  return info;
}

// A component of another class, for references of the wrong class.
class TProbeOther : public TComponent {
  // Not a TProbe, so it can't be a Buddy, and placing a probe inside it makes SetParentComponent()
  // throw.
  TM_CLASS_INFO
 public:
  using TComponent::TComponent;
};

inline const TClassInfo& TProbeOther::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TProbeOther>("TProbeOther", &TComponent::StaticClass()).Creatable().Build();
  return info;
}

// The root: its handlers are found by name, and it keeps the order of Loaded() calls.
class TProbeForm : public TProbe {
  TM_CLASS_INFO
 public:
  // The root has no owner. Its handlers are bound to this object under the names that a layout
  // uses for them.
  TProbeForm() : TProbe(nullptr) {
    methods_.Add("ProbeClick", this, &TProbeForm::ProbeClick)
        .Add("ProbeKey", this, &TProbeForm::ProbeKey);
  }

  // The handler comes back in a std::any because the two have different signatures: ProbeClick
  // fits OnClick and ProbeKey fits OnKey.
  std::any FindMethod(std::string_view name) const override { return methods_.Find(name); }

  void ProbeClick(TObject* sender) { clicks.push_back(sender); }
  // Clears the key through the reference, so the caller can see that the handler ran.
  void ProbeKey(TObject*, char& key) { key = 0; }

  std::vector<TObject*> clicks;
  std::vector<std::string> loadedOrder;

 private:
  TMethodTable methods_;
};

// Unlike the other two components it is not marked creatable: its constructor takes no owner. The
// properties of TProbe come with the parent class.
inline const TClassInfo& TProbeForm::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TProbeForm>("TProbeForm", &TProbe::StaticClass()).Build();
  return info;
}

// Defined down here because the cast needs the complete TProbeForm. The root has no owner and so
// records its own name; a probe owned by the form adds its name there, and one with any other
// owner is not recorded.
inline void TProbe::Loaded() {
  loadingInLoaded = IsLoading();
  buddyInLoaded = buddy_;
  if (auto* form = dynamic_cast<TProbeForm*>(Owner() ? Owner() : this))
    form->loadedOrder.push_back(Name());
}

// Call this before reading a layout that names these classes, so that they can be found by name.
inline void RegisterProbeClasses() {
  RegisterClass(TProbe::StaticClass());
  RegisterClass(TProbeOther::StaticClass());
  RegisterClass(TProbeForm::StaticClass());
}
