#include "platform/forms/Menus.h"

#include <algorithm>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/forms/Form.h"
#include "platform/forms/MenuBar.h"

namespace {
// The invisible root of a main menu knows its menu, so that a change anywhere in the
// tree reaches the bar.
class TMenuRoot final : public TMenuItem {
 public:
  explicit TMenuRoot(TMainMenu& menu) : TMenuItem(nullptr), menu_(menu) {}
  TMainMenu& Menu() const { return menu_; }

 private:
  TMainMenu& menu_;
};

void AddOwnedBy(const TComponent* root, const TMenuItem& parent,
                std::vector<TComponent*>& children) {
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
          .Build();
  return info;
}
const TClassRegistrar kMenuItemClass(&TMenuItem::StaticClass);

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  MarkDestroying();
  // Sub-items belong to the owner, which may destroy them later than their parent.
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_) parent_->Remove(this);
}

void TMenuItem::SetCaption(const std::string& c) {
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
  for (const TMenuItem* p = this; p; p = p->parent_)
    if (p == item) throw EInvalidOperation("a menu item cannot be placed inside itself");
  if (item->parent_) item->parent_->Remove(item);
  items_.push_back(item);
  item->parent_ = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  const auto it = std::find(items_.begin(), items_.end(), item);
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
    static_cast<TMainMenu*>(parent)->Items()->Add(this);
  } else if (parent->InheritsFrom(TMenuItem::StaticClass())) {
    static_cast<TMenuItem*>(parent)->Add(this);
  } else {
    throw EComponentError("menu item " + Name() + " must lie inside a menu or a menu item, not " +
                          parent->ClassName() + " " + parent->Name());
  }
}

void TMenuItem::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
  AddOwnedBy(root, *this, children);
}

void TMenuItem::Changed() {
  if (IsDestroying()) return;
  const TMenuItem* top = this;
  while (top->parent_) top = top->parent_;
  if (const auto* root = dynamic_cast<const TMenuRoot*>(top)) root->Menu().Changed();
}

// --- TMainMenu -----------------------------------------------------------------------

const TClassInfo& TMainMenu::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TMainMenu>("TMainMenu", &TComponent::StaticClass()).Creatable().Build();
  return info;
}
const TClassRegistrar kMainMenuClass(&TMainMenu::StaticClass);

TMainMenu::TMainMenu(TComponent* owner)
    : TComponent(owner),
      items_(std::make_unique<TMenuRoot>(*this)),
      bar_(std::make_unique<TMenuBar>(*this)) {}

TMainMenu::~TMainMenu() {
  MarkDestroying();
  if (form_ && form_->menu_ == this) {
    form_->menu_ = nullptr;
    // A form that is being taken apart only needs its window to forget the bar.
    if (!form_->IsDestroying())
      form_->MenuChanged();
    else if (form_->Window())
      form_->Window()->SetNonClient(nullptr);
  }
}

void TMainMenu::SetForm(TForm* form) {
  form_ = form;
  static_cast<TMenuBar&>(*bar_).Reset();
}

void TMainMenu::Changed() {
  if (!IsDestroying()) static_cast<TMenuBar&>(*bar_).ItemsChanged();
}

void TMainMenu::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
  AddOwnedBy(root, *items_, children);
}
