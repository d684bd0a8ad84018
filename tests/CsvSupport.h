// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A reader as RFC 4180 has it, apart from the writer: CR LF ends a record outside quotes, a
// quoted field may hold commas, line ends and doubled quotes. Records come back as lists of
// fields; an empty line is an empty list.
inline QList<QStringList> ParseCsv(const QString &text, QString *error)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool lineHasField = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.isEmpty()) {
            quoted = true;
            lineHasField = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
            lineHasField = true;
        } else if (c == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n') {
                *error = QString("a bare CR at %1").arg(i);
                return {};
            }
            if (lineHasField || !field.isEmpty())
                fields << field;
            records << fields;
            fields.clear();
            field.clear();
            lineHasField = false;
            ++i;
        } else if (c == '\n' || c == '"') {
            *error = QString("a bare %1 at %2").arg(c == '\n' ? "LF" : "quote").arg(i);
            return {};
        } else {
            field += c;
        }
    }
    if (quoted || lineHasField || !field.isEmpty())
        *error = "the last line has no CR LF";
    return records;
}
