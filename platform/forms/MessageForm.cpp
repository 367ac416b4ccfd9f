/*
 * Builds the whole dialog in the constructor: the label first, then the row of buttons, then a
 * client size that holds both, and last the position over the main form. Each step uses sizes
 * found before it, so their order matters. Two of the buttons are kept in default_ and cancel_,
 * which KeyDown clicks for Enter and Escape. Paint adds the symbol in the space the layout left
 * for it.
 */
#include "platform/forms/MessageForm.h"

#include <algorithm>
#include <vector>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Translation.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageSymbol.h"

namespace {
constexpr int kMargin = 12;
constexpr int kSymbolGap = 12;   // between the symbol and the text
constexpr int kTextWidth = 320;  // the widest the text grows before it wraps
constexpr int kButtonsGap = 16;  // between the text and the buttons
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonSpacing = 8;

std::string TitleOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return C_("message box title", "Warning");
    case mtError:
      return C_("message box title", "Error");
    case mtInformation:
      return C_("message box title", "Information");
    case mtConfirmation:
      return C_("message box title", "Confirm");
    case mtCustom:
      break;
  }
  // mtCustom takes the application's title, or an empty one while there is no Application.
  return Application ? Application->Title() : "";
}
}  // namespace

const TClassInfo& TMessageForm::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TMessageForm>("TMessageForm", &TForm::StaticClass())
          // An error or a warning is an alert, which a reader announces with its text.
          .AccessibleRole([](const TMessageForm& f) {
            return f.Type() == mtError || f.Type() == mtWarning ? TAccessibleRole::Alert
                                                                : TAccessibleRole::Dialog;
          })
          .Build();
  return info;
}

TMessageForm::TMessageForm(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                           int helpContext)
    : TForm(nullptr), type_(type) {
  SetCaption(TitleOf(type));
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  const int symbolHeight = type == mtCustom ? 0 : kMessageSymbolSize;

  // The label measures its text once, at its final width, when AutoSize comes on.
  auto* text = new TLabel(this);
  text->SetName("Message");
  text->SetParent(this);
  text->SetAutoSize(false);
  text->SetWordWrap(true);
  text->SetShowAccelChar(false);
  // Beside a symbol the text starts at 12 + 32 + 12 = 56, without one at the margin, 12.
  text->SetBounds(symbolHeight ? kMargin + kMessageSymbolSize + kSymbolGap : kMargin, kMargin,
                  kTextWidth, 0);
  text->SetCaption(message);
  text->SetAutoSize(true);
  const int bodyHeight = std::max(symbolHeight, text->Height());
  // A text 12 high beside the 32-pixel symbol gets the top 12 + (32 - 12) / 2 = 22; one taller
  // than the symbol stays at 12.
  text->SetTop(kMargin + (bodyHeight - text->Height()) / 2);

  // A dialog without buttons could not be answered.
  if (!buttons) buttons = mbOK;
  std::vector<TButton*> row;
  if (buttons & mbYes) row.push_back(AddButton("Yes", C_("message box button", "&Yes"), mrYes));
  if (buttons & mbNo) row.push_back(AddButton("No", C_("message box button", "&No"), mrNo));
  if (buttons & mbOK) row.push_back(AddButton("OK", C_("message box button", "OK"), mrOk));
  if (buttons & mbCancel)
    row.push_back(cancel_ = AddButton("Cancel", C_("message box button", "Cancel"), mrCancel));
  if (buttons & mbHelp) {
    TButton* help = AddButton("Help", C_("message box button", "&Help"), mrNone);
    // helpContext is captured by value because the handler runs after the constructor has
    // returned.
    help->OnClick = [helpContext](TObject*) {
      Application->HelpCommand(HELP_CONTEXT, helpContext);
    };
    row.push_back(help);
  }
  // Tested after an empty set has become mbOK, so Escape answers that dialog too. With only Yes
  // and No, cancel_ stays null and Escape clicks nothing.
  if (buttons == mbOK) cancel_ = row.front();
  default_ = row.front();
  default_->SetDefault(true);

  const int count = static_cast<int>(row.size());
  // Three buttons take 3 * 75 + 2 * 8 = 241 pixels, so the dialog is at least 265 wide; at that
  // width they start at 12, 95 and 178.
  const int rowWidth = count * kButtonWidth + (count - 1) * kButtonSpacing;
  const int width = std::max(text->Left() + text->Width() + kMargin, rowWidth + 2 * kMargin);
  const int buttonsTop = kMargin + bodyHeight + kButtonsGap;
  for (int i = 0; i < count; ++i)
    row[i]->SetBounds((width - rowWidth) / 2 + i * (kButtonWidth + kButtonSpacing), buttonsTop,
                      kButtonWidth, kButtonHeight);
  SetClientSize(width, buttonsTop + kButtonHeight + kMargin);
  CentreOverMainForm();
}

TButton* TMessageForm::AddButton(const std::string& name, const std::string& caption, int result) {
  auto* button = new TButton(this);
  button->SetName(name);
  button->SetParent(this);
  button->SetCaption(caption);
  button->SetModalResult(result);
  button->SetAlwaysShowsFocus(true);
  return button;
}

void TMessageForm::CentreOverMainForm() {
  const TForm* main = Application ? Application->MainForm() : nullptr;
  if (!main || main == this) return;
  // Needs the final size, so it follows SetClientSize. A dialog 400 wide over a main form 200 wide
  // at 10 would start at -90 and is put at 0.
  SetBounds(std::max(0, main->Left() + (main->Width() - Width()) / 2),
            std::max(0, main->Top() + (main->Height() - Height()) / 2), Width(), Height());
}

void TMessageForm::Paint() {
  TForm::Paint();
  DrawMessageSymbol(*Canvas(), {kMargin, kMargin}, type_);
}

void TMessageForm::KeyDown(uint16_t& key, TShiftState shift) {
  TForm::KeyDown(key, shift);
  // The base class gets the key by reference, so these tests see whatever value it leaves.
  if (key == vkEscape && cancel_)
    cancel_->Click();
  else if (key == vkReturn && default_)
    default_->Click();
}
