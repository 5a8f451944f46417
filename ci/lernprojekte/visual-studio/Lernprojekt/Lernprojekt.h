// SPDX-License-Identifier: MIT
// The template's header, with the library in place of <iostream>.
#pragma once

#include <string>

#include <einUndAusgabe/EinUndAusgabe.h>
