// The ATK objects that stand for the program's objects on the accessibility bus: one
// GObject class derived from AtkObject that answers ATK's questions (role, name, states,
// children, place, actions, text, value) from what the node stands for, with subclasses
// for objects that show text, for windows, documents, sliders and pictures. A node
// stands for the application, for one object (TObjectNode) or for one part of an object
// (TPartNode, a link on a page); when what it stands for goes it stays behind, defunct,
// for as long as a reader holds a reference.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/accessibility/AtkLibrary.h"
#include "platform/classes/Accessible.h"
#include "platform/classes/Object.h"

// Each of the platform's states with the ATK state a reader sees for it; enabled is both
// enabled and sensitive, as in GTK.
struct TAtkStateOf {
  TAccessibleStates Flag;
  AtkStateType State;
};
inline constexpr TAtkStateOf kAtkStates[] = {
    {asVisible, ATK_STATE_VISIBLE},
    {asShowing, ATK_STATE_SHOWING},
    {asEnabled, ATK_STATE_ENABLED},
    {asEnabled, ATK_STATE_SENSITIVE},
    {asFocusable, ATK_STATE_FOCUSABLE},
    {asFocused, ATK_STATE_FOCUSED},
    {asCheckable, ATK_STATE_CHECKABLE},
    {asChecked, ATK_STATE_CHECKED},
    {asSelectable, ATK_STATE_SELECTABLE},
    {asSelected, ATK_STATE_SELECTED},
    {asActive, ATK_STATE_ACTIVE},
    {asModal, ATK_STATE_MODAL},
    {asIndeterminate, ATK_STATE_INDETERMINATE},
    {asHorizontal, ATK_STATE_HORIZONTAL},
    {asVertical, ATK_STATE_VERTICAL},
    {asReadOnly, ATK_STATE_READ_ONLY},
    {asMultiLine, ATK_STATE_MULTI_LINE},
};

// What a node stands for, and what was last told of it (to tell changes, and to give ATK
// strings that live long enough).
class TAtkNodeData {
 public:
  virtual ~TAtkNodeData() = default;

  // The object it stands for, or is a part of; null for the application and once gone.
  virtual TObject* Object() const = 0;
  // Gone: what it stood for was destroyed or read anew.
  virtual bool Defunct() const { return Object() == nullptr; }
  virtual AtkRole Role() const;
  virtual std::string Name() const = 0;
  virtual std::string Description() const { return {}; }
  virtual TAccessibleStates States() const = 0;
  // The platform's pixels on the screen; empty when it tells no place.
  virtual TRect ScreenRect() const { return {}; }
  virtual std::vector<TAccessibleAction> Actions() const { return {}; }
  // Whether its actions may run now.
  virtual bool CanAct() const { return false; }
  virtual void Forget() = 0;

  std::string NameTold, DescriptionTold, ImageDescriptionTold, TextTold;
  TAccessibleStates StatesTold = 0;
  std::vector<std::string> ActionNames, ActionDescriptions;
};

// The application, the root of the program's tree.
class TApplicationNode final : public TAtkNodeData {
 public:
  explicit TApplicationNode(std::string name) : name_(std::move(name)) {}
  TObject* Object() const override { return nullptr; }
  bool Defunct() const override { return false; }
  AtkRole Role() const override { return ATK_ROLE_APPLICATION; }
  std::string Name() const override { return name_; }
  TAccessibleStates States() const override { return asVisible | asShowing | asEnabled; }
  void Forget() override {}

 private:
  std::string name_;
};

// One of the program's objects, as its class describes it (AccessibleView.h).
class TObjectNode final : public TAtkNodeData {
 public:
  explicit TObjectNode(TObject& object) : object_(&object) {}
  TObject* Object() const override { return object_; }
  AtkRole Role() const override;
  std::string Name() const override;
  std::string Description() const override;
  TAccessibleStates States() const override;
  TRect ScreenRect() const override;
  std::vector<TAccessibleAction> Actions() const override;
  bool CanAct() const override;
  void Forget() override { object_ = nullptr; }

  // The nodes of its parts (a page's links), each holding a reference.
  std::vector<AtkObject*> Parts;

 private:
  TObject* object_;
};

// A part of an object that is no object of its own: a link on a page, with the one
// action of following it.
class TPartNode final : public TAtkNodeData {
 public:
  TPartNode(TObject& object, TAccessiblePart part, int index)
      : object_(&object), part_(std::move(part)), index_(index) {}
  TObject* Object() const override { return object_; }
  AtkRole Role() const override;
  std::string Name() const override { return part_.Name; }
  // Its object's, but showing only where the part has a place on the screen; a link is
  // focusable, and focused while its object has the keyboard on it.
  TAccessibleStates States() const override;
  TRect ScreenRect() const override { return part_.ScreenRect; }
  std::vector<TAccessibleAction> Actions() const override;
  bool CanAct() const override;
  void Forget() override { object_ = nullptr; }
  const TAccessiblePart& Part() const { return part_; }
  // Its place among its object's parts.
  int Index() const { return index_; }

 private:
  TObject* object_;
  TAccessiblePart part_;
  int index_;
};

struct TAtkNode {
  AtkObject Base;
  TAtkNodeData* Data;
};

inline TAtkNodeData& DataOf(AtkObject* object) {
  return *reinterpret_cast<TAtkNode*>(object)->Data;
}
// The object node's data, or null for another kind of node.
inline TObjectNode* ObjectNodeOf(AtkObject* object) {
  return dynamic_cast<TObjectNode*>(&DataOf(object));
}

enum class TAtkNodeKind : uint8_t { Plain, Text, Window, Document, Value, Image };

// Registers the classes with GLib's type system once; the window thread only.
void RegisterAtkNodeTypes(const TAtkLibrary& atk);
// A new node of its kind standing for `data`, with one reference, which the caller owns.
AtkObject* NewAtkNode(TAtkNodeKind kind, std::unique_ptr<TAtkNodeData> data);
// The kind of node an object takes: by its role, its text and its value.
TAtkNodeKind NodeKindOf(const TObject& object);
AtkRole ToAtkRole(TAccessibleRole role);

// The nodes of the objects that a reader has met, which the node class asks for the
// nodes of parents and children.
class TAtkTree {
 public:
  virtual ~TAtkTree() = default;
  virtual AtkObject* Root() = 0;
  // The node of an object, made on first use; the tree keeps the reference.
  virtual AtkObject* NodeOf(TObject& object) = 0;
  // The children that a reader is shown, in order.
  virtual std::vector<AtkObject*> ChildrenOf(AtkObject* node) = 0;
  virtual AtkObject* ParentOf(AtkObject* node) = 0;
  virtual bool GrabFocus(AtkObject* node) = 0;
  // The screen's pixels for each of the platform's pixels.
  virtual int Scale() const = 0;
};

// The tree that the node class answers from, while the bridge runs.
void SetAtkTree(TAtkTree* tree);
