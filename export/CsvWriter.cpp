// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CsvWriter.h"

#include <QSaveFile>

#include <algorithm>

namespace {

QString Field(const QString &text)
{
    // A field is quoted only when it holds a comma, a quote, CR or LF.
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quoted = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); });
    if (!quoted)
        return text;
    QString doubled = text;
    // Example: a"b becomes "a""b".
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

void AddLine(QString &document, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            document += QLatin1Char(',');
        document += Field(fields[i]);
    }
    // Every line, the last included, ends in CR LF.
    document += QStringLiteral("\r\n");
}

} // namespace

QByteArray CsvDocument(const QList<CsvTable> &tables)
{
    QString document;
    for (qsizetype t = 0; t < tables.size(); ++t) {
        if (t > 0)
            document += QStringLiteral("\r\n");
        for (const QStringList &row : tables[t])
            AddLine(document, row);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + document.toUtf8();
}

QString WriteCsv(const QString &path, const QList<CsvTable> &tables)
{
    QSaveFile file(path);
    const QByteArray document = CsvDocument(tables);
    // A short write counts as failure, and without a commit the file at the path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        return file.errorString();
    return {};
}
