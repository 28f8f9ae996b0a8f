/*
 * Turns a request's server and client codes into user text and log lines. GetMessage looks at the
 * server code first and the client code after it, and Log reuses that text when the pair of codes
 * is worth an error line.
 */
#include "net/Result.h"

#include "engine/Log.h"
#include "model/Utility.h"
#include "net/PacketRead.h"
#include "tables/ServerAlertStringTBL.h"

namespace Net {

namespace {

// The general text of a result, with the code and the message in brackets.
constexpr int kResultText = 999018;
// "The request is still waiting for its answer."
constexpr int kLockedText = 999020;

// A code without a name here comes back as its decimal number, so 123 gives "123".
std::string CodeName(std::uint16_t code) {
    switch (static_cast<ReturnCode>(code)) {
        case ReturnCode::S_SUCCESS:
            return "S_SUCCESS";
        case ReturnCode::E_UNKNOWN:
            return "E_UNKNOWN";
    }
    return std::to_string(code);
}

}  // namespace

// The cast back to unsigned restores codes above 32767: 50000 is read as -15536 and becomes 50000
// again. The client code stays 0 and the packet name empty.
Result::Result(PacketRead& reader) : mServerCode(static_cast<std::uint16_t>(reader.ReadInt16())) {}

std::string Result::GetMessage() const {
    if (mServerCode != 0) {
        std::string text = ServerAlertStringTBL::GetString(mServerCode);
        if (!text.empty()) return text;
        // Reached when the table has no text for the code. Server code 123 ends in ":: S123 )"
        // after the packet name.
        return fmt::format("{0} ( {2} :: S{1} )", Manage::Utility::GetString(kResultText),
                           CodeName(mServerCode), mPacketName);
    }
    // Must precede the general client test, which would also match kLocked.
    if (mClientCode == kLocked)
        return fmt::format("{0} ( C{1} )", Manage::Utility::GetString(kLockedText), mClientCode);
    if (mClientCode != 0)
        return fmt::format("{0} ( {2} :: C{1} )", Manage::Utility::GetString(kResultText), mClientCode,
                           mPacketName);
    return fmt::format("{0} ( {1} )", Manage::Utility::GetString(kResultText), mPacketName);
}

void Result::Log() const {
    // Server code 400 with client code 0 stays silent, while a locked request is logged even with
    // server code 0.
    if (mServerCode < 10000 && (mClientCode == 0 || mClientCode == kFailed)) return;
    engine::Log::Error("[NET] {0} >> {1} :: ( S{2}, C{3} )", GetMessage(), mPacketName, mServerCode,
                       mClientCode);
}

void Result::DefaultMessage() const {
    engine::Log::Error("[NET] ({2}) Result code is [ {0} ( {1} ) ] ", CodeName(mServerCode), mServerCode,
                       mPacketName);
}

std::string Result::ToString() const { return fmt::format("{0}/{1}", mServerCode, mClientCode); }

}  // namespace Net
