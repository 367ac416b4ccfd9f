/*
 * Shows one help topic as a scrolling page and turns mouse, wheel, keyboard and screen reader
 * requests into steps through it and between topics. Page() lays the topic out on first need, and
 * painting, hit testing, link focus and the readable text share that cached list of runs, shifted
 * by the scroll position where client coordinates are needed. SetFile, ShowTopic and GoBack load
 * through Go, which drops the old layout and resets press, focus and caret. Topics are held as
 * pointers into the file, so a new file has to clear the history and load a page.
 */
#include "platform/help/HelpPageView.h"

#include <algorithm>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"
#include "platform/classes/Utf8.h"
#include "platform/forms/Form.h"

namespace {

// Space below each line of text, so lines of a paragraph do not crowd.
constexpr int kLeading = 3;
// Lines scrolled by one notch of the wheel, as desktops commonly do.
constexpr int kWheelLines = 3;

// Sets name, height, style and colour on each call, so the blue and underline that Paint adds for
// a link do not carry over to the next run.
void SelectFont(TFont& font, THelpFont kind) {
  font.SetName("Liberation Sans");
  font.SetHeight(kind == THelpFont::Title ? -20 : kind == THelpFont::Heading ? -16 : -15);
  font.SetStyle(kind == THelpFont::Body ? 0 : fsBold);
  font.SetColor(clWindowText);
}

// What stands between two runs that follow each other in the text a screen reader reads.
std::string_view Separator(const THelpRun& before, const THelpRun& run) {
  // Runs on one line share their Top, so a different Top means a new line. On one line, a run
  // starting at 30 after one ending at 18 gets a space; one starting at 18 gets nothing.
  if (run.Bounds.Top != before.Bounds.Top) return "\n";
  return run.Bounds.Left > before.Bounds.Right ? " " : "";
}

// What a screen reader reads for a run: a written example's words, else what it shows.
const std::string& Readable(const THelpRun& run) {
  return run.Spoken.empty() ? run.Text : run.Spoken;
}

}  // namespace

// Measures in the view's own canvas, with the fonts it paints in.
class THelpPageView::TMetrics : public THelpMetrics {
 public:
  explicit TMetrics(TCanvas& canvas) : canvas_(canvas) {}
  int TextWidth(THelpFont font, const std::string& text) override {
    // Measuring leaves this font selected in the canvas shared with Paint, so code that draws
    // after a layout must select its own font first.
    SelectFont(*canvas_.Font(), font);
    return canvas_.TextWidth(text);
  }
  int LineHeight(THelpFont font) override {
    SelectFont(*canvas_.Font(), font);
    return canvas_.TextHeight("A") + kLeading;
  }

 private:
  TCanvas& canvas_;
};

const TClassInfo& THelpPageView::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<THelpPageView>("THelpPageView", &TCustomControl::StaticClass())
          .AccessibleRole(TAccessibleRole::Document)
          .AccessibleName([](const THelpPageView& v) { return v.topic_ ? v.topic_->Title : ""; })
          .AccessibleText(&THelpPageView::ReadableText)
          .AccessibleParts(&THelpPageView::AccessibleLinks)
          .AccessibleCaret(&THelpPageView::Caret)
          .AccessibleSetCaret(&THelpPageView::SetCaret)
          .AccessibleFocusedPart([](const THelpPageView& v) { return v.focusedLink_; })
          .Build();
  return info;
}

THelpPageView::THelpPageView(TComponent* owner)
    : TCustomControl(owner), metrics_(std::make_unique<TMetrics>(*Canvas())) {
  // Quick clicks on links each follow their link; none makes a double click.
  SetControlStyle(csCaptureMouse | csClickEvents | csOpaque);
  SetParentColor(false);
  SetColor(clWindow);
  SetTabStop(true);
}

// Defaulted here, where TMetrics is a complete type, because the unique_ptr to it cannot be
// destroyed from the header's forward declaration.
THelpPageView::~THelpPageView() = default;

void THelpPageView::SetFile(THelpFile file) {
  file_ = std::move(file);
  // The visits point to topics inside the file just replaced; one kept here would send GoBack to a
  // topic that no longer exists.
  history_.clear();
  Go(file_->Contents(), 0);
}

void THelpPageView::ShowTopic(const std::string& id) {
  // The lookup comes before any change, so a failed request, or one made with no file, throws with
  // the page and history as they were.
  const THelpTopic* topic = file_ ? file_->Find(id) : nullptr;
  if (!topic)
    throw EInvalidOperation(FormatText(_("the help file has no topic \"{id}\""), {{"id", id}}));
  // Asking for the topic already shown goes to its top and is no step to go back to.
  if (topic == topic_) {
    SetScrollTop(0);
    return;
  }
  // The scroll position is saved before Go overwrites it, so that GoBack can restore it.
  history_.push_back({topic_, scrollTop_});
  Go(*topic, 0);
}

void THelpPageView::GoBack() {
  if (history_.empty()) return;
  const TVisit visit = history_.back();
  // The visit is copied and popped before Go, whose OnChange lets a listener ask CanGoBack and
  // must find the shortened history.
  history_.pop_back();
  Go(*visit.Topic, visit.ScrollTop);
}

// Order matters: MaxScrollTop lays the page out through Page(), so the new topic must be set and
// the old layout dropped before the scroll position is clamped. A position saved in a smaller
// window may exceed today's maximum and is then cut to it.
void THelpPageView::Go(const THelpTopic& topic, int scrollTop) {
  topic_ = &topic;
  page_.reset();
  pressedLink_.clear();
  focusedLink_ = -1;
  scrollTop_ = std::clamp(scrollTop, 0, MaxScrollTop());
  caret_ = 0;
  Invalidate();
  Changed();
  AccessibleChanged(*this, TAccessibleChange::PageLoaded);
  // A screen reader reads a page that has just loaded: the keyboard comes back from a
  // link followed to the page, and the reader presents a new description of what has the
  // keyboard. Cleared first, so that the same page shown again is read again.
  AccessibleChanged(*this, TAccessibleChange::PartFocus);
  SetAccessibleDescription("");
  SetAccessibleDescription(ReadableText());
}

void THelpPageView::SetCaret(int at) {
  // Positions count decoded characters, not bytes: a bullet is one step although it takes three
  // bytes in UTF-8. Clamping lets the key handler pass caret_ - 1 or caret_ + 1 unchecked at
  // either end of the text.
  at = std::clamp(at, 0, static_cast<int>(DecodeUtf8(ReadableText()).size()));
  if (at == caret_) return;
  caret_ = at;
  // Once the reader reads on by the caret, the page is no longer read whole again when
  // the keyboard comes back to it.
  SetAccessibleDescription("");
  AccessibleChanged(*this, TAccessibleChange::Caret);
}

// Goes to the start of the caret's line, then steps over one line break per line. In
// "Title\nAbc\nDef" with the caret at 8, the line starts at 6; one line down gives 10, one line up
// gives 0. Down from the last line goes to the end of the text, and up from the first line to its
// start.
void THelpPageView::MoveCaretByLines(int lines) {
  const std::u32string text = DecodeUtf8(ReadableText());
  const int n = static_cast<int>(text.size());
  int at = std::clamp(caret_, 0, n);
  while (at > 0 && text[at - 1] != U'\n') at--;  // this line's start
  for (; lines > 0 && at < n; lines--) {
    while (at < n && text[at] != U'\n') at++;
    if (at == n) {
      SetCaret(n);
      return;
    }
    at++;
  }
  for (; lines < 0 && at > 0; lines++) {
    at--;
    while (at > 0 && text[at - 1] != U'\n') at--;
  }
  SetCaret(at);
}

// Forward leaves the current word, then skips the blanks after it; backward does the reverse. In
// "Open the file" with the caret at 6, forward gives 9 and backward gives 5; backward again gives
// 0. Line breaks count as blanks, so words are found across lines.
void THelpPageView::MoveCaretByWord(bool forward) {
  const std::u32string text = DecodeUtf8(ReadableText());
  const int n = static_cast<int>(text.size());
  auto space = [&text](int i) { return text[i] == U' ' || text[i] == U'\n'; };
  int at = std::clamp(caret_, 0, n);
  if (forward) {
    while (at < n && !space(at)) at++;
    while (at < n && space(at)) at++;
  } else {
    while (at > 0 && space(at - 1)) at--;
    while (at > 0 && !space(at - 1)) at--;
  }
  SetCaret(at);
}

void THelpPageView::Changed() {
  if (OnChange) OnChange(this);
}

// --- What a screen reader reads ------------------------------------------------------

// The page's runs in reading order: a line break between lines, and a space where a
// line's runs stand apart (a bullet and its item's text); runs that meet already hold
// their spaces.
std::string THelpPageView::ReadableText() const {
  auto& self = const_cast<THelpPageView&>(*this);  // laying the page out caches it only
  std::string text;
  const THelpRun* last = nullptr;
  for (const THelpRun& run : self.Page().Runs) {
    if (last) text += Separator(*last, run);
    last = &run;
    text += Readable(run);
  }
  return text;
}

// Walks the runs with the same Separator and Readable as ReadableText, so that the offsets fall on
// the right characters of that text. A change to how the text is joined must be made in both.
std::vector<TAccessiblePart> THelpPageView::AccessibleLinks() {
  // Where each run starts in ReadableText, in characters.
  const std::vector<THelpRun>& runs = Page().Runs;
  std::vector<int> starts;
  int at = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    // The separators are plain ASCII, so their byte count is also their character count.
    if (i > 0) at += static_cast<int>(Separator(runs[i - 1], runs[i]).size());
    starts.push_back(at);
    at += static_cast<int>(DecodeUtf8(Readable(runs[i])).size());
  }
  std::vector<TAccessiblePart> links;
  const TRect view = ClientRect();
  const TPoint origin = ClientToScreen({0, 0});
  for (const TLinkSpan& span : LinkSpans()) {
    TAccessiblePart link;
    link.Role = TAccessibleRole::Link;
    for (size_t i = span.First; i <= span.Last; ++i)
      link.Name += (i > span.First ? " " : "") + runs[i].Text;
    // The rectangle covers the visible part of the link's first run, even when the link goes on
    // over further lines. A first run scrolled out of view leaves ScreenRect unset.
    const TRect shown = runs[span.First].Bounds.Offset(0, -scrollTop_).Intersect(view);
    if (!shown.IsEmpty()) link.ScreenRect = shown.Offset(origin.X, origin.Y);
    link.TextStart = starts[span.First];
    link.TextEnd = starts[span.Last] + static_cast<int>(DecodeUtf8(runs[span.Last].Text).size());
    // The target is copied because the runs go away with the next layout. It is looked up again
    // when the action runs, since another file may have been loaded by then and ShowTopic throws
    // for an unknown topic.
    link.Do = [this, target = runs[span.First].Target] {
      if (file_ && file_->Find(target)) ShowTopic(target);
    };
    links.push_back(std::move(link));
  }
  return links;
}

// Keeps the layout until Go or a change of width resets it; references into its runs last no
// longer than that. With no topic it yields an empty page of height 0, so callers need no check.
const THelpPage& THelpPageView::Page() {
  if (!page_) {
    if (topic_)
      page_ = LayoutHelpTopic(*topic_, ClientWidth(), *metrics_);
    else
      page_.emplace();
  }
  return *page_;
}

int THelpPageView::MaxScrollTop() {
  // A page 1000 high in a view 368 high can scroll to 632; a page shorter than the view stays at
  // 0.
  return std::max(0, Page().Height - ClientHeight());
}

int THelpPageView::LineStep() {
  return metrics_->LineHeight(THelpFont::Body);
}

void THelpPageView::SetScrollTop(int y) {
  y = std::clamp(y, 0, MaxScrollTop());
  if (y == scrollTop_) return;
  scrollTop_ = y;
  Invalidate();
  Changed();
}

std::vector<THelpLink> THelpPageView::Links() {
  std::vector<THelpLink> links;
  // Gives one entry per run, so a link broken over two lines appears twice, unlike in LinkSpans.
  for (const THelpRun& run : Page().Runs)
    if (!run.Target.empty()) links.push_back({run.Bounds.Offset(0, -scrollTop_), run.Target});
  return links;
}

std::vector<THelpPageView::TLinkSpan> THelpPageView::LinkSpans() {
  std::vector<TLinkSpan> spans;
  const std::vector<THelpRun>& runs = Page().Runs;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].Target.empty()) continue;
    // Joins a run to the last span when it directly follows it and has the same target. If runs 1,
    // 2 and 4 lead to one topic and run 3 is plain text, the spans are {1, 2} and {4, 4}.
    if (!spans.empty() && spans.back().Last + 1 == i &&
        runs[spans.back().Last].Target == runs[i].Target)
      spans.back().Last = i;
    else
      spans.push_back({i, i});
  }
  return spans;
}

std::string THelpPageView::FocusedLink() {
  const std::vector<TLinkSpan> spans = LinkSpans();
  if (focusedLink_ < 0 || focusedLink_ >= static_cast<int>(spans.size())) return {};
  return Page().Runs[spans[focusedLink_].First].Target;
}

void THelpPageView::FocusLink(int index) {
  const bool moved = index != focusedLink_;
  focusedLink_ = index;
  Invalidate();
  if (moved) AccessibleChanged(*this, TAccessibleChange::PartFocus);
  const std::vector<TLinkSpan> spans = LinkSpans();
  if (index < 0 || index >= static_cast<int>(spans.size())) return;
  const std::vector<THelpRun>& runs = Page().Runs;
  TRect r = runs[spans[index].First].Bounds;
  for (size_t i = spans[index].First; i <= spans[index].Last; ++i) r = r.Union(runs[i].Bounds);
  // The bottom is brought into view first and the top second, so a link taller than the view ends
  // up showing its top. With a view 368 high at scroll 0, a link whose bottom is at 500 scrolls to
  // 500 + 12 - 368 = 144.
  if (r.Bottom > scrollTop_ + ClientHeight()) SetScrollTop(r.Bottom + kHelpMargin - ClientHeight());
  if (r.Top < scrollTop_) SetScrollTop(r.Top - kHelpMargin);
}

bool THelpPageView::TabWithin(bool forward) {
  const int count = static_cast<int>(LinkSpans().size());
  // With no frame yet, Tab starts at the first link and Shift+Tab at the last. Stepping past
  // either end gives -1, which removes the frame and returns false: with three links, Tab from
  // index 2 gives 3, hence -1.
  int next = focusedLink_ < 0 ? (forward ? 0 : count - 1) : focusedLink_ + (forward ? 1 : -1);
  if (next < 0 || next >= count) next = -1;
  FocusLink(next);
  return next >= 0;
}

void THelpPageView::TabEntered(bool forward) {
  const int count = static_cast<int>(LinkSpans().size());
  FocusLink(count == 0 ? -1 : forward ? 0 : count - 1);
}

void THelpPageView::WMSetFocus() {
  TCustomControl::WMSetFocus();
  // The focus frame is painted only while the page has the keyboard, so gaining or losing it needs
  // a repaint.
  Invalidate();
}

void THelpPageView::WMKillFocus() {
  TCustomControl::WMKillFocus();
  Invalidate();
}

// The pointer leads into the cached layout and must not be kept across a new one; MouseDown
// therefore stores the target's text.
const THelpRun* THelpPageView::LinkAt(int x, int y) {
  for (const THelpRun& run : Page().Runs)
    if (!run.Target.empty() && run.Bounds.Contains({x, y + scrollTop_})) return &run;
  return nullptr;
}

void THelpPageView::BoundsChanged(const TRect& oldBounds) {
  TCustomControl::BoundsChanged(oldBounds);
  // Line breaks depend on the width alone. A new height keeps the layout but changes how far the
  // page can scroll, so the position is clamped and OnChange called in both cases.
  if (oldBounds.Width() != Width()) page_.reset();
  if (oldBounds.Width() != Width() || oldBounds.Height() != Height()) {
    scrollTop_ = std::clamp(scrollTop_, 0, MaxScrollTop());
    Changed();
  }
}

void THelpPageView::Paint() {
  TCanvas& c = *Canvas();
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(Color());
  c.FillRect(ClientRect());
  c.Brush()->SetStyle(bsClear);
  const TRect clip = c.ClipRect();
  for (const THelpRun& run : Page().Runs) {
    const TRect r = run.Bounds.Offset(0, -scrollTop_);
    if (r.Intersect(clip).IsEmpty()) continue;
    SelectFont(*c.Font(), run.Font);
    if (!run.Target.empty()) {
      c.Font()->SetColor(clBlue);
      c.Font()->SetStyle(c.Font()->Style() | fsUnderline);
    }
    c.TextOut(r.Left, r.Top, run.Text);
  }
  if (!Focused() || focusedLink_ < 0) return;
  const std::vector<TLinkSpan> spans = LinkSpans();
  if (focusedLink_ >= static_cast<int>(spans.size())) return;
  for (size_t i = spans[focusedLink_].First; i <= spans[focusedLink_].Last; ++i) {
    const TRect r = Page().Runs[i].Bounds.Offset(0, -scrollTop_);
    // One pixel wider on each side than the text, and drawn per run, so a link broken over lines
    // gets a frame on each of them.
    c.DrawFocusRect({r.Left - 1, r.Top, r.Right + 1, r.Bottom});
  }
}

void THelpPageView::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  if (CanFocus()) SetFocus();
  if (focusedLink_ >= 0) FocusLink(-1);
  const THelpRun* link = LinkAt(x, y);
  pressedLink_ = link ? link->Target : std::string();
}

void THelpPageView::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  SetCursor(LinkAt(x, y) ? crHandPoint : crDefault);
}

// A link is followed when the press and the release are both on it, so a press that
// slides off a link can still be taken back.
void THelpPageView::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (button != mbLeft || pressedLink_.empty()) return;
  // Taken and cleared before the topic is shown, so one press is followed at most once. Comparing
  // targets rather than runs lets a press on one line of a broken link count when released on its
  // other line.
  const std::string target = std::move(pressedLink_);
  pressedLink_.clear();
  const THelpRun* link = LinkAt(x, y);
  if (link && link->Target == target) ShowTopic(target);
}

void THelpPageView::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  // A page step keeps one line of the old view in sight, but is at least one line in a very low
  // window. With a view of 368 and lines of 20 it is 348, and the caret moves 348 / 20 = 17 lines.
  const int page = std::max(ClientHeight() - LineStep(), LineStep());
  const bool ctrl = shift.Contains(ssCtrl);
  switch (key) {
    case vkUp:
      SetScrollTop(scrollTop_ - LineStep());
      MoveCaretByLines(-1);
      break;
    case vkDown:
      SetScrollTop(scrollTop_ + LineStep());
      MoveCaretByLines(1);
      break;
    case vkPrior:
      SetScrollTop(scrollTop_ - page);
      MoveCaretByLines(-page / LineStep());
      break;
    case vkNext:
      SetScrollTop(scrollTop_ + page);
      MoveCaretByLines(page / LineStep());
      break;
    case vkHome:
      SetScrollTop(0);
      SetCaret(0);
      break;
    case vkEnd:
      SetScrollTop(MaxScrollTop());
      SetCaret(static_cast<int>(DecodeUtf8(ReadableText()).size()));
      break;
    case vkBack:
      GoBack();
      break;
    case vkLeft:
      if (shift.Contains(ssAlt))
        GoBack();
      else if (ctrl)
        MoveCaretByWord(false);
      else
        SetCaret(caret_ - 1);
      break;
    case vkRight:
      if (ctrl)
        MoveCaretByWord(true);
      else
        SetCaret(caret_ + 1);
      break;
    case vkReturn: {
      const std::string target = FocusedLink();
      // With no link framed, Enter keeps its key code, as do keys not handled here; a handled key
      // is set to 0 at the end.
      if (target.empty()) return;
      ShowTopic(target);
      break;
    }
    case vkEscape:
      if (TForm* form = ParentForm(*this)) form->KeyDown(key, shift);
      return;
    default:
      return;
  }
  key = 0;
}

bool THelpPageView::DoMouseWheel(TShiftState, int notches) {
  // Positive notches scroll towards the top: with lines of 20, one notch moves 60. The caret stays
  // where it is.
  SetScrollTop(scrollTop_ - notches * kWheelLines * LineStep());
  return true;
}
