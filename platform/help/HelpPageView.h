// THelpPageView: one topic of a help file shown as a page that scrolls: the title, the
// text word-wrapped, headings bold and links blue and underlined. A click on a link
// shows its topic; the topics shown before are remembered for going back. Keys: Up,
// Down, Page Up, Page Down, Home and End scroll; Backspace and Alt+Left go back; Tab
// and Shift+Tab move a focus frame from link to link, and Enter follows the framed
// link. The wheel scrolls. Escape goes on to the form.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/CustomControl.h"
#include "platform/help/HelpFile.h"
#include "platform/help/HelpPageLayout.h"

struct THelpLink {
  TRect Bounds;  // client coordinates, as the page is scrolled now
  std::string Target;
};

class THelpPageView : public TCustomControl {
  TM_CLASS_INFO
 public:
  explicit THelpPageView(TComponent* owner);
  ~THelpPageView() override;

  // Takes the file and shows its contents page, forgetting the history.
  void SetFile(THelpFile file);
  bool HasFile() const { return file_.has_value(); }
  const THelpFile& File() const { return *file_; }
  // The topic shown; only while there is a file.
  const THelpTopic& Topic() const { return *topic_; }

  // Shows the topic with this id, remembering the one shown now. Throws
  // EInvalidOperation when the file has no such topic.
  void ShowTopic(const std::string& id);
  void ShowContents() { ShowTopic(file_->Contents().Id); }
  bool CanGoBack() const { return !history_.empty(); }
  // Shows the topic shown before, scrolled as it was.
  void GoBack();

  int ScrollTop() const { return scrollTop_; }
  // Scrolls so that this row of the page is at the top, within what the page allows.
  void SetScrollTop(int y);
  int MaxScrollTop();
  int PageHeight() { return Page().Height; }
  int LineStep();

  // The links of the page, where they are drawn now (also those scrolled out of view).
  std::vector<THelpLink> Links();
  // The target of the link that has the focus frame; empty when none has.
  std::string FocusedLink();

  // The page as a screen reader reads it, and its links with their places in that text.
  std::string ReadableText() const;
  std::vector<TAccessiblePart> AccessibleLinks();
  // Where a screen reader's caret stands in ReadableText, in characters. It moves with
  // the keys a reader reads by, none of which changes what the page shows beyond its
  // scrolling as before: Left and Right by a character, with Ctrl by a word; Up and Down
  // to the line before or after, Page Up and Page Down by a page of lines, Home and End
  // to the page's start and end. A new page puts it at the start.
  int Caret() const { return caret_; }
  void SetCaret(int at);

  // The topic, the scroll position or the history changed.
  TNotifyEvent OnChange;

  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  bool DoMouseWheel(TShiftState shift, int notches) override;
  bool TabWithin(bool forward) override;
  void TabEntered(bool forward) override;
  void WMSetFocus() override;
  void WMKillFocus() override;

 protected:
  void BoundsChanged(const TRect& oldBounds) override;

 private:
  class TMetrics;
  struct TVisit {
    const THelpTopic* Topic;
    int ScrollTop;
  };

  const THelpPage& Page();
  void Go(const THelpTopic& topic, int scrollTop);
  void Changed();
  // The link under a client point, or null.
  const THelpRun* LinkAt(int x, int y);
  // Each link as the first and last of its runs: a link broken over lines has several.
  struct TLinkSpan {
    size_t First, Last;
  };
  std::vector<TLinkSpan> LinkSpans();
  // Gives the focus frame to the link with this index (-1: to none) and scrolls it into view.
  void FocusLink(int index);

  std::optional<THelpFile> file_;
  const THelpTopic* topic_ = nullptr;
  std::vector<TVisit> history_;
  int scrollTop_ = 0;
  std::optional<THelpPage> page_;  // laid out for the current topic and width
  std::unique_ptr<TMetrics> metrics_;
  std::string pressedLink_;  // the target of the link a left press went down on
  int focusedLink_ = -1;     // index into LinkSpans(), -1 for none
  int caret_ = 0;
  // Moves the caret by `lines` lines (negative: up), to the start of that line.
  void MoveCaretByLines(int lines);
  // Moves the caret to the start of the word after it, or of the one it is in or after.
  void MoveCaretByWord(bool forward);
};
