#pragma once

namespace engine {

// The device's system language, numbered as the host's language list. The host names the languages
// it tells apart; every other one reads as Unknown.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    Japanese = 22,
    Korean = 23,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

}  // namespace engine
