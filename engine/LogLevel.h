#pragma once

namespace engine {

// Debug is for the steps of loading and set-up: a program shows it only when asked to.
enum class LogLevel { Debug, Output, Warning, Error };

}  // namespace engine
