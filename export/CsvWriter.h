// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A table for a spreadsheet: rows of text fields, the first row the column names. Rows may
// differ in length; an empty field is an empty string.
using CsvTable = QList<QStringList>;

// The tables as one CSV document, one line a row and an empty line between two tables. UTF-8
// with a byte-order mark and CR LF after every line, so that spreadsheet programs read it in
// any language; a field holding a comma, a quote, CR or LF is quoted, its quotes doubled.
QByteArray CsvDocument(const QList<CsvTable> &tables);

// Writes CsvDocument(tables) to `path` through QSaveFile: all of it or, on failure, nothing.
// Returns the error's text, or an empty string when the file is written.
QString WriteCsv(const QString &path, const QList<CsvTable> &tables);
