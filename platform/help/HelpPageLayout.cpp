#include "platform/help/HelpPageLayout.h"

namespace {

// One piece of a word: a word may run across spans, as in "[G major](g)'s".
struct TPiece {
  std::string Text;
  const THelpSpan* Span;
};
using TWord = std::vector<TPiece>;

// Pieces of one run: plain text with plain text, a link with the same link; a written
// example is a run of its own, so that a screen reader says its words in its place.
bool SameRun(const THelpSpan& a, const THelpSpan& b) {
  return a.Spoken.empty() && b.Spoken.empty() && a.Target == b.Target;
}

std::vector<TWord> Words(const std::vector<THelpSpan>& spans) {
  std::vector<TWord> words(1);
  for (const THelpSpan& span : spans) {
    if (!span.Spoken.empty()) {
      words.back().push_back({span.Text, &span});
      continue;
    }
    for (size_t start = 0;;) {
      const size_t space = span.Text.find(' ', start);
      const std::string part = span.Text.substr(start, space - start);
      if (!part.empty()) words.back().push_back({part, &span});
      if (space == std::string::npos) break;
      if (!words.back().empty()) words.emplace_back();
      start = space + 1;
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

std::string Join(const std::vector<TWord>& words, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) {
    if (i > from) text += ' ';
    for (const TPiece& p : words[i]) text += p.Text;
  }
  return text;
}

class TLayout {
 public:
  TLayout(int width, THelpMetrics& metrics) : width_(width), metrics_(metrics) {}

  THelpPage Lay(const THelpTopic& topic) {
    Paragraph({{topic.Title, ""}}, THelpFont::Title, kHelpMargin);
    THelpBlockKind previous = THelpBlockKind::Heading;
    bool first = true;
    for (const THelpBlock& block : topic.Blocks) {
      const int line = metrics_.LineHeight(THelpFont::Body);
      // A heading stands a full line below what comes before it; bullet items keep
      // together as one list.
      y_ += block.Kind == THelpBlockKind::Heading && !first                              ? line
            : block.Kind == THelpBlockKind::Bullet && previous == THelpBlockKind::Bullet ? line / 4
                                                                                         : line / 2;
      const THelpFont font =
          block.Kind == THelpBlockKind::Heading ? THelpFont::Heading : THelpFont::Body;
      if (block.Kind == THelpBlockKind::Bullet) {
        AddRun("", kHelpBullet, {}, THelpFont::Body, kHelpMargin);
        Paragraph(block.Spans, font, kHelpMargin + kHelpBulletIndent);
      } else {
        Paragraph(block.Spans, font, kHelpMargin);
      }
      previous = block.Kind;
      first = false;
    }
    page_.Height = y_ + kHelpMargin;
    return std::move(page_);
  }

 private:
  // Fills lines from `left` to the right margin, as many words as fit on each; a word
  // wider than the line stands alone on it.
  void Paragraph(const std::vector<THelpSpan>& spans, THelpFont font, int left) {
    const std::vector<TWord> words = Words(spans);
    const int room = width_ - kHelpMargin - left;
    for (size_t from = 0; from < words.size();) {
      size_t to = from + 1;
      while (to < words.size() && metrics_.TextWidth(font, Join(words, from, to + 1)) <= room) ++to;
      Line(words, from, to, font, left);
      y_ += metrics_.LineHeight(font);
      from = to;
    }
  }

  // One line as runs of equal target. A space between two words of the same link
  // belongs to the link, so its underline runs on unbroken.
  void Line(const std::vector<TWord>& words, size_t from, size_t to, THelpFont font, int left) {
    static const THelpSpan kPlain;
    std::string before;
    std::string text;
    const THelpSpan* span = nullptr;
    const auto add = [&](const std::string& piece, const THelpSpan* pieceSpan) {
      if (!text.empty() && !SameRun(*pieceSpan, *span)) {
        AddRun(before, text, *span, font, left);
        before += text;
        text.clear();
      }
      text += piece;
      span = pieceSpan;
    };
    for (size_t i = from; i < to; ++i) {
      if (i > from) {
        const THelpSpan* last = words[i - 1].back().Span;
        add(" ", SameRun(*last, *words[i].front().Span) ? last : &kPlain);
      }
      for (const TPiece& p : words[i]) add(p.Text, p.Span);
    }
    if (!text.empty()) AddRun(before, text, *span, font, left);
  }

  // A run placed after `before` on the current line, measured as part of the whole line
  // so that kerning and rounding agree with drawing the line in one go.
  void AddRun(const std::string& before, const std::string& text, const THelpSpan& span,
              THelpFont font, int left) {
    const int start = before.empty() ? 0 : metrics_.TextWidth(font, before);
    const int end = metrics_.TextWidth(font, before + text);
    page_.Runs.push_back({text,
                          {left + start, y_, left + end, y_ + metrics_.LineHeight(font)},
                          font,
                          span.Target,
                          span.Spoken});
  }

  int width_;
  THelpMetrics& metrics_;
  int y_ = kHelpMargin;
  THelpPage page_;
};

}  // namespace

THelpPage LayoutHelpTopic(const THelpTopic& topic, int width, THelpMetrics& metrics) {
  return TLayout(width, metrics).Lay(topic);
}
