// SPDX-License-Identifier: GPL-3.0-or-later
// Every allocation of the process, on any thread, through malloc and its kin (operator new
// ends there too): the bench reads the count before and after a movement.
#pragma once

namespace counting {
long allocations();
// Between the two, the call stack of each allocation is kept (without allocating); stopTrace
// writes them to `fd`, one block after "--" each.
void startTrace();
void stopTrace(int fd);
} // namespace counting
