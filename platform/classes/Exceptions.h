// The platform's error classes. Every error carries a message a user can act on.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A layout description that cannot be read; the message names the line and column.
class EReadError : public Exception {
 public:
  EReadError(const std::string& message, int line, int column)
      : Exception("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                  message),
        Line(line),
        Column(column) {}
  int Line;
  int Column;
};

class EResNotFound : public Exception {
  using Exception::Exception;
};
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};
class EComponentError : public Exception {
  using Exception::Exception;
};
class EInvalidOperation : public Exception {
  using Exception::Exception;
};
class EMCIDeviceError : public Exception {
  using Exception::Exception;
};
// The host could not do what was asked (no display, no sound device).
class EHostError : public Exception {
  using Exception::Exception;
};
class EConvertError : public Exception {
  using Exception::Exception;
};
