// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PathSearch.h"
#include "Worksheet.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QFileDialog;
class QPagedPaintDevice;
class QWidget;
struct SearchRecord;

// File, Export and File, Print Worksheet: what leaves the program. The commands read the
// window's state and change none of it; Cancel in any of their dialogs writes nothing.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    // `maze` and `lastSearch` are the window's, read when a command runs; messages go to
    // `showMessage`. Dialogs open over `window`.
    ExportCommands(QWidget *window, MazeGrid &maze, const SearchRecord &lastSearch,
                   std::function<void(const QString &)> showMessage);

    // The search that filled the record, with its settings as they were.
    void SearchRan(const PathSearch &search) { lastSearch_ = search; }

    // Figures: the file dialog, then the comparison table of the last search's start and
    // destination as CSV.
    void ExportFigures();
    // The CSV itself; false with a message when it cannot be written.
    bool WriteFigures(const QString &fileName);

    // Print Worksheet: the print dialog, then the worksheet of the last search. A searched
    // area too large for 5 mm cells is said in a message, and nothing is printed.
    void PrintWorksheet();
    // The worksheet on `device`'s pages; false with a message when its cells are too small.
    bool PrintWorksheetOn(QPagedPaintDevice &device);
    WorksheetContent Worksheet() const;
    WorksheetTexts WorksheetWords() const;

    // Created on first use, so that tests can reach them.
    QFileDialog *FiguresDialog();

private:
    void TooLargeForAWorksheet();

    QWidget *window_;
    MazeGrid &maze_;
    const SearchRecord &record_;
    std::function<void(const QString &)> showMessage_;
    PathSearch lastSearch_;
    QPointer<QFileDialog> figuresDialog_;
};
