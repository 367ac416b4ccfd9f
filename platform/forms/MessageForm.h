// TMessageForm: the form of the standard message dialog, built in code: the type's
// symbol at the top left, the message beside it in a label named "Message", and the
// buttons centred along the bottom. Enter chooses the focused button (at first the
// default, the first one); Escape chooses Cancel, or OK when it is the only button.
#pragma once

#include <string>

#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"

class TButton;

class TMessageForm : public TForm {
  TM_CLASS_INFO
 public:
  TMessageForm(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
               int helpContext);

  TMsgDlgType Type() const { return type_; }
  void Paint() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  TButton* AddButton(const std::string& name, const std::string& caption, int result);
  void CentreOverMainForm();

  TMsgDlgType type_;
  TButton* default_ = nullptr;
  TButton* cancel_ = nullptr;
};
