/*
 * Turns help text into topics made of blocks and spans, and stops with an EHelpFileError at the
 * first fault. The parser takes one line at a time: it checks the raw bytes, collapses the blanks,
 * then lets the line start a topic, start a block or continue the open one. Links are only noted
 * while reading and are checked once the last topic is finished, as they may point forward. A
 * topic is built apart and joins the result only when it is complete, so a caller gets the whole
 * file or an exception.
 */
#include "platform/help/HelpFile.h"

#include <map>
#include <memory>

#include "platform/classes/Translation.h"
#include "platform/help/HelpFileError.h"
#include "platform/resources/DataFiles.h"

namespace {

constexpr std::string_view kTopicDirective = "@topic";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Runs of spaces and tabs become one space; none is left at either end.
std::string Collapse(std::string_view text) {
  // Blanks at the start are dropped because `out` is still empty, and a run adds one space at
  // most, so a single pop_back clears the end: " a \t b " gives "a b".
  std::string out;
  for (char c : text) {
    if (!IsBlank(c))
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool IsValidId(std::string_view id) {
  if (id.empty() || id.size() > kHelpMaxIdLength) return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is
// not one (cut short, overlong, a surrogate or past U+10FFFF).
size_t Utf8SequenceLength(std::string_view s) {
  // `s` must not be empty, since its first byte is read before any size check.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  size_t length;
  uint32_t cp;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms and 0x80 to 0xBF are continuation bytes, so none
  // of them may lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  // The lead byte alone does not rule out every bad value: E0 80 80 decodes to 0, below 0x800; ED
  // A0 80 to the surrogate 0xD800; F4 90 80 80 to 0x110000.
  const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

// Good for one Run, which eats the text view and moves the topics out. It keeps a view of the text
// and a reference to the file name, so both must outlive it.
class THelpParser {
 public:
  THelpParser(std::string_view text, const std::string& fileName)
      : text_(text), fileName_(fileName) {}

  std::vector<THelpTopic> Run() {
    if (text_.size() > kHelpMaxFileSize) Fail(_("the file is larger than 1 MiB"));
    if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
    while (!text_.empty()) {
      ++line_;
      const size_t end = text_.find('\n');
      std::string_view raw = text_.substr(0, end);
      // The last line may lack its "\n"; `end` is then npos and the whole rest is taken, which
      // ends the loop.
      text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
      if (raw.ends_with('\r')) raw.remove_suffix(1);
      // The check comes before Collapse, so the length limit counts the bytes as they stand in the
      // file, without the line ending.
      CheckLine(raw);
      HandleLine(Collapse(raw));
    }
    FinishTopic();
    line_ = 0;
    if (topics_.empty())
      Fail(_("it holds no topics; a topic begins with a line \"@topic <id> <title>\""));
    ResolveLinks();
    return std::move(topics_);
  }

 private:
  // A link seen in the text, kept with its own line so that a missing target can be reported there
  // after reading has ended.
  struct TPendingLink {
    std::string Target;
    int Line;
  };

  [[noreturn]] void Fail(const std::string& reason) const {
    throw EHelpFileError(fileName_, line_, reason);
  }

  void CheckLine(std::string_view raw) const {
    if (raw.size() > kHelpMaxLineLength)
      Fail(FormatText(_("the line is longer than {most} bytes"),
                      {{"most", std::to_string(kHelpMaxLineLength)}}));
    for (size_t i = 0; i < raw.size();) {
      const unsigned char c = static_cast<unsigned char>(raw[i]);
      if ((c < 0x20 && c != '\t') || c == 0x7F) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", c);
        Fail(FormatText(_("control character {code} in the text"), {{"code", code}}));
      }
      // Stepping by whole sequences keeps `i` on a lead byte, so the control character test above
      // never sees a continuation byte.
      const size_t length = Utf8SequenceLength(raw.substr(i));
      if (length == 0) Fail(_("the text is not valid UTF-8"));
      i += length;
    }
  }

  void HandleLine(const std::string& line) {
    // A blank line only closes the block; the next text line then begins a new paragraph instead
    // of joining the last one.
    if (line.empty()) {
      open_ = false;
      return;
    }
    if (line.starts_with('@')) {
      // The directive must stand alone or be followed by a space, so "@topics" is refused here,
      // while a bare "@topic" goes on to StartTopic for a more exact message.
      if (line != kTopicDirective && !line.starts_with(std::string(kTopicDirective) + ' '))
        Fail(FormatText(_("unknown directive \"{directive}\"; only \"@topic\" may begin a line "
                          "with \"@\""),
                        {{"directive", line.substr(0, line.find(' '))}}));
      StartTopic(std::string_view(line).substr(kTopicDirective.size()));
      return;
    }
    if (!topic_) Fail(_("text before the first \"@topic\" line"));
    // The marker needs its space: "#5" is ordinary text. A lone "#" is let in so that AddBlock can
    // refuse it as empty.
    if (line == "#" || line.starts_with("# ")) {
      AddBlock(THelpBlockKind::Heading, line, _("a heading needs text after \"#\""));
      open_ = false;
    } else if (line == "-" || line.starts_with("- ")) {
      AddBlock(THelpBlockKind::Bullet, line, _("a bullet item needs text after \"-\""));
      open_ = true;
    } else if (open_) {
      // The line break counts as one space. It is added as plain text, so it never becomes part of
      // a link that ends the line above.
      Append(topic_->Blocks.back(), {{" ", ""}});
      Append(topic_->Blocks.back(), Spans(line));
    } else {
      topic_->Blocks.push_back({THelpBlockKind::Paragraph, Spans(line)});
      open_ = true;
    }
  }

  // A heading or bullet line: its marker, one space, then the text.
  void AddBlock(THelpBlockKind kind, const std::string& line, const char* emptyReason) {
    // Collapse has removed any trailing space, so a marker without text is one character long and
    // the shortest valid line, such as "# a", has three.
    if (line.size() < 3) Fail(emptyReason);
    topic_->Blocks.push_back({kind, Spans(std::string_view(line).substr(2))});
  }

  void StartTopic(std::string_view rest) {
    // The previous topic is closed first, so its lack of text is reported before any fault in the
    // new line.
    FinishTopic();
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    const size_t space = rest.find(' ');
    const std::string id(rest.substr(0, space));
    if (id.empty()) Fail(_("\"@topic\" needs an id and a title"));
    if (!IsValidId(id))
      Fail(FormatText(_("the topic id \"{id}\" must be 1 to {most} lower-case letters, digits "
                        "or \"-\""),
                      {{"id", id}, {"most", std::to_string(kHelpMaxIdLength)}}));
    // Finding the space is enough to prove a title: a collapsed line never ends in one, so
    // something follows it.
    if (space == std::string_view::npos)
      Fail(FormatText(_("the topic \"{id}\" needs a title"), {{"id", id}}));
    // emplace leaves an existing entry alone, so `seen` then gives the line of the first topic
    // with this id.
    const auto [seen, added] = ids_.emplace(id, line_);
    if (!added)
      Fail(FormatText(_("the topic id \"{id}\" is already used on line {line}"),
                      {{"id", id}, {"line", std::to_string(seen->second)}}));
    topic_ = std::make_unique<THelpTopic>();
    topic_->Id = id;
    topic_->Title = std::string(rest.substr(space + 1));
    topic_->Line = line_;
    open_ = false;
  }

  void FinishTopic() {
    if (!topic_) return;
    // The topic's own line is named, as `line_` has already moved on to the next "@topic" or to
    // the end of the text.
    if (topic_->Blocks.empty())
      throw EHelpFileError(fileName_, topic_->Line,
                           FormatText(_("the topic \"{id}\" has no text"), {{"id", topic_->Id}}));
    topics_.push_back(std::move(*topic_));
    topic_.reset();
  }

  // The spans of one collapsed line: plain text and links.
  std::vector<THelpSpan> Spans(std::string_view text) {
    std::vector<THelpSpan> spans;
    while (!text.empty()) {
      const size_t open = text.find('[');
      // Plain text up to the next "[" becomes one span; below this step `text` begins with "[".
      if (open != 0) {
        spans.push_back({std::string(text.substr(0, open)), ""});
        if (open == std::string_view::npos) break;
        text.remove_prefix(open);
      }
      const size_t close = text.find(']');
      if (close == std::string_view::npos) Fail(_("a link is not closed: \"]\" is missing"));
      const std::string_view label = text.substr(1, close - 1);
      if (label.find('[') != std::string_view::npos) Fail(_("a link's text may not hold \"[\""));
      if (label.empty()) Fail(_("a link needs text between \"[\" and \"]\""));
      if (label.front() == ' ' || label.back() == ' ')
        Fail(_("a link's text may not begin or end with a space"));
      if (close + 1 < text.size() && text[close + 1] == '{') {
        spans.push_back(Example(label, text.substr(close + 2)));
        // Steps over "]{", the spoken words and "}": for "[F#]{F sharp}", `close` is 3 and 3 + 2 +
        // 7 + 1 = 13 characters go.
        text.remove_prefix(close + 2 + spans.back().Spoken.size() + 1);
        continue;
      }
      if (close + 1 >= text.size() || text[close + 1] != '(')
        Fail(FormatText(_("\"(\" for a link or \"{\" for spoken words must follow \"[{text}]\""),
                        {{"text", label}}));
      const size_t end = text.find(')', close);
      if (end == std::string_view::npos) Fail(_("a link is not closed: \")\" is missing"));
      // For "[a](using)", `close` is 2 and `end` is 9, so five characters from index 4 are the
      // target.
      const std::string target(text.substr(close + 2, end - close - 2));
      if (!IsValidId(target))
        Fail(FormatText(_("the link target \"{target}\" is not a topic id"), {{"target", target}}));
      links_.push_back({target, line_});
      spans.push_back({std::string(label), target});
      text.remove_prefix(end + 1);
    }
    return spans;
  }

  // A written example and its spoken words, which `rest` begins with up to a "}". The
  // words are taken as written, so that the caller can step over them by their length.
  THelpSpan Example(std::string_view written, std::string_view rest) const {
    const size_t end = rest.find('}');
    if (end == std::string_view::npos)
      Fail(FormatText(_("the spoken words of \"[{text}]\" are not closed: \"}\" is missing"),
                      {{"text", written}}));
    const std::string_view spoken = rest.substr(0, end);
    if (spoken.empty() || spoken.front() == ' ' || spoken.back() == ' ')
      Fail(FormatText(_("the spoken words of \"[{text}]\" are empty or begin or end with a "
                        "space"),
                      {{"text", written}}));
    return {std::string(written), "", std::string(spoken)};
  }

  static bool IsPlain(const THelpSpan& s) { return s.Target.empty() && s.Spoken.empty(); }

  // Adds spans to a block, merging neighbouring plain text.
  static void Append(THelpBlock& block, std::vector<THelpSpan> spans) {
    for (THelpSpan& s : spans) {
      // Links and examples stay spans of their own, even when two stand side by side; only plain
      // text grows the span before it.
      if (IsPlain(s) && !block.Spans.empty() && IsPlain(block.Spans.back()))
        block.Spans.back().Text += s.Text;
      else
        block.Spans.push_back(std::move(s));
    }
  }

  void ResolveLinks() const {
    // Throws directly instead of through Fail, because `line_` is 0 by now and each link carries
    // its own line.
    for (const TPendingLink& link : links_)
      if (!ids_.contains(link.Target))
        throw EHelpFileError(
            fileName_, link.Line,
            FormatText(_("the link target \"{target}\" is not a topic of the file"),
                       {{"target", link.Target}}));
  }

  std::string_view text_;
  const std::string& fileName_;
  int line_ = 0;
  std::vector<THelpTopic> topics_;
  std::unique_ptr<THelpTopic> topic_;  // the topic being read
  bool open_ = false;                  // the last block takes continuation lines
  // Each topic id with the line that introduced it, for spotting duplicates and for checking link
  // targets.
  std::map<std::string, int, std::less<>> ids_;
  std::vector<TPendingLink> links_;
};

}  // namespace

THelpFile THelpFile::Parse(std::string_view text, const std::string& fileName) {
  THelpFile file;
  file.fileName_ = fileName;
  file.topics_ = THelpParser(text, fileName).Run();
  return file;
}

THelpFile THelpFile::Load(const std::string& name) {
  const TDataFile file =
      ReadDataFile(name, kHelpMaxFileSize, LanguageFolders(DataFolders(), Translation::Language()));
  return Parse(file.Bytes, file.Path.string());
}

// Compares ids exactly, letter case included. The result points into this object's topics and must
// not be used after they are gone.
const THelpTopic* THelpFile::Find(std::string_view id) const {
  for (const THelpTopic& t : topics_)
    if (t.Id == id) return &t;
  return nullptr;
}
