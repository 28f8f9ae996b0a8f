#pragma once

// The login platforms an account can use or be linked to; the numbers are the plug-in's codes.
enum class LoginType { None = -1, Facebook = 0, Apple = 2, Guest = 1000, GooglePlay = 1001 };
