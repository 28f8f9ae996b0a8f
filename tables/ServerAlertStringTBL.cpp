#include "tables/ServerAlertStringTBL.h"

#include "foundation/Debug.h"

std::string ServerAlertStringTBL::GetString(int errCode) {
    const ServerAlertStringData* data = Inst().dicData.Find(errCode);
    if (!data) {
        Debug::LogFormat("[TBL] {0} : ServerAlertString({1}) is not exists!", Inst().ToString(), errCode);
        return {};
    }
    return data->value;
}
