#pragma once
#include <optional>
#include <string>
#include <string_view>

// The platform account as the plug-in reports it, read from its JSON text. Lives in memory only.
class QVUser {
  public:
    // No record for an empty text or one that is not a JSON object. Text fields are the values'
    // text forms; the three flags are true for a JSON true or the texts "1" and "true".
    static std::optional<QVUser> FromJson(std::string_view json);

    std::string uid, platformUID, provider, gameID, email, name, pictureURL, gender, market;
    std::string accessToken, refreshToken, locale, pushToken, gameToken;
    bool isLinked = false;
    std::string facebookID, googlePlusID, googlePlayID, facebookEmail, googlePlusEmail, googlePlayEmail,
        appleID, blockReason, blockStartDate, blockEndDate;
    bool isAgreedPush = false;
    bool isAgreedNightPush = false;
    // The whole JSON text as received; it holds the tokens, so it is never logged.
    std::string stream;

    const std::string& toString() const { return stream; }
};
