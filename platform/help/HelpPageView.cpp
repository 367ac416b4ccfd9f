#include "platform/help/HelpPageView.h"

#include <algorithm>

#include "platform/classes/ClassBuilder.h"
#include "platform/classes/Exceptions.h"

namespace {

// Space below each line of text, so lines of a paragraph do not crowd.
constexpr int kLeading = 3;

void SelectFont(TFont& font, THelpFont kind) {
  font.SetName("Liberation Sans");
  font.SetHeight(kind == THelpFont::Title ? -20 : kind == THelpFont::Heading ? -16 : -15);
  font.SetStyle(kind == THelpFont::Body ? 0 : fsBold);
  font.SetColor(clWindowText);
}

}  // namespace

// Measures in the view's own canvas, with the fonts it paints in.
class THelpPageView::TMetrics : public THelpMetrics {
 public:
  explicit TMetrics(TCanvas& canvas) : canvas_(canvas) {}
  int TextWidth(THelpFont font, const std::string& text) override {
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
      TClassBuilder<THelpPageView>("THelpPageView", &TCustomControl::StaticClass()).Build();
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

THelpPageView::~THelpPageView() = default;

void THelpPageView::SetFile(THelpFile file) {
  file_ = std::move(file);
  history_.clear();
  Go(file_->Contents(), 0);
}

void THelpPageView::ShowTopic(const std::string& id) {
  const THelpTopic* topic = file_ ? file_->Find(id) : nullptr;
  if (!topic) throw EInvalidOperation("the help file has no topic \"" + id + "\"");
  history_.push_back({topic_, scrollTop_});
  Go(*topic, 0);
}

void THelpPageView::GoBack() {
  if (history_.empty()) return;
  const TVisit visit = history_.back();
  history_.pop_back();
  Go(*visit.Topic, visit.ScrollTop);
}

void THelpPageView::Go(const THelpTopic& topic, int scrollTop) {
  topic_ = &topic;
  page_.reset();
  pressedLink_.clear();
  scrollTop_ = std::clamp(scrollTop, 0, MaxScrollTop());
  Invalidate();
  Changed();
}

void THelpPageView::Changed() {
  if (OnChange) OnChange(this);
}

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
  for (const THelpRun& run : Page().Runs)
    if (!run.Target.empty()) links.push_back({run.Bounds.Offset(0, -scrollTop_), run.Target});
  return links;
}

const THelpRun* THelpPageView::LinkAt(int x, int y) {
  for (const THelpRun& run : Page().Runs)
    if (!run.Target.empty() && run.Bounds.Contains({x, y + scrollTop_})) return &run;
  return nullptr;
}

void THelpPageView::BoundsChanged(const TRect& oldBounds) {
  TCustomControl::BoundsChanged(oldBounds);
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
}

void THelpPageView::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  if (CanFocus()) SetFocus();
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
  const std::string target = std::move(pressedLink_);
  pressedLink_.clear();
  const THelpRun* link = LinkAt(x, y);
  if (link && link->Target == target) ShowTopic(target);
}

void THelpPageView::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  const int page = std::max(ClientHeight() - LineStep(), LineStep());
  switch (key) {
    case vkUp:
      SetScrollTop(scrollTop_ - LineStep());
      break;
    case vkDown:
      SetScrollTop(scrollTop_ + LineStep());
      break;
    case vkPrior:
      SetScrollTop(scrollTop_ - page);
      break;
    case vkNext:
      SetScrollTop(scrollTop_ + page);
      break;
    case vkHome:
      SetScrollTop(0);
      break;
    case vkEnd:
      SetScrollTop(MaxScrollTop());
      break;
    case vkBack:
      GoBack();
      break;
    case vkLeft:
      if (shift.Contains(ssAlt)) GoBack();
      break;
    default:
      return;
  }
  key = 0;
}
