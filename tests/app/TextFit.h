// Whether every text a window shows fits the control that shows it: each text laid out as
// its control lays it out, in the control's font, against the room the control gives it.
// A text that would be cut off or spill over is named with what it needs and what it has.
#pragma once

#include <string>
#include <vector>

class TComponent;
class TForm;
class TUi;

// The texts of `root` and the components it owns, at any depth, that do not fit. A
// control of a kind this does not know how to measure is named too, so that a new kind
// cannot go unchecked.
std::vector<std::string> TextsThatDoNotFit(const TComponent& root);

// The same for the form's menu bar: every title within the bar, every menu within the
// window. Each menu is opened with the keyboard, as a user would, and closed again.
std::vector<std::string> MenuTextsThatDoNotFit(TForm& form, TUi& ui);
