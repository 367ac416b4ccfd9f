// A help file that cannot be found, read or understood. The message names the file and,
// for a fault in its text, the line, so the author can go straight to it.
#pragma once

#include <string>

#include "platform/classes/Exceptions.h"
#include "platform/classes/Translation.h"

class EHelpFileError : public Exception {
 public:
  // Line 0 is a fault of the file as a whole (missing, unreadable, too large, empty).
  EHelpFileError(const std::string& fileName, int line, const std::string& reason)
      : Exception(
            line > 0 ? FormatText(
                           _("Cannot show the help file \"{file}\": line {line}: "
                             "{reason}"),
                           {{"file", fileName}, {"line", std::to_string(line)}, {"reason", reason}})
                     : FormatText(_("Cannot show the help file \"{file}\": {reason}"),
                                  {{"file", fileName}, {"reason", reason}})),
        FileName(fileName),
        Line(line),
        Reason(reason) {}

  std::string FileName;
  int Line;
  std::string Reason;
};
