// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A texture's name in plain words, in the user's language: "WATER" is "water".
QString TextureName(const QString &imageName);
