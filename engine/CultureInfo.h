#pragma once
#include <string>

namespace engine {

// The user-interface culture of the current thread, by its name ("ko-KR"); empty until set.
class CultureInfo {
  public:
    static const std::string& CurrentUICulture();
    static void SetCurrentUICulture(std::string name);
};

}  // namespace engine
