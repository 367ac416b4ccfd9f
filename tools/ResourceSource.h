// Writes the C++ source that holds packed resources and registers them at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TPackedResource {
  std::string Name;
  std::string Type;
  std::vector<uint8_t> Data;
};

std::string ResourceSource(const std::vector<TPackedResource>& resources,
                           const std::string& manifestName);
