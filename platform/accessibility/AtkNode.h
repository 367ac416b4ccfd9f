// The ATK objects that stand for the program's objects on the accessibility bus: one
// GObject class derived from AtkObject that answers ATK's questions (role, name,
// states, children, place, actions, text) from AccessibleView, with subclasses for
// objects that show text, for windows and for documents. A node belongs to one object,
// or to one part of it (a link on a page), or is the application; when its object goes
// it stays behind, defunct, for as long as the bridge holds a reference.
#pragma once

#include <string>
#include <vector>

#include "platform/accessibility/AtkLibrary.h"
#include "platform/classes/Accessible.h"
#include "platform/classes/Object.h"

struct TAtkNodeData {
  TObject* Object = nullptr;  // null for the application, and once the object is gone
  bool IsApplication = false;
  int Part = -1;                  // the index of the part of Object it stands for, or -1
  TAccessiblePart PartInfo;       // that part as last read
  std::vector<AtkObject*> Parts;  // the nodes of Object's parts, each holding a reference
  // What was last told, to tell changes and to give ATK strings that live long enough.
  std::string Name, Description, ImageDescription, Text;
  TAccessibleStates States = 0;
  std::vector<std::string> ActionNames, ActionDescriptions;
};

struct TAtkNode {
  AtkObject Base;
  TAtkNodeData* Data;
};

inline TAtkNodeData& DataOf(AtkObject* object) {
  return *reinterpret_cast<TAtkNode*>(object)->Data;
}

enum class TAtkNodeKind : uint8_t { Plain, Text, Window, Document, Value, Image };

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

// Registers the classes with GLib's type system once; the window thread only.
void RegisterAtkNodeTypes(const TAtkLibrary& atk);
// A new node of its kind, with one reference, for the caller to fill in.
AtkObject* NewAtkNode(TAtkNodeKind kind);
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
  // Runs one action of a node's object later on the window thread; false when the
  // object cannot be worked now (gone, hidden, covered or disabled).
  virtual bool DoAction(AtkObject* node, int index) = 0;
  virtual bool GrabFocus(AtkObject* node) = 0;
  // The screen's pixels for each of the platform's pixels.
  virtual int Scale() const = 0;
};

// The tree that the node class answers from, while the bridge runs.
void SetAtkTree(TAtkTree* tree);
