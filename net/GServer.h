#pragma once
#include <cstdint>

namespace Net {

// The login state of the lobby connection: logged in once the data messages a login needs have
// arrived. Lives for the run; the login scene resets it.
class GServer {
  public:
    // Not logged in, no data message counted, needCount needed.
    static void OnDefault(std::uint8_t needCount);
    static void OnLogin(bool value);
    // Counts add more data messages and returns the new count.
    static std::uint8_t OnAddLoadDataCount(std::uint8_t add);
    // Stores the count; logged in once it reaches the needed count.
    static void OnLoadDataCount(std::uint8_t value);

    static bool isLogin() { return isLogin_; }
    static std::uint8_t loadDataCount() { return loadDataCount_; }
    static std::uint8_t dataCount() { return dataCount_; }

  private:
    static inline bool isLogin_ = false;
    static inline std::uint8_t loadDataCount_ = 0;
    static inline std::uint8_t dataCount_ = 0;
};

}  // namespace Net
