// Writes a component and the components nested in it as a layout description that
// ReadLayout reads back to the same property values.
#pragma once

#include <string>

class TComponent;

// Writes the root, then recursively the children that GetChildren reports for it. A
// property is left out when it is read-only, when its Stored test fails or when it holds
// its declared default; an event is written only when the description bound it (its
// BoundMethods entry). Throws EComponentError for a component that has no name.
std::string WriteLayout(const TComponent& root);
