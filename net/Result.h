#pragma once
#include <cstdint>
#include <string>

class PacketRead;

namespace Net {

enum class ReturnCode : std::uint16_t { S_SUCCESS = 0, E_UNKNOWN = 10000 };

// The result of every lobby sender and parser: the server's code (0 is success) and the client's
// (0 none, 0xFFFE request locked, 0xFFFF send failed), with the message's name for texts.
class Result {
  public:
    static constexpr std::uint16_t kLocked = 0xFFFE;
    static constexpr std::uint16_t kFailed = 0xFFFF;

    Result() = default;
    Result(std::uint16_t server, std::uint16_t client) : mServerCode(server), mClientCode(client) {}
    // The server code read from the body as an int16.
    explicit Result(PacketRead& reader);
    Result(std::string packetName, std::uint16_t client)
        : mClientCode(client), mPacketName(std::move(packetName)) {}

    static Result OK() { return {0, 0}; }
    static Result Locked() { return {0, kLocked}; }
    static Result Failed() { return {0, kFailed}; }

    std::uint16_t server() const { return mServerCode; }
    std::uint16_t client() const { return mClientCode; }
    std::uint16_t returnCode() const { return mServerCode; }
    bool isOK() const { return mServerCode == 0 && mClientCode == 0; }
    bool isServerOK() const { return mServerCode == 0; }
    bool isClientOK() const { return mClientCode == 0; }
    void SetServerResult(std::uint16_t code) { mServerCode = code; }
    void SetClientResult(std::uint16_t code) { mClientCode = code; }

    // The text for the user, in the player's language: the server alert text of a failed server
    // code, else the client code's text, else the general text with the message name.
    std::string GetMessage() const;
    // An error line tagged "[NET]" unless the server code is below 10000 and the client code is 0
    // or 0xFFFF.
    void Log() const;
    void DefaultMessage() const;
    // "{server}/{client}".
    std::string ToString() const;

    std::uint16_t mServerCode = 0;
    std::uint16_t mClientCode = 0;
    std::string mPacketName;
};

}  // namespace Net
