/*
 * Answers ATK's calls about the program's objects by turning each call into a question to the data
 * behind a node, to the tree that links nodes, or to AccessibleView. A library table, a tree
 * pointer and the registered types are shared by these functions, so the types must be registered
 * before a node is made and the tree set before parents, children or places can be told. Reading
 * calls answer at once from the object's present state; calls that act are checked at once, then
 * posted to the window thread with a reference held on the node. Where the object behind a node is
 * gone, the answers fall back to the last told strings, empty results or a defunct state.
 */
#include "platform/accessibility/AtkNode.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/accessibility/AccessibleView.h"
#include "platform/classes/Translation.h"
#include "platform/classes/Utf8.h"
#include "platform/host/Host.h"

// Contents:
//   1. The node's own questions (AtkObject)
//   2. Place on the screen (AtkComponent)
//   3. Actions (AtkAction)
//   4. Text (AtkText)
//   5. Value (AtkValue) and image (AtkImage)
//   6. The classes

namespace {

const TAtkLibrary* atk = nullptr;
// Null until SetAtkTree gives one, and not owned here. The functions that use it test it first,
// since a reader may still hold nodes when there is no tree.
TAtkTree* tree = nullptr;
// Indexed by TAtkNodeKind, with one slot for each of its six values; a new kind needs a larger
// array and its own registration.
GType nodeTypes[6] = {};
// The class above the plain node class, which Finalize chains up to.
GObjectClass* parentClass = nullptr;

// --- 1. The node's own questions -----------------------------------------------------

const gchar* GetName(AtkObject* node) {
  // ATK takes a borrowed pointer, so the string has to live in the node and not in a temporary. A
  // defunct node skips the update and repeats the last name told.
  TAtkNodeData& d = DataOf(node);
  if (!d.Defunct()) d.NameTold = d.Name();
  return d.NameTold.c_str();
}

const gchar* GetDescription(AtkObject* node) {
  TAtkNodeData& d = DataOf(node);
  if (!d.Defunct()) d.DescriptionTold = d.Description();
  return d.DescriptionTold.c_str();
}

AtkObject* GetParent(AtkObject* node) {
  // The parent is handed out without an added reference, unlike the child from RefChild, as ATK
  // expects of these two calls.
  return tree ? tree->ParentOf(node) : nullptr;
}

gint GetChildCount(AtkObject* node) {
  // Counts the same list that RefChild indexes, so that a count and the indexes below it agree
  // while the tree stays unchanged.
  return tree ? static_cast<gint>(tree->ChildrenOf(node).size()) : 0;
}

AtkObject* RefChild(AtkObject* node, gint index) {
  if (!tree || index < 0) return nullptr;
  const std::vector<AtkObject*> children = tree->ChildrenOf(node);
  // The list is read anew at each call and may have shrunk since the reader asked for the count,
  // so an index past the end answers null.
  if (index >= static_cast<gint>(children.size())) return nullptr;
  // ATK's caller releases the child it gets, so the reference added here is the caller's; without
  // it that release would use up the tree's own.
  return static_cast<AtkObject*>(atk->ObjectRef(children[index]));
}

gint GetIndexInParent(AtkObject* node) {
  AtkObject* parent = GetParent(node);
  if (!parent) return -1;
  // A parent was found, so the tree is not null here. A node that its parent does not list gets
  // -1, the same answer as a node with no parent.
  const std::vector<AtkObject*> siblings = tree->ChildrenOf(parent);
  const auto it = std::find(siblings.begin(), siblings.end(), node);
  return it == siblings.end() ? -1 : static_cast<gint>(it - siblings.begin());
}

AtkRole GetRole(AtkObject* node) {
  return DataOf(node).Role();
}

AtkStateSet* RefStateSet(AtkObject* node) {
  AtkStateSet* set = atk->StateSetNew();
  const TAtkNodeData& d = DataOf(node);
  if (d.Defunct()) {
    // A defunct node reports this state alone, because there is no object left to ask for the
    // others. The set itself is new and belongs to the caller.
    atk->StateSetAddState(set, ATK_STATE_DEFUNCT);
    return set;
  }
  const TAccessibleStates s = d.States();
  // One flag can add several states: asEnabled stands in the table twice and gives both ENABLED
  // and SENSITIVE.
  for (const auto& [flag, state] : kAtkStates)
    if (s & flag) atk->StateSetAddState(set, state);
  return set;
}

AtkRelationType ToAtkRelation(TAccessibleRelationType type) {
  switch (type) {
    case TAccessibleRelationType::LabelledBy:
      return ATK_RELATION_LABELLED_BY;
    case TAccessibleRelationType::LabelFor:
      return ATK_RELATION_LABEL_FOR;
    case TAccessibleRelationType::MemberOf:
      return ATK_RELATION_MEMBER_OF;
    case TAccessibleRelationType::DescribedBy:
      return ATK_RELATION_DESCRIBED_BY;
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new relation type is left out.
  return ATK_RELATION_NULL;
}

AtkRelationSet* RefRelationSet(AtkObject* node) {
  AtkRelationSet* set = atk->RelationSetNew();
  const TObjectNode* d = ObjectNodeOf(node);
  // The application and the parts of an object have no TObjectNode, so they answer with an empty
  // set, not null.
  if (!d || !d->Object() || !tree) return set;
  for (const TAccessibleRelation& r : AccessibleView::Relations(*d->Object()))
    for (TObject* target : r.Targets)
      atk->RelationSetAddByType(set, ToAtkRelation(r.Type), tree->NodeOf(*target));
  return set;
}

// A value said in words ("120 beats a minute") goes as the attribute "valuetext" too:
// Orca 43 reads a value's words there (as a web page's aria-valuetext gives them), not
// from get_value_and_text, and otherwise says the bare number.
AtkAttributeSet* GetAttributes(AtkObject* node) {
  const TObjectNode* d = ObjectNodeOf(node);
  if (!d || !d->Object()) return nullptr;
  const std::optional<TAccessibleValue> value = AccessibleView::Value(*d->Object());
  if (!value || value->Text.empty()) return nullptr;
  // The caller frees the list, the attribute and both strings with GLib's functions, so all of
  // them must come from GLib's allocator and not from new or a std::string.
  auto* attribute = static_cast<AtkAttribute*>(atk->Malloc0(sizeof(AtkAttribute)));
  attribute->name = atk->StrDup("valuetext");
  attribute->value = atk->StrDup(value->Text.c_str());
  return atk->SlistPrepend(nullptr, attribute);
}

void Finalize(GObject* object) {
  // GObject knows nothing of the C++ data, so it is deleted here, before the parent class finishes
  // with the rest of the object.
  delete reinterpret_cast<TAtkNode*>(object)->Data;
  parentClass->finalize(object);
}

void InitNodeClass(gpointer klass, gpointer) {
  // Runs for the plain class alone, as the subclasses are registered with no class init and
  // inherit these entries. Run for a subclass, it would set parentClass to the plain class, whose
  // finalize is Finalize itself, and Finalize would then call itself without end.
  parentClass = static_cast<GObjectClass*>(atk->TypeClassPeekParent(klass));
  static_cast<GObjectClass*>(klass)->finalize = Finalize;
  auto* k = static_cast<AtkObjectClass*>(klass);
  k->get_name = GetName;
  k->get_description = GetDescription;
  k->get_parent = GetParent;
  k->get_n_children = GetChildCount;
  k->ref_child = RefChild;
  k->get_index_in_parent = GetIndexInParent;
  k->get_role = GetRole;
  k->ref_state_set = RefStateSet;
  k->ref_relation_set = RefRelationSet;
  k->get_attributes = GetAttributes;
}

// --- 2. Place on the screen ----------------------------------------------------------

TRect ScreenRectOf(AtkObject* node) {
  if (!tree) return {};
  const TRect r = DataOf(node).ScreenRect();
  // The node tells the platform's pixels and ATK wants the screen's: at scale 2, a rectangle from
  // (10, 5) to (110, 25) becomes (20, 10) to (220, 50).
  const int s = tree->Scale();
  return {r.Left * s, r.Top * s, r.Right * s, r.Bottom * s};
}

// The window a node lies in: the last node on the way up below the application.
AtkObject* WindowOf(AtkObject* node) {
  // For a button in a panel in a dialog, the walk goes from button to panel to dialog and stops
  // there, because the dialog's parent is the application. A node with no parent is its own
  // window.
  for (AtkObject* parent = GetParent(node); parent && GetRole(parent) != ATK_ROLE_APPLICATION;
       parent = GetParent(parent))
    node = parent;
  return node;
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
  auto* node = reinterpret_cast<AtkObject*>(component);
  const TRect r = ScreenRectOf(node);
  int left = r.Left, top = r.Top;
  AtkObject* relativeTo = coords == ATK_XY_WINDOW   ? WindowOf(node)
                          : coords == ATK_XY_PARENT ? GetParent(node)
                                                    : nullptr;
  // A window asked for its place within its window finds itself here and keeps its screen
  // position. For other nodes both places are already scaled: at scale 2, a left of 10 in a window
  // whose left is 4 gives 20 - 8 = 12.
  if (relativeTo && relativeTo != node) {
    const TRect base = ScreenRectOf(relativeTo);
    left -= base.Left;
    top -= base.Top;
  }
  // Each result pointer may be null; GetImagePosition relies on this and passes null for the size.
  if (x) *x = left;
  if (y) *y = top;
  if (width) *width = r.Width();
  if (height) *height = r.Height();
}

gboolean GrabFocus(AtkComponent* component) {
  return tree && tree->GrabFocus(reinterpret_cast<AtkObject*>(component));
}

AtkLayer GetLayer(AtkComponent* component) {
  const AtkRole role = GetRole(reinterpret_cast<AtkObject*>(component));
  // The same three roles for which NodeKindOf picks the window class.
  return role == ATK_ROLE_FRAME || role == ATK_ROLE_DIALOG || role == ATK_ROLE_ALERT
             ? ATK_LAYER_WINDOW
             : ATK_LAYER_WIDGET;
}

void InitComponent(gpointer iface, gpointer) {
  auto* i = static_cast<AtkComponentIface*>(iface);
  i->get_extents = GetExtents;
  i->grab_focus = GrabFocus;
  i->get_layer = GetLayer;
}

// --- 3. Actions ----------------------------------------------------------------------

void ReadActions(AtkObject* node) {
  TAtkNodeData& d = DataOf(node);
  // The strings are kept in the node because ATK borrows them. Reading again replaces them, so a
  // pointer from ActionString holds only until the next action query on the same node.
  d.ActionNames.clear();
  d.ActionDescriptions.clear();
  for (const TAccessibleAction& a : d.Actions()) {
    d.ActionNames.push_back(a.Name);
    d.ActionDescriptions.push_back(a.Description);
  }
}

gint GetActionCount(AtkAction* action) {
  auto* node = reinterpret_cast<AtkObject*>(action);
  // Read again for each query, so that the count follows the actions the object offers now.
  ReadActions(node);
  return static_cast<gint>(DataOf(node).ActionNames.size());
}

const gchar* ActionString(AtkAction* action, gint i, bool description) {
  auto* node = reinterpret_cast<AtkObject*>(action);
  ReadActions(node);
  const TAtkNodeData& d = DataOf(node);
  // The two lists are filled together and have equal length, so one check of the index serves
  // both.
  if (i < 0 || i >= static_cast<gint>(d.ActionNames.size())) return nullptr;
  return (description ? d.ActionDescriptions[i] : d.ActionNames[i]).c_str();
}

const gchar* GetActionName(AtkAction* action, gint i) {
  return ActionString(action, i, false);
}
const gchar* GetActionDescription(AtkAction* action, gint i) {
  return ActionString(action, i, true);
}

// The names the controls give their actions, as a screen reader may say them in the
// user's language; the names themselves stay the ones ATK's clients look for.
constexpr struct {
  std::string_view Name;
  const char* Key;
} kActionNames[] = {
    {"click", NC_("accessible action", "click")},
    {"activate", NC_("accessible action", "activate")},
    {"jump", NC_("accessible action", "jump")},
    {"expand", NC_("accessible action", "expand")},
    {"collapse", NC_("accessible action", "collapse")},
};

const gchar* GetActionLocalizedName(AtkAction* action, gint i) {
  const gchar* name = GetActionName(action, i);
  if (!name) return nullptr;
  for (const auto& known : kActionNames)
    if (known.Name == name) return Translation::Text(known.Key);
  // An action outside the table is given under its own name, untranslated.
  return name;
}

// As a click would come: later, from the loop, so that a box it brings up does not keep
// the reader's request waiting; false, and nothing done, when it cannot act now (gone,
// hidden, covered or disabled). The node says whether its object is still there by then.
gboolean DoAction(AtkAction* action, gint i) {
  auto* node = reinterpret_cast<AtkObject*>(action);
  const TAtkNodeData& d = DataOf(node);
  // TRUE further down means that the action was queued, not that it has run. A part with nothing
  // to do has an empty action list and so fails the index check.
  if (i < 0 || !d.CanAct() || i >= static_cast<gint>(d.Actions().size())) return FALSE;
  // Held until the posted task has run; a reader may let go of the node in the meantime, and the
  // task still reads its data.
  atk->ObjectRef(node);
  Host().PostToWindowThread([node, i] {
    const TAtkNodeData& data = DataOf(node);
    if (!data.Defunct()) {
      // The list is fetched again, since it may have changed while the task waited, and it is kept
      // in a local so that the running function outlives whatever the action does to its object.
      const std::vector<TAccessibleAction> actions = data.Actions();
      if (i < static_cast<gint>(actions.size()) && actions[i].Do) actions[i].Do();
    }
    atk->ObjectUnref(node);
  });
  return TRUE;
}

void InitAction(gpointer iface, gpointer) {
  auto* i = static_cast<AtkActionIface*>(iface);
  i->do_action = DoAction;
  i->get_n_actions = GetActionCount;
  i->get_name = GetActionName;
  i->get_localized_name = GetActionLocalizedName;
  i->get_description = GetActionDescription;
}

// --- 4. Text -------------------------------------------------------------------------

// The node's text as Unicode characters, which ATK's offsets count.
std::u32string CharactersOf(AtkText* text) {
  const TAtkNodeData& d = DataOf(reinterpret_cast<AtkObject*>(text));
  // A node without an object has no characters, so the offset functions below work on an empty
  // string and need no case of their own.
  if (!d.Object()) return {};
  return DecodeUtf8(AccessibleView::Text(*d.Object()).value_or(""));
}

gchar* Copy(const std::u32string& characters, int start, int end) {
  const int n = static_cast<int>(characters.size());
  // A negative end means the end of the text, as in ATK. The end is settled first because
  // std::clamp needs its lower bound not above its upper: for 5 characters, start 7 and end -1
  // become 5 and 5, an empty string.
  if (end < 0 || end > n) end = n;
  start = std::clamp(start, 0, end);
  // The caller frees the copy, so it is made by GLib's allocator, and in UTF-8 as ATK's strings
  // are.
  return atk->StrDup(EncodeUtf8(characters.substr(start, end - start)).c_str());
}

gchar* GetText(AtkText* text, gint start, gint end) {
  return Copy(CharactersOf(text), start, end);
}

gint GetCharacterCount(AtkText* text) {
  // Characters, not bytes: \"né\" counts 2, though it takes 3 bytes in UTF-8.
  return static_cast<gint>(CharactersOf(text).size());
}

gunichar GetCharacterAtOffset(AtkText* text, gint offset) {
  const std::u32string characters = CharactersOf(text);
  // The offset just past the last character is a valid caret place but has no character, and gives
  // 0.
  if (offset < 0 || offset >= static_cast<gint>(characters.size())) return 0;
  return characters[offset];
}

gint GetCaretOffset(AtkText* text) {
  const TAtkNodeData& d = DataOf(reinterpret_cast<AtkObject*>(text));
  if (!d.Object()) return 0;
  // An object without a caret answers 0, the same as a caret at the start.
  return AccessibleView::Caret(*d.Object()).value_or(0);
}

// As an action: later, on the window thread; false where the text has no caret.
gboolean SetCaretOffset(AtkText* text, gint offset) {
  auto* node = reinterpret_cast<AtkObject*>(text);
  const TAtkNodeData& d = DataOf(node);
  // The offset may equal the length, which puts the caret after the last character: 0 to 5 are
  // accepted for 5 characters.
  if (!d.Object() || !AccessibleView::Caret(*d.Object()) || offset < 0 ||
      offset > static_cast<gint>(CharactersOf(text).size()))
    return FALSE;
  atk->ObjectRef(node);
  Host().PostToWindowThread([node, offset] {
    // The object is asked for again when the task runs, because it may have gone since the check
    // above; the node itself is kept by the reference.
    if (TObject* object = DataOf(node).Object()) AccessibleView::SetCaret(*object, offset);
    atk->ObjectUnref(node);
  });
  return TRUE;
}

// The word, line or paragraph around an offset: words end at spaces and line breaks;
// lines, sentences and paragraphs at line breaks.
gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start,
                         gint* end) {
  const std::u32string c = CharactersOf(text);
  const int n = static_cast<int>(c.size());
  // Offsets outside the text are moved to its nearest end, so the character reads below stay in
  // range; at the very end a single character comes back empty.
  offset = std::clamp(offset, 0, n);
  int from = offset, to = std::min(offset + 1, n);
  if (granularity != ATK_TEXT_GRANULARITY_CHAR) {
    const bool words = granularity == ATK_TEXT_GRANULARITY_WORD;
    auto breaks = [words](char32_t ch) { return ch == U'\n' || (words && ch == U' '); };
    from = offset;
    while (from > 0 && !breaks(c[from - 1])) from--;
    to = offset;
    while (to < n && !breaks(c[to])) to++;
    // In \"ab cd\\nef\", offset 3 gives the word from 3 to 6, \"cd\" with its line break, and the
    // line from 0 to 6. Taking the break along makes the next piece start at the end reported
    // here, so a reader stepping by ends skips nothing. An offset on a space belongs to the word
    // before it.
    if (to < n) to++;  // with its break
  }
  *start = from;
  *end = to;
  return Copy(c, from, to);
}

// The older call, which the bridge makes for its GetTextAtOffset: boundaries as
// granularities, a word or line from its start.
gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start,
                       gint* end) {
  AtkTextGranularity granularity = ATK_TEXT_GRANULARITY_CHAR;
  switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR:
      break;
    case ATK_TEXT_BOUNDARY_WORD_START:
    case ATK_TEXT_BOUNDARY_WORD_END:
      granularity = ATK_TEXT_GRANULARITY_WORD;
      break;
    default:
      // Sentence boundaries come here too, and both the start and the end kinds are read as whole
      // lines.
      granularity = ATK_TEXT_GRANULARITY_LINE;
      break;
  }
  return GetStringAtOffset(text, offset, granularity, start, end);
}

// The text is one run with no attributes of its own: a reader that reads by runs (for
// a change of language) reads it whole.
AtkAttributeSet* GetRunAttributes(AtkText* text, gint, gint* start, gint* end) {
  *start = 0;
  *end = static_cast<gint>(CharactersOf(text).size());
  return nullptr;
}

void InitText(gpointer iface, gpointer) {
  auto* i = static_cast<AtkTextIface*>(iface);
  i->get_run_attributes = GetRunAttributes;
  i->get_text_at_offset = GetTextAtOffset;
  i->set_caret_offset = SetCaretOffset;
  i->get_text = GetText;
  i->get_character_count = GetCharacterCount;
  i->get_character_at_offset = GetCharacterAtOffset;
  i->get_caret_offset = GetCaretOffset;
  i->get_string_at_offset = GetStringAtOffset;
}

// --- 5. Value and image ----------------------------------------------------------------

TAccessibleValue ValueOf(AtkValue* value) {
  const TAtkNodeData& d = DataOf(reinterpret_cast<AtkObject*>(value));
  if (!d.Object()) return {};
  // With no object or no value, the defaults of TAccessibleValue stand in, so the callers need no
  // null case.
  return AccessibleView::Value(*d.Object()).value_or(TAccessibleValue{});
}

void GetValueAndText(AtkValue* value, gdouble* current, gchar** text) {
  const TAccessibleValue v = ValueOf(value);
  if (current) *current = v.Current;
  // Null tells ATK that there are no words for the number; otherwise the caller owns the copy.
  if (text) *text = v.Text.empty() ? nullptr : atk->StrDup(v.Text.c_str());
}

AtkRange* GetRange(AtkValue* value) {
  const TAccessibleValue v = ValueOf(value);
  return atk->RangeNew(v.Minimum, v.Maximum, nullptr);
}

gdouble GetIncrement(AtkValue* value) {
  return ValueOf(value).Step;
}

// As an action: later, on the window thread, as a key would come; the node says whether
// its object is still there by then.
bool SetValueLater(AtkValue* value, double to) {
  auto* node = reinterpret_cast<AtkObject*>(value);
  const TAtkNodeData& d = DataOf(node);
  // Checked now so that the caller learns of a refusal at once; true means only that the change
  // was queued.
  if (!d.Object() || !AccessibleView::CanSetValue(*d.Object(), to)) return false;
  atk->ObjectRef(node);
  Host().PostToWindowThread([node, to] {
    if (TObject* object = DataOf(node).Object()) AccessibleView::SetValue(*object, to);
    atk->ObjectUnref(node);
  });
  return true;
}

void SetValue(AtkValue* value, gdouble to) {
  // This ATK call returns nothing, so a refusal is dropped here, while SetCurrentValue passes it
  // on.
  SetValueLater(value, to);
}

// The older calls, which the bridge still makes where a class gives them.
void PutDouble(GValue* value, double x) {
  // g_value_init needs a zeroed GValue, so the one passed in must not already hold a value.
  atk->ValueInit(value, G_TYPE_DOUBLE);
  atk->ValueSetDouble(value, x);
}
void GetCurrentValue(AtkValue* value, GValue* out) {
  PutDouble(out, ValueOf(value).Current);
}
void GetMaximumValue(AtkValue* value, GValue* out) {
  PutDouble(out, ValueOf(value).Maximum);
}
void GetMinimumValue(AtkValue* value, GValue* out) {
  PutDouble(out, ValueOf(value).Minimum);
}
void GetMinimumIncrement(AtkValue* value, GValue* out) {
  PutDouble(out, ValueOf(value).Step);
}
gboolean SetCurrentValue(AtkValue* value, const GValue* to) {
  if (!to) return FALSE;
  double x;
  // The field to read from the union depends on the type stored with it: an int 3 becomes 3.0, and
  // a type other than these three is refused, not converted.
  switch (to->g_type) {
    case G_TYPE_DOUBLE:
      x = to->data[0].v_double;
      break;
    case G_TYPE_FLOAT:
      x = to->data[0].v_float;
      break;
    case G_TYPE_INT:
      x = to->data[0].v_int;
      break;
    default:
      return FALSE;
  }
  return SetValueLater(value, x);
}

void InitValue(gpointer iface, gpointer) {
  auto* i = static_cast<AtkValueIface*>(iface);
  i->get_value_and_text = GetValueAndText;
  i->get_range = GetRange;
  i->get_increment = GetIncrement;
  i->set_value = SetValue;
  i->get_current_value = GetCurrentValue;
  i->get_maximum_value = GetMaximumValue;
  i->get_minimum_value = GetMinimumValue;
  i->get_minimum_increment = GetMinimumIncrement;
  i->set_current_value = SetCurrentValue;
}

const gchar* GetImageDescription(AtkImage* image) {
  TAtkNodeData& d = DataOf(reinterpret_cast<AtkObject*>(image));
  // Kept in the node, as the name is, because ATK borrows the pointer; once the object is gone the
  // last description stays.
  if (d.Object()) d.ImageDescriptionTold = AccessibleView::ImageDescription(*d.Object());
  return d.ImageDescriptionTold.c_str();
}

void GetImageSize(AtkImage* image, gint* width, gint* height) {
  const TRect r = ScreenRectOf(reinterpret_cast<AtkObject*>(image));
  if (width) *width = r.Width();
  if (height) *height = r.Height();
}

void GetImagePosition(AtkImage* image, gint* x, gint* y, AtkCoordType coords) {
  GetExtents(reinterpret_cast<AtkComponent*>(image), x, y, nullptr, nullptr, coords);
}

void InitImage(gpointer iface, gpointer) {
  auto* i = static_cast<AtkImageIface*>(iface);
  i->get_image_description = GetImageDescription;
  i->get_image_size = GetImageSize;
  i->get_image_position = GetImagePosition;
}

// --- 6. The classes ------------------------------------------------------------------

void InitNothing(gpointer, gpointer) {}

GType Register(const char* name, GType parent, GClassInitFunc classInit) {
  GTypeInfo info{};
  info.class_size = sizeof(AtkObjectClass);
  info.class_init = classInit;
  // The subclasses add no fields, so one pair of sizes serves them all. TAtkNode begins with its
  // AtkObject, which is what lets the casts between the two work.
  info.instance_size = sizeof(TAtkNode);
  return atk->TypeRegisterStatic(parent, name, &info, GTypeFlags(0));
}

void AddInterface(GType type, GType iface, GInterfaceInitFunc init) {
  GInterfaceInfo info{};
  info.interface_init = init;
  atk->TypeAddInterfaceStatic(type, iface, &info);
}

}  // namespace

void RegisterAtkNodeTypes(const TAtkLibrary& library) {
  // GLib takes a type name once per process, so later calls do nothing. The library is kept by
  // address and must outlive the nodes.
  if (atk) return;
  atk = &library;
  const GType plain = Register("TonmiraAccessible", atk->ObjectGetType(), InitNodeClass);
  AddInterface(plain, atk->ComponentGetType(), InitComponent);
  AddInterface(plain, atk->ActionGetType(), InitAction);
  const GType text = Register("TonmiraAccessibleText", plain, nullptr);
  AddInterface(text, atk->TextGetType(), InitText);
  const GType window = Register("TonmiraAccessibleWindow", plain, nullptr);
  // The window and document interfaces are left with their default entries; having the interface
  // is what marks the type, and it brings the interface's signals.
  AddInterface(window, atk->WindowGetType(), InitNothing);
  // Derived from the text type, so a document answers the text calls as well.
  const GType document = Register("TonmiraAccessibleDocument", text, nullptr);
  AddInterface(document, atk->DocumentGetType(), InitNothing);
  const GType value = Register("TonmiraAccessibleValue", plain, nullptr);
  AddInterface(value, atk->ValueGetType(), InitValue);
  const GType image = Register("TonmiraAccessibleImage", plain, nullptr);
  AddInterface(image, atk->ImageGetType(), InitImage);
  nodeTypes[static_cast<int>(TAtkNodeKind::Plain)] = plain;
  nodeTypes[static_cast<int>(TAtkNodeKind::Text)] = text;
  nodeTypes[static_cast<int>(TAtkNodeKind::Window)] = window;
  nodeTypes[static_cast<int>(TAtkNodeKind::Document)] = document;
  nodeTypes[static_cast<int>(TAtkNodeKind::Value)] = value;
  nodeTypes[static_cast<int>(TAtkNodeKind::Image)] = image;
  // Interfaces make their signals when a class first takes them; the bridge looks the
  // signals up by name as it starts.
  for (const GType type : nodeTypes) atk->TypeClassRef(type);
}

AtkObject* NewAtkNode(TAtkNodeKind kind, std::unique_ptr<TAtkNodeData> data) {
  auto* node = static_cast<AtkObject*>(atk->ObjectNew(nodeTypes[static_cast<int>(kind)], nullptr));
  // The node owns the data from here until Finalize deletes it. DataOf follows this pointer
  // without a check, so it has to be set before the node is handed out.
  reinterpret_cast<TAtkNode*>(node)->Data = data.release();
  return node;
}

void SetAtkTree(TAtkTree* t) {
  // With null, nodes that a reader still holds go on telling name, role and states, but no parent,
  // children or place.
  tree = t;
}
