// TForm1: the program's only window. Its controls come from the layout resource
// "TFORM1": a circle of fifteen key discs, the title, and three fields that show the
// signature, the major scale and the relative minor scale of the disc double-clicked.
// Of its two play boxes, "play major scale" and "play minor scale", at most one is
// ticked; the double click then also plays that scale of the key on the hidden media
// player, which closing the window silences. The View menu opens the staff and keyboard
// window, which shows the key chosen here.
#pragma once

#include <string>
#include <string_view>

#include "app/key_table.h"
#include "app/main_window_texts.h"
#include "platform/classes/Events.h"
#include "platform/classes/Translation.h"
#include "platform/forms/Form.h"

class TBitCheckBox;
class TLabel;
class TMediaPlayer;

class TForm1 : public TForm {
  TM_CLASS_INFO
 public:
  // Reads the window and its controls from the layout resource.
  explicit TForm1(TComponent* owner);

  // The fields of the chosen key.
  TLabel* Label1 = nullptr;              // signature
  TLabel* Label18 = nullptr;             // major scale
  TLabel* Label19 = nullptr;             // minor scale
  TBitCheckBox* BitCheckBox1 = nullptr;  // play major scale
  TBitCheckBox* BitCheckBox2 = nullptr;  // play minor scale
  TMediaPlayer* MediaPlayer1 = nullptr;

  // Key selection, one handler per disc.
  void Panel1DblClick(TObject* Sender);
  void Panel2DblClick(TObject* Sender);
  void Panel3DblClick(TObject* Sender);
  void Panel4DblClick(TObject* Sender);
  void Panel5DblClick(TObject* Sender);
  void Panel6DblClick(TObject* Sender);
  void Panel7DblClick(TObject* Sender);
  void Panel8DblClick(TObject* Sender);
  void Panel9DblClick(TObject* Sender);
  void Panel10DblClick(TObject* Sender);
  void Panel11DblClick(TObject* Sender);
  void Panel12DblClick(TObject* Sender);
  void Panel13DblClick(TObject* Sender);
  void Panel14DblClick(TObject* Sender);
  void Panel15DblClick(TObject* Sender);

  // Ticking one play box unticks the other.
  void BitCheckBox1Click(TObject* Sender);
  void BitCheckBox2Click(TObject* Sender);

  // The menu commands.
  void Close1Click(TObject* Sender);
  // Opens the staff and keyboard window on the key chosen last, or brings it to the front.
  void Staffandkeyboard1Click(TObject* Sender);
  void message1Click(TObject* Sender);
  void Help2Click(TObject* Sender);
  void about1Click(TObject* Sender);

  // Closes the media device, which stops a scale that is sounding.
  void FormClose(TObject* Sender, TCloseAction& Action);

 private:
  // Shows the row's texts, then plays its scale when a play box is ticked. A file that
  // cannot be opened raises EMCIDeviceError there, with the texts already shown.
  void SelectKey(const TKeyRow& row);
  // In another language: the layout's texts from the catalogue.
  void TranslateLayoutTexts();
  // With other note names: the discs named as the keys' texts name them.
  void NameDiscs();
  void PlayScale(std::string_view file);
  // Tells a screen reader the chosen key in words.
  void TellChosenKey(const TKeyRow& row, const TKeyTexts& texts);

  // The row of the disc double-clicked last, which the staff window shows too.
  const TKeyRow* chosen_ = nullptr;
};

// The text of the "message" command, in English; the box shows it in the program's
// language.
inline constexpr std::string_view kUncoverMessage =
    N_("grab the bevel near the bottom of the window with the mouse and pull up");
// The text of the "about" command: the title, then the maker's notice.
std::string AboutText();
// The help file that the "Help" command opens, by bare name.
inline constexpr std::string_view kHelpFile = "tonmira.HLP";
