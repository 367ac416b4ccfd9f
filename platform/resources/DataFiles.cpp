#include "platform/resources/DataFiles.h"

#include <system_error>

#include "platform/classes/Object.h"

namespace fs = std::filesystem;

namespace {

template <typename TAccept>
std::optional<fs::path> Find(const fs::path& folder, const std::string& name, TAccept accept) {
  std::optional<fs::path> best;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!SameText(entry, name) || !accept(*it)) continue;
    if (entry == name) return it->path();
    if (!best || entry < best->filename().string()) best = it->path();
  }
  return best;
}

}  // namespace

std::optional<fs::path> FindIgnoringCase(const fs::path& folder, const std::string& name) {
  return Find(folder, name, [](const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_regular_file(ec);
  });
}

std::optional<fs::path> FindEntryIgnoringCase(const fs::path& folder, const std::string& name) {
  return Find(folder, name, [](const fs::directory_entry&) { return true; });
}
