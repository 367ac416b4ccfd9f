// Reads a layout description (the format is described at the top of LayoutReader.cpp)
// into a root component: it names the root, creates the nested components with the root
// as their owner, sets their published properties, binds events to the root's methods,
// fixes up references and then calls Loaded() on everything it read.
#pragma once

#include <string_view>

class TComponent;

// Throws EReadError at the line and column of the first fault; sourceName (a resource
// or file name) is named in the message. Components created before the fault stay owned
// by the root.
void ReadLayout(TComponent& root, std::string_view text, std::string_view sourceName);
