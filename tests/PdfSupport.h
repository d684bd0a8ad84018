// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Printed PDF files read back with poppler's tools, apart from the code that wrote them.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool HavePdfTools()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() && !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

inline QString RunPdfTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word pdftotext found on a page, its box in points from the page's corner.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

inline QList<PdfWord> PdfWords(const QString &pdf)
{
    static const QRegularExpression page("<page ");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    const QStringList pages = RunPdfTool("pdftotext", {"-bbox", pdf, "-"}).split(page);
    for (int p = 1; p < pages.size(); ++p) {
        for (const QRegularExpressionMatch &m : word.globalMatch(pages[p])) {
            words.append({p, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                          m.captured(5)});
        }
    }
    return words;
}

// Each page's text, on one line with single spaces. The font's ligatures ("fi") come back as
// characters of their own and are taken apart again.
inline QStringList PdfPages(const QString &pdf)
{
    QStringList pages = RunPdfTool("pdftotext", {"-layout", pdf, "-"}).split('\f');
    pages.removeLast(); // after the last page's form feed
    for (QString &page : pages)
        page = page.normalized(QString::NormalizationForm_KC).simplified();
    return pages;
}
