/*
 * Turns the manifest's text into checked entries, stopping at the first bad line with its number.
 * SourceLines splits the text, and each line is then checked for its field count, name, type and
 * earlier duplicates. Entries own their strings, so they may outlive the text. The files they
 * point to are not opened here.
 */
#include "tools/ResourceManifest.h"

#include <algorithm>
#include <cctype>

#include "tools/SourceLines.h"

namespace {

// Names go into the generated source as string literals, so they keep to a safe alphabet.
bool IsNameChar(char c) {
  // The cast matters: isalnum is undefined for a negative char.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

}  // namespace

std::vector<TManifestEntry> ReadManifest(std::string_view text, const std::string& fileName,
                                         const std::filesystem::path& folder) {
  std::vector<TManifestEntry> entries;
  for (const TSourceLine& line : SourceLines(text)) {
    if (line.Fields.size() != 3)
      FailAt(
          fileName, line.Number,
          "expected \"NAME TYPE path\", found " + std::to_string(line.Fields.size()) + " fields");
    TManifestEntry entry;
    entry.Line = line.Number;
    // Upper case comes before the duplicate check, so "checked" and "CHECKED" collide.
    entry.Name = Upper(line.Fields[0]);
    if (!std::all_of(entry.Name.begin(), entry.Name.end(), IsNameChar))
      FailAt(fileName, line.Number,
             "resource name \"" + std::string(line.Fields[0]) +
                 "\" may hold only letters, digits, '_', '.' and '-'");
    entry.Type = Upper(line.Fields[1]);
    if (entry.Type != "BITMAP" && entry.Type != "ICON" && entry.Type != "LAYOUT")
      FailAt(
          fileName, line.Number,
          "unknown resource type \"" + std::string(line.Fields[1]) + "\" (BITMAP, ICON or LAYOUT)");
    // Name and type together form the key: a BITMAP and an ICON may share a name.
    for (const TManifestEntry& earlier : entries)
      if (earlier.Name == entry.Name && earlier.Type == entry.Type)
        FailAt(fileName, line.Number,
               entry.Type + " " + entry.Name + " is already listed on line " +
                   std::to_string(earlier.Line));
    // An absolute path in the manifest replaces the folder.
    entry.File = folder / std::filesystem::path(line.Fields[2]);
    entries.push_back(std::move(entry));
  }
  return entries;
}
