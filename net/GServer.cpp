/*
 * Login state held in static fields: counted data messages pass through OnLoadDataCount, which
 * turns the login on at the needed count.
 */
#include "net/GServer.h"

#include "foundation/Debug.h"

namespace Net {

void GServer::OnDefault(std::uint8_t needCount) {
    isLogin_ = false;
    loadDataCount_ = 0;
    dataCount_ = needCount;
}

void GServer::OnLogin(bool value) {
    Debug::LogFormat("[NET] Login : {0} > {1}", isLogin_, value);
    isLogin_ = value;
}

std::uint8_t GServer::OnAddLoadDataCount(std::uint8_t add) {
    OnLoadDataCount(static_cast<std::uint8_t>(loadDataCount_ + add));
    return loadDataCount_;
}

void GServer::OnLoadDataCount(std::uint8_t value) {
    Debug::LogFormat("[NET] LoadDataCount : {0} > {1}", loadDataCount_, value);
    loadDataCount_ = value;
    // Only ever sets the flag; a lower count leaves it until OnDefault or OnLogin(false).
    if (loadDataCount_ >= dataCount_) isLogin_ = true;
}

}  // namespace Net
