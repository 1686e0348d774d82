// SPDX-License-Identifier: MIT
// How the C library serves the large blocks that a long expression needs.
#pragma once

namespace tarvex {

// Keeps every block of 128 KiB or more in a mapping of its own for the
// whole run. glibc otherwise raises that limit each time it gives such a
// block back; the growing buffers of a long calculation then come from the
// heap, are copied on every growth, and the room they outgrew stays with
// the program. Called first thing in main; nothing with another C library.
void MapLargeBlocks();

}  // namespace tarvex
