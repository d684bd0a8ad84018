// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchFigures.h"

#include "SearchRecord.h"

SearchFigures FiguresOf(const SearchRecord &record)
{
    return record.Figures();
}
