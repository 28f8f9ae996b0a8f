/*
 * Numbers the login steps and pairs each with its name. The numbers travel as plain ints through
 * LoginScene::OnMove, and the names appear in its error box.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The states of the login sequence, in the order a start runs them.
enum class LoginSequence {
    none = -1,
    INIT = 0,
    CONFIG = 1,
    PLATFORM = 2,
    SERVICE = 3,
    MAINTANCE = 4,
    PATCH_ANALISYS = 5,
    PATCH_DOWNLOAD = 6,
    LOADRESC = 7,
    CONNECT = 8,
};

template <>
struct EnumNames<LoginSequence> {
    using L = LoginSequence;
    // A new state needs a row here as well as its enumerator, since nothing ties the two lists
    // together.
    static constexpr std::pair<L, std::string_view> entries[] = {
        {L::none, "none"},
        {L::INIT, "INIT"},
        {L::CONFIG, "CONFIG"},
        {L::PLATFORM, "PLATFORM"},
        {L::SERVICE, "SERVICE"},
        {L::MAINTANCE, "MAINTANCE"},
        {L::PATCH_ANALISYS, "PATCH_ANALISYS"},
        {L::PATCH_DOWNLOAD, "PATCH_DOWNLOAD"},
        {L::LOADRESC, "LOADRESC"},
        {L::CONNECT, "CONNECT"},
    };
};
