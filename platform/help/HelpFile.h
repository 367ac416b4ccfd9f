// THelpFile: a help file in the platform's own plain-text format, read strictly.
//
// An example:
//
//   @topic contents Tonmira Help
//   Choose a topic:
//
//   - [Using the window](using)
//   - [The circle of fifths](circle)
//
//   @topic using Using the window
//   # Choosing a key
//   Double-click a key disc. Its signature and scales
//   appear on the right; see [the circle of fifths](circle).
//
//   @topic circle The circle of fifths
//   ...
//
// The rules:
// - The file is UTF-8 text (a leading byte-order mark is skipped) of at most 1 MiB, in
//   lines of at most 1000 bytes ending in LF or CR LF.
// - "@topic <id> <title>" starts a topic. The id is 1 to 64 lower-case letters, digits
//   and "-", unique in the file; the title is the rest of the line and not empty. The
//   first topic is the contents page. Only blank lines may stand before it, and no other
//   line may begin with "@".
// - Inside a topic, blank lines separate blocks, and a topic holds at least one block.
//   "# <text>" is a heading, one line long. "- <text>" starts a bullet item. Any other
//   line starts a paragraph, or continues the paragraph or bullet item right above it;
//   continued lines join with one space.
// - In the text of any block, "[link text](topic-id)" links to a topic of the file. A
//   link stays on one line, its text neither empty nor starting or ending with a space.
//   "[" always begins a link or an example; no other character is special.
// - "[written]{spoken}" is a written example with the words a screen reader says for it:
//   "[F# G#]{F sharp, G sharp}". The page shows the written text, kept on one line, and
//   reads out the spoken words in its place. Both parts stay on one line and are not
//   empty; the spoken words end at the first "}".
// - Runs of spaces and tabs count as one space; other control characters are faults.
//
// Every fault throws EHelpFileError naming the file and the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Limits that keep a damaged or hostile file from costing much.
constexpr size_t kHelpMaxFileSize = 1 << 20;
constexpr size_t kHelpMaxLineLength = 1000;
constexpr size_t kHelpMaxIdLength = 64;

// A piece of a block's text: a link when Target names a topic; a written example when
// Spoken holds the words it is read out as; plain text when both are empty.
struct THelpSpan {
  std::string Text;
  std::string Target;
  std::string Spoken;
  friend bool operator==(const THelpSpan&, const THelpSpan&) = default;
};

enum class THelpBlockKind : uint8_t { Paragraph, Heading, Bullet };

// One block of a topic; its spans hold single spaces only, none at either end.
struct THelpBlock {
  THelpBlockKind Kind = THelpBlockKind::Paragraph;
  std::vector<THelpSpan> Spans;
};

struct THelpTopic {
  std::string Id;
  std::string Title;
  int Line = 0;  // of its "@topic" line
  std::vector<THelpBlock> Blocks;
};

class THelpFile {
 public:
  // Finds, reads and parses the help file `name`, as ReadDataFile finds and reads a data
  // file (it throws its EDataFileError), its translation into the program's language
  // first (LanguageFolders); its path names it in error messages.
  static THelpFile Load(const std::string& name);
  // Parses help text; `fileName` names it in error messages.
  static THelpFile Parse(std::string_view text, const std::string& fileName);

  const std::string& FileName() const { return fileName_; }
  const std::vector<THelpTopic>& Topics() const { return topics_; }
  const THelpTopic& Contents() const { return topics_.front(); }
  // The topic with this id, or null.
  const THelpTopic* Find(std::string_view id) const;

 private:
  THelpFile() = default;

  std::string fileName_;
  std::vector<THelpTopic> topics_;
};
