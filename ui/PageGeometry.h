// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// The client size every page of the window is designed for.
inline constexpr QSize DesignedPageSize{626, 416};
