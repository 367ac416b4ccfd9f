// Reads a resource manifest: one "NAME TYPE path" line per resource; the format is
// described at the top of pack_resources.cpp.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct TManifestEntry {
  std::string Name;
  std::string Type;            // BITMAP, ICON or LAYOUT
  std::filesystem::path File;  // resolved against the manifest's folder
  int Line = 0;
};

// Throws Exception("<fileName>:<line>: <what is wrong>") for a malformed manifest.
std::vector<TManifestEntry> ReadManifest(std::string_view text, const std::string& fileName,
                                         const std::filesystem::path& folder);
