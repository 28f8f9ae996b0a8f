#include "screens/login/Login_PatchAnalisys.h"

#include "model/Utility.h"
#include "net/Config.h"

void Login_PatchAnalisys::Enter() {
    if (LoginScene* s = scene.get()) s->UpdateText(999005);
    if (!Config::isPatchMode()) return Move(LoginSequence::LOADRESC);
    Error(Manage::Utility::GetString(999024));
}
