// The real main window, read from its real layout resource, on the headless host.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/key_table.h"
#include "app/main_window.h"
#include "platform/controls/Panel.h"
#include "tests/harness/Harness.h"

class TMainWindowTest : public PlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm1& Form() { return *form_; }
  TUi& Ui() { return *ui_; }

  // The form's component of that name, which must be of class T.
  template <class T>
  T& Get(std::string_view name) {
    auto* c = dynamic_cast<T*>(form_->FindComponent(name));
    if (!c)
      throw std::logic_error("the main window has no " + std::string(T::StaticClass().Name) +
                             " named " + std::string(name));
    return *c;
  }
  TPanel& Disc(const TKeyRow& row) { return Get<TPanel>(row.Disc); }

  // Pulls the cover panel's handle up to the top, when the window has a cover, so that
  // the discs and fields beneath it can be seen and clicked.
  void Uncover();
  // Double-clicks a disc at a point of the disc; by default its centre, on its name.
  void DoubleClickDisc(const TKeyRow& row, TPoint local);
  void DoubleClickDisc(const TKeyRow& row) { DoubleClickDisc(row, {16, 16}); }

 private:
  TForm1* form_ = nullptr;
  std::optional<TUi> ui_;
};
