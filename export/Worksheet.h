// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WorksheetContent.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

// The words on a worksheet, in the reader's language.
struct WorksheetTexts {
    QString taskTitle;
    QString answerTitle;
    // The search and its settings.
    QString search;
    QString instruction;
    // The search's figures, under the answer.
    QString figures;
    // The legend's words.
    QString start;
    QString destination;
    QString deadEnd;
    QString cut;
    QString route;
};

// The paper a worksheet starts on: Letter where the locale measures in US units, else A4.
QPageSize WorksheetPaper(const QLocale &locale = QLocale::system());

// A cell smaller than this on paper has no room for its number.
constexpr qreal SmallestCellMm = 5.0;

// Where a worksheet's parts lie on a page, in points (1/72 inch) from the page's corner:
// the headings above, the cells as large as the page allows with their coordinates left
// and above, the legend and the figures below.
class WorksheetLayout {
public:
    WorksheetLayout(const QPageLayout &page, std::int32_t columns, std::int32_t rows);

    // The cells are at least SmallestCellMm wide.
    bool Fits() const;
    qreal CellPoints() const { return cell_; }
    QRectF CellRect(CellXY cell) const;
    // The cells, coordinates not included.
    QRectF GridRect() const { return grid_; }
    // Where the page may be painted.
    QRectF PaintRect() const { return paint_; }
    QRectF HeadingRect() const;
    QRectF FooterRect() const;

private:
    QRectF paint_;
    qreal cell_ = 0;
    QRectF grid_;
};

// Paints the task on one page and the answer on the next. A sheet whose cells would be
// smaller than SmallestCellMm on the device's page is not painted at all: false.
bool PaintWorksheet(QPagedPaintDevice &device, const WorksheetContent &content, const WorksheetTexts &texts);
