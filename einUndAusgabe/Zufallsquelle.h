// SPDX-License-Identifier: MIT
// The random numbers behind EinUndAusgabe::Zufall: one generator for the
// process, seeded from the operating system at its first use.
#pragma once

#include <cstdint>

// The next of a stream of uniformly distributed 64-bit numbers.
std::uint64_t NaechsteZufallszahl();

// Starts the stream anew from a seed of the caller's, so that it is the same
// on every run and every platform. For tests; programs leave the seed to the
// operating system.
void LegeZufallFest(std::uint64_t saat);
