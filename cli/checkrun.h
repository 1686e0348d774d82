// SPDX-License-Identifier: MIT
// tarvex-cli --check: the files (or standard input) read a line at a time
// and each working checked as it comes.
#pragma once

#include <QStringList>

#include "cli/checkoutput.h"
#include "cli/streams.h"

namespace tarvex::cli {

struct Environment;

// Checks the workings in `files` in turn ("-" or none: `in`); gives an
// ExitStatus: kExitError when a working has a wrong line or does not end
// with Tarvex's result, kExitIoError when a file could not be read or the
// output not written.
int RunCheck(const QStringList& files, const CheckPresentation& presentation, Input& in, Output& out, Output& err,
             const Environment& environment);

}  // namespace tarvex::cli
