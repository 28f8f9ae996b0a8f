#pragma once
#include <functional>
#include <string>

namespace testsupport {

// Steps the world, letting the network answer between frames, until done or `steps` frames.
bool StepWithNetwork(const std::function<bool()>& done, int steps);
// Connects the network manager to the lobby, logs the device in and applies the account's game
// and card data as the login does; false when the data never came within `steps` frames a wait.
bool LogInAndLoad(const std::string& device, int steps);

}  // namespace testsupport
