// A check of one screen pixel that says where it looked and what it found.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "tests/support/Screenshot.h"

::testing::AssertionResult PixelIs(const TScreenshot& shot, int x, int y, uint32_t rgb);
