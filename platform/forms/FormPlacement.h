// Where a window of the program's own (the help viewer, the staff window) opens: beside
// the main window, on the side where the screen has room, so that it covers none of it.
#pragma once

#include "platform/forms/Form.h"

// The bounds for `form` at its present size beside the application's main form: on the
// right where the work area has room for it, else on the left; else, when the form may
// be narrowed down to `minClientWidth`, as wide as the wider side allows; else at the
// work area's edge away from the main form, over as little of it as can be. Its top is
// the main form's, moved so that the form lies within the work area, and it is never
// larger than the work area. With no main form, or the form being it, it stays where it
// is, held to the work area's size.
TRect BesideMainForm(const TForm& form, int minClientWidth);
