#pragma once

namespace engine {

enum class LogLevel { Output, Warning, Error };

}  // namespace engine
