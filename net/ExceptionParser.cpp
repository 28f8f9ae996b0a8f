/*
 * Builds the text of an error box from an exception's message and its readable dynamic type name.
 */
#include "net/ExceptionParser.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

std::string ExceptionParser::ToString() const {
    const char* mangled = typeid(handler).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free; when it fails, the mangled
    // name is shown instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return fmt::format("Exception Message : {0}\nException Type : {1}", handler.what(),
                       status == 0 && name ? name.get() : mangled);
}
