// The standard message dialog: a modal box with a symbol, a text and buttons.
#pragma once

#include <cstdint>
#include <string>

enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : uint16_t {
  mbYes = 1 << 0,
  mbNo = 1 << 1,
  mbOK = 1 << 2,
  mbCancel = 1 << 3,
  mbHelp = 1 << 4,
};
using TMsgDlgButtons = uint16_t;

// Shows the dialog modally and returns the modal result of the button that closed it.
// Its title is the type's ("Warning", "Error", "Information", "Confirm"), or the
// application's title for mtCustom. Enter chooses the default (first) button; Escape
// chooses Cancel, or OK when the dialog has only OK.
int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
               int helpContext);
