/*
 * Builds a message form on the stack, runs it modally and returns its result.
 */
#include "platform/forms/Dialogs.h"

#include "platform/forms/MessageForm.h"

int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
               int helpContext) {
  TMessageForm dialog(message, type, buttons, helpContext);
  return dialog.ShowModal();
}
