// TMainMenu and TMenuItem: a form's menu bar and its drop-down menus. The bar is drawn
// by the platform above the client area and worked by mouse and keyboard as on the
// classic desktop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"

class TForm;
class TNonClientArea;

class TMenuItem : public TComponent {
  TM_CLASS_INFO
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  TMenuItem* Parent() const { return parent_; }
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  // Runs OnClick.
  virtual void Click();

  void SetParentComponent(TComponent* parent) override;
  void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;

  TNotifyEvent OnClick;

 private:
  void Changed();

  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TMainMenu : public TComponent {
  TM_CLASS_INFO
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  // The invisible root whose items are the bar's menus.
  TMenuItem* Items() const { return items_.get(); }
  // The form whose bar shows this menu (set by TForm::SetMenu).
  TForm* Form() const { return form_; }
  void SetForm(TForm* form);
  // The bar that draws the menu and takes its input.
  TNonClientArea* Bar() const { return bar_.get(); }
  // The bar must be redrawn (an item changed).
  void Changed();

  void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;

 private:
  std::unique_ptr<TMenuItem> items_;
  TForm* form_ = nullptr;
  std::unique_ptr<TNonClientArea> bar_;
};

// The menu bar's height in pixels.
constexpr int kMenuBarHeight = 20;
