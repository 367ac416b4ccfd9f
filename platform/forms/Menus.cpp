/*
 * Keeps the tree of menu items and ties it to a form's menu bar. A change to an item climbs the
 * parent links to a hidden TMenuRoot, goes from there to TMainMenu::Changed and ends in the bar's
 * ItemsChanged; a tree that hangs under no main menu notifies nobody. Items link to each other by
 * plain pointers while their component owners decide their lifetime, so the destructors undo the
 * links on both sides. The accessibility callbacks find the bar by the same climb and report what
 * it shows.
 */
#include "platform/forms/Menus.h"

#include <algorithm>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"
#include "platform/forms/Form.h"
#include "platform/forms/MenuBar.h"

namespace {
// The invisible root of a main menu knows its menu, so that a change anywhere in the
// tree reaches the bar.
class TMenuRoot final : public TMenuItem {
 public:
  // The root has no component owner; the main menu holds it in items_, so it cannot outlive the
  // menu it refers to.
  explicit TMenuRoot(TMainMenu& menu) : TMenuItem(nullptr), menu_(menu) {}
  TMainMenu& Menu() const { return menu_; }

 private:
  TMainMenu& menu_;
};

TMenuBar* BarOf(const TMenuItem& item) {
  const TMenuItem* top = &item;
  while (top->Parent()) top = top->Parent();
  const auto* root = dynamic_cast<const TMenuRoot*>(top);
  // The cast relies on the TMainMenu constructor, which makes the bar a TMenuBar. An item outside
  // a main menu gets null, which callers must test for.
  return root ? static_cast<TMenuBar*>(root->Menu().Bar()) : nullptr;
}

// Where a window point of the form lies on the screen.
TRect OnScreen(const TForm* form, TRect r) {
  // An empty rectangle stays empty instead of being moved, so something not shown does not report
  // a screen position.
  if (!form || !form->Window() || r.IsEmpty()) return {};
  const TPoint o = form->Window()->ScreenOrigin();
  return r.Offset(o.X, o.Y);
}

bool FormShowing(const TForm* form) {
  return form && form->Window() && form->Showing();
}

std::vector<TObject*> ItemsOf(const TMenuItem& item) {
  std::vector<TObject*> items;
  for (int i = 0; i < item.Count(); ++i) items.push_back(item.Items(i));
  return items;
}

// A title shows on the bar; an item of a menu shows while its menu is open.
TAccessibleStates MenuItemStates(const TMenuItem& item) {
  TAccessibleStates states = asSelectable;
  if (item.Visible()) states |= asVisible;
  if (item.Enabled()) states |= asEnabled;
  const TMenuBar* bar = BarOf(item);
  if (!bar || !item.Visible()) return states;
  const bool title = dynamic_cast<const TMenuRoot*>(item.Parent()) != nullptr;
  const TForm* form =
      static_cast<const TMenuRoot*>(title ? item.Parent() : item.Parent()->Parent())->Menu().Form();
  const bool shown = title ? FormShowing(form) : bar->IsOpen() && bar->Selected() == item.Parent();
  if (shown) states |= asShowing;
  // The selected title and the highlighted item are both reported as focused, so an open menu can
  // have one of each.
  if ((title ? bar->Selected() : bar->Highlighted()) == &item) states |= asSelected | asFocused;
  return states;
}

void AddOwnedBy(const TComponent* root, const TMenuItem& parent,
                std::vector<TComponent*>& children) {
  // Sub-items with another owner than the root are left out.
  for (int i = 0; i < parent.Count(); ++i)
    if (parent.Items(i)->Owner() == root) children.push_back(parent.Items(i));
}
}  // namespace

// --- TMenuItem -----------------------------------------------------------------------

const TClassInfo& TMenuItem::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TMenuItem>("TMenuItem", &TComponent::StaticClass())
          .Creatable()
          .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption, "")
          .Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
          .Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true)
          .Event("OnClick", &TMenuItem::OnClick)
          .AccessibleRole([](const TMenuItem& item) {
            return item.Count() > 0 ? TAccessibleRole::Menu : TAccessibleRole::MenuItem;
          })
          .AccessibleName(&TMenuItem::Caption)
          .AccessibleStates(&MenuItemStates)
          .AccessibleParent([](const TMenuItem& item) -> TObject* {
            // The hidden root is not exposed: a title names the main menu itself as its parent.
            if (const auto* root = dynamic_cast<const TMenuRoot*>(item.Parent()))
              return &root->Menu();
            return item.Parent();
          })
          .AccessibleChildren(&ItemsOf)
          .AccessibleScreenRect([](const TMenuItem& item) {
            const TMenuBar* bar = BarOf(item);
            if (!bar) return TRect{};
            // An item that has no place on the bar is taken for one in a drop-down: its parent is
            // then the title that leads to the form, and its rectangle comes from the open menu.
            const TRect r = bar->TitleRect(&item);
            const TMenuItem* title = r.IsEmpty() ? item.Parent() : &item;
            const TForm* form = title && dynamic_cast<const TMenuRoot*>(title->Parent())
                                    ? static_cast<const TMenuRoot*>(title->Parent())->Menu().Form()
                                    : nullptr;
            return OnScreen(form, r.IsEmpty() ? bar->ItemRect(&item) : r);
          })
          .AccessibleActions([](TMenuItem& item) {
            std::vector<TAccessibleAction> actions;
            if (item.Count() == 0)
              actions.push_back({"click", _("run the command"), [&item] {
                                   // The bar is looked up when the action runs, because the item
                                   // may have been moved or detached since. The item itself must
                                   // still exist.
                                   if (TMenuBar* bar = BarOf(item)) bar->Run(&item);
                                 }});
            return actions;
          })
          .Build();
  return info;
}
const TClassRegistrar kMenuItemClass(&TMenuItem::StaticClass);

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  MarkDestroying();
  // Sub-items belong to the owner, which may destroy them later than their parent.
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  // The parent's Remove also reports the change, which lets the bar drop a selection that points
  // at this item.
  if (parent_) parent_->Remove(this);
}

void TMenuItem::SetCaption(const std::string& c) {
  // Setting the same value again stops here and spares the bar a redraw; the other setters do the
  // same.
  if (c == caption_) return;
  caption_ = c;
  Changed();
}

void TMenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed();
}

void TMenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
}

void TMenuItem::Add(TMenuItem* item) {
  // The climb starts at this item, so it refuses both the item itself and any of its ancestors. A
  // cycle would make the parent loops in BarOf and Changed run forever.
  for (const TMenuItem* p = this; p; p = p->parent_)
    if (p == item) throw EInvalidOperation("a menu item cannot be placed inside itself");
  // An item has one parent at a time. Adding it again to the same parent moves it to the end: A,
  // B, C becomes B, C, A after Add(A).
  if (item->parent_) item->parent_->Remove(item);
  items_.push_back(item);
  item->parent_ = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  const auto it = std::find(items_.begin(), items_.end(), item);
  // Something that is not a direct sub-item is ignored. Removing unlinks the item without
  // destroying it.
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  Changed();
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (!parent) {
    if (parent_) parent_->Remove(this);
  } else if (parent->InheritsFrom(TMainMenu::StaticClass())) {
    // A main menu is not itself an item, so its titles go under the hidden root.
    static_cast<TMainMenu*>(parent)->Items()->Add(this);
  } else if (parent->InheritsFrom(TMenuItem::StaticClass())) {
    static_cast<TMenuItem*>(parent)->Add(this);
  } else {
    throw EComponentError("menu item " + Name() + " must lie inside a menu or a menu item, not " +
                          parent->ClassName() + " " + parent->Name());
  }
}

void TMenuItem::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
  // Only direct sub-items are listed here; deeper ones come from asking those items in turn.
  AddOwnedBy(root, *this, children);
}

void TMenuItem::Changed() {
  // An item being destroyed stays silent; its parent reports the change when it removes it.
  if (IsDestroying()) return;
  const TMenuItem* top = this;
  while (top->parent_) top = top->parent_;
  if (const auto* root = dynamic_cast<const TMenuRoot*>(top)) root->Menu().Changed();
}

// --- TMainMenu -----------------------------------------------------------------------

const TClassInfo& TMainMenu::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TMainMenu>("TMainMenu", &TComponent::StaticClass())
          .Creatable()
          .AccessibleRole(TAccessibleRole::MenuBar)
          .AccessibleStates([](const TMainMenu& menu) -> TAccessibleStates {
            return asVisible | asEnabled | (FormShowing(menu.Form()) ? asShowing : 0);
          })
          .AccessibleParent([](const TMainMenu& menu) { return menu.Form(); })
          .AccessibleChildren([](const TMainMenu& menu) { return ItemsOf(*menu.Items()); })
          .AccessibleScreenRect([](const TMainMenu& menu) {
            // The bar is the strip at the top of the window, as wide as the client area. Without a
            // form, OnScreen returns an empty rectangle.
            const TForm* form = menu.Form();
            return OnScreen(form, {0, 0, form ? form->ClientWidth() : 0, kMenuBarHeight});
          })
          .Build();
  return info;
}
const TClassRegistrar kMainMenuClass(&TMainMenu::StaticClass);

TMainMenu::TMainMenu(TComponent* owner)
    : TComponent(owner),
      items_(std::make_unique<TMenuRoot>(*this)),
      bar_(std::make_unique<TMenuBar>(*this)) {}

TMainMenu::~TMainMenu() {
  // The mark silences Changed, so items that go away during the teardown no longer reach the bar.
  MarkDestroying();
  if (form_ && form_->menu_ == this) {
    // The form's pointer is cleared first, so MenuChanged sees no menu, takes the bar off the
    // window and shrinks the outer height by the bar. Otherwise the window would keep a pointer to
    // a bar that dies with this menu.
    form_->menu_ = nullptr;
    // A form that is being taken apart only needs its window to forget the bar.
    if (!form_->IsDestroying())
      form_->MenuChanged();
    else if (form_->Window())
      form_->Window()->SetNonClient(nullptr);
  }
}

void TMainMenu::SetForm(TForm* form) {
  // This sets just the menu's side of the link. TForm::SetMenu sets both, so attach menus through
  // it.
  form_ = form;
  static_cast<TMenuBar&>(*bar_).Reset();
}

void TMainMenu::Changed() {
  if (!IsDestroying()) static_cast<TMenuBar&>(*bar_).ItemsChanged();
}

void TMainMenu::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
  // The titles are reported as the menu's own children, which keeps the hidden root out of the
  // list.
  AddOwnedBy(root, *items_, children);
}
