// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether that many bytes can be had at once, now: asked by a front-end
// before it hands work to code that cannot meet a failed allocation (a
// toolkit built without exceptions, a page built without them).
#pragma once

#include <cstddef>

bool memoryAtHand(std::size_t bytes);
