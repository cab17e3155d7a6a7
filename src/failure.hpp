// How the process ends. It tears nothing down: the system reclaims a large term table far faster.
#pragma once

#include <exception>

namespace qe {

inline constexpr int failure_status = 2;

// Has exhausted memory and unwritable files reported, where they would otherwise kill the process.
void trap_failures();

// Throws if anything written to standard output so far has been lost.
void flush_output();

[[noreturn]] void exit_with(const std::exception& failure);
// Throws instead if the output cannot be written.
[[noreturn]] void exit_with_success();

}  // namespace qe
