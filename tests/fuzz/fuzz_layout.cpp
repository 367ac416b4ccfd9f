// Arbitrary text for the layout reader: it either reads it or throws an Exception, and
// what it read writes back as a description that reads again to the same description.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/classes/Exceptions.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "tests/platform/layout/LayoutProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterProbeClasses(), true);
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TProbeForm form;
  try {
    ReadLayout(form, text, "fuzz");
  } catch (const Exception&) {
    return 0;
  }
  const std::string written = WriteLayout(form);
  TProbeForm copy;
  ReadLayout(copy, written, "written");
  if (WriteLayout(copy) != written) __builtin_trap();
  return 0;
}
