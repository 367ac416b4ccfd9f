/*
 * Holds the process-wide host pointer without owning it; asking before it is set throws.
 */
#include "platform/host/Host.h"

#include <stdexcept>

namespace {
THost* current = nullptr;
}

THost& Host() {
  if (!current) throw std::logic_error("the platform has no host: call InitPlatform first");
  return *current;
}

void SetHost(THost* host) {
  current = host;
}
