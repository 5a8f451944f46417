// SPDX-License-Identifier: MIT
// What each compiler takes in words of its own, under one name.
#pragma once

// Keeps a function out of line: a rare path out of a frequent one's way. cl
// warns of an attribute of another compiler's namespace (C5030) and takes
// its own form instead.
#if __has_cpp_attribute(gnu::noinline)
#define EINUNDAUSGABE_NICHT_EINGEBETTET [[gnu::noinline]]
#elif defined(_MSC_VER)
#define EINUNDAUSGABE_NICHT_EINGEBETTET __declspec(noinline)
#else
#define EINUNDAUSGABE_NICHT_EINGEBETTET
#endif
