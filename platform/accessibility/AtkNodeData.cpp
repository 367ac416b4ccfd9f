// What each kind of node stands for: the application, an object, a part of an object.
#include "platform/accessibility/AccessibleView.h"
#include "platform/accessibility/AtkNode.h"
#include "platform/classes/Translation.h"

// The fallback for a kind of node that gives no role of its own.
AtkRole TAtkNodeData::Role() const {
  return ATK_ROLE_INVALID;
}

AtkRole TObjectNode::Role() const {
  return object_ ? ToAtkRole(AccessibleView::Role(*object_)) : ATK_ROLE_INVALID;
}

std::string TObjectNode::Name() const {
  // Once the object is forgotten, the last name told is returned, so a late question still gets
  // the words the reader knew.
  return object_ ? AccessibleView::Name(*object_) : NameTold;
}

std::string TObjectNode::Description() const {
  return object_ ? AccessibleView::Description(*object_) : DescriptionTold;
}

TAccessibleStates TObjectNode::States() const {
  return object_ ? AccessibleView::States(*object_) : 0;
}

TRect TObjectNode::ScreenRect() const {
  return object_ ? AccessibleView::ScreenRect(*object_) : TRect{};
}

std::vector<TAccessibleAction> TObjectNode::Actions() const {
  return object_ ? AccessibleView::Actions(*object_) : std::vector<TAccessibleAction>{};
}

bool TObjectNode::CanAct() const {
  return object_ && AccessibleView::CanAct(*object_);
}

AtkRole TPartNode::Role() const {
  return object_ ? ToAtkRole(part_.Role) : ATK_ROLE_INVALID;
}

TAccessibleStates TPartNode::States() const {
  // Forget clears the pointer when the object goes, so the pointer is tested before AccessibleView
  // is asked.
  if (!object_) return 0;
  const TAccessibleStates whole = AccessibleView::States(*object_);
  // Only these two states pass straight down; the whole's other states, such as checked or modal,
  // say nothing about a part.
  TAccessibleStates states = whole & (asVisible | asEnabled);
  if (!part_.ScreenRect.IsEmpty() && (whole & asShowing)) states |= asShowing;
  if (part_.Role == TAccessibleRole::Link) states |= asFocusable;
  // With the keyboard on the page and its focused part at 1, the link with index 1 is focused and
  // the link with index 0 is not. Without the keyboard on the page, neither is.
  if ((whole & asFocused) && AccessibleView::FocusedPart(*object_) == index_) states |= asFocused;
  return states;
}

std::vector<TAccessibleAction> TPartNode::Actions() const {
  if (!object_ || !part_.Do) return {};
  // The name is one that the node class's table of action names knows, so it can be translated
  // there; the description is translated here already.
  return {{"jump", _("follow the link"), part_.Do}};
}

bool TPartNode::CanAct() const {
  // A part cannot be hidden or disabled by itself here, so the answer is that of its whole object.
  return object_ && AccessibleView::CanAct(*object_);
}

TAtkNodeKind NodeKindOf(const TObject& object) {
  // The role decides first, and value comes before text: an object with both becomes a Value node,
  // which has no text interface. The choice is made for a node's whole life, since a GObject keeps
  // the type it was created with.
  switch (AccessibleView::Role(object)) {
    case TAccessibleRole::Frame:
    case TAccessibleRole::Dialog:
    case TAccessibleRole::Alert:
      return TAtkNodeKind::Window;
    case TAccessibleRole::Document:
      return TAtkNodeKind::Document;
    case TAccessibleRole::Image:
      return TAtkNodeKind::Image;
    default:
      if (AccessibleView::Value(object)) return TAtkNodeKind::Value;
      return AccessibleView::Text(object) ? TAtkNodeKind::Text : TAtkNodeKind::Plain;
  }
}

AtkRole ToAtkRole(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Unknown:
      return ATK_ROLE_UNKNOWN;
    case TAccessibleRole::Frame:
      return ATK_ROLE_FRAME;
    case TAccessibleRole::Dialog:
      return ATK_ROLE_DIALOG;
    case TAccessibleRole::Alert:
      return ATK_ROLE_ALERT;
    case TAccessibleRole::PushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case TAccessibleRole::CheckBox:
      return ATK_ROLE_CHECK_BOX;
    case TAccessibleRole::MenuBar:
      return ATK_ROLE_MENU_BAR;
    case TAccessibleRole::Menu:
      return ATK_ROLE_MENU;
    case TAccessibleRole::MenuItem:
      return ATK_ROLE_MENU_ITEM;
    case TAccessibleRole::Label:
      return ATK_ROLE_LABEL;
    case TAccessibleRole::Panel:
      return ATK_ROLE_PANEL;
    case TAccessibleRole::Document:
      return ATK_ROLE_DOCUMENT_FRAME;
    case TAccessibleRole::Link:
      return ATK_ROLE_LINK;
    case TAccessibleRole::ScrollBar:
      return ATK_ROLE_SCROLL_BAR;
    case TAccessibleRole::Filler:
      return ATK_ROLE_FILLER;
    case TAccessibleRole::RadioButton:
      return ATK_ROLE_RADIO_BUTTON;
    case TAccessibleRole::Slider:
      return ATK_ROLE_SLIDER;
    case TAccessibleRole::Image:
      return ATK_ROLE_IMAGE;
  }
  // The switch has no default, so a compiler can warn of a new role left out; a value outside the
  // enumeration ends here as unknown.
  return ATK_ROLE_UNKNOWN;
}
