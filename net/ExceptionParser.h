#pragma once
#include <exception>
#include <string>

// The text an error box shows for an error raised by a message handler: its message and type.
class ExceptionParser {
  public:
    explicit ExceptionParser(const std::exception& ex) : handler(ex) {}
    std::string ToString() const;

  private:
    const std::exception& handler;
};
