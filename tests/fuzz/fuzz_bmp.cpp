// Arbitrary bytes for the BMP reader: it either decodes them or throws EInvalidGraphic,
// and what it decodes writes back and reads again as the same picture.
#include <cstddef>
#include <cstdint>

#include "platform/classes/Exceptions.h"
#include "platform/graphics/Bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TBmpImage image;
  try {
    image = DecodeBmp({data, size});
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const TBmpImage again = DecodeBmp(EncodeBmp(image));
  if (again.Width != image.Width || again.Height != image.Height ||
      again.Palette != image.Palette || again.Pixels != image.Pixels)
    __builtin_trap();
  return 0;
}
