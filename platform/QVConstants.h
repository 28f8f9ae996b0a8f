/*
 * Names the integer codes exchanged with the plug-in, grouped by service mode, orientation,
 * platform, response kind and response code. The numbers are explicit because the plug-in shares
 * them, so they can't be renumbered.
 */
#pragma once

namespace Zelt::Platform {

// The code tables that cross the platform plug-in's boundary, as the plug-in numbers them.
class QVConstants {
  public:
    enum class EServiceMode { EServiceModeAlpha = -1, EServiceModeBeta = 0, EServiceModeReal = 1 };
    enum class EScreenOrientation {
        EScreenOrientationAll = 0,
        EScreenOrientationPortrait = 1,
        EScreenOrientationLandScape = 3
    };
    // LoginType repeats five of these values, such as 1000 for a guest; keep both equal.
    enum class EPlatformType {
        EPlatformTypeNone = -1,
        EPlatformTypeFacebook = 0,
        EPlatformTypeGooglePlus = 1,
        EPlatformTypeApple = 2,
        EPlatformTypeGuest = 1000,
        EPlatformTypeGooglePlay = 1001,
        EPlatformTypeGameCenter = 1002,
        EPlatformTypeAuto = 10000,
    };
    enum class EResponseType { EResponseTypeOK = 0, EResponseTypeError = 1 };
    // Zero is success; EResponseCodeLoginCanceled is the -3 that LoginKit::FailedLoginText answers
    // with the cancel text.
    enum class EResponseCode {
        EResponseCodeOK = 0,
        EResponseCodeFail = -1,
        EResponseCodeError = -2,
        EResponseCodeLoginCanceled = -3,
        EResponseCodeLoginFailedApple = -4,
        EResponseCodeBlockUser = 100,
        EResponseCodeResponseAlreadyLinked = 201,
        EResponseCodeNetworkError = -1000,
        EResponseCodeRequestError = -1001,
        EResponseCodeResponseError = -1002,
    };
};

}  // namespace Zelt::Platform
