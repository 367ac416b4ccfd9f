// The cursor names a layout description may use.
#pragma once

#include "platform/classes/Object.h"

const TNamedConstants& CursorConstants();
