// SPDX-License-Identifier: MIT
// The user's configuration folder, found by the XDG base directory rules.
#pragma once

#include <QString>

namespace tarvex {

// XDG_CONFIG_HOME when it is an absolute path; otherwise .config in the home
// folder, which is HOME when that is an absolute path and else the effective
// user's home in the user database. Empty when there is no home at all: a
// relative or empty path would put the user's files wherever the program
// happened to start.
QString ConfigHome();

}  // namespace tarvex
