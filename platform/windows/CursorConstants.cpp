/*
 * Pairs cursor names with their constants in one table, built on the first call and returned by
 * reference afterwards.
 */
#include "platform/windows/CursorConstants.h"

#include "platform/classes/Types.h"

const TNamedConstants& CursorConstants() {
  static const TNamedConstants names = {
      {"crDefault", crDefault},     {"crArrow", crArrow},   {"crIBeam", crIBeam},
      {"crDrag", crDrag},           {"crHSplit", crHSplit}, {"crVSplit", crVSplit},
      {"crHandPoint", crHandPoint},
  };
  return names;
}
