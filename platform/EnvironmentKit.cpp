#include "platform/EnvironmentKit.h"

#include "engine/Application.h"

namespace service {

int EnvironmentKit::LanguageCode() { return static_cast<int>(engine::Application::systemLanguage()); }

}  // namespace service
