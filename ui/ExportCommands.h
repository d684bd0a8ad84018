// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DepthFirstTrace.h"
#include "ExportOptions.h"
#include "PathSearch.h"
#include "PictureExport.h"
#include "ReplayFrames.h"
#include "Worksheet.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QPagedPaintDevice;
class QWidget;
struct SearchRecord;

// The window's state the commands read, all owned by the window.
struct ExportedState {
    MazeGrid &maze;
    const SearchRecord &lastSearch;
    const MazePicture &picture;
    const SpriteStrips &strips;
    const RunnerState &runner;
    const PathBuffer &path;
};

// File, Export and File, Print Worksheet: what leaves the program. The commands read the
// window's state and change none of it; Cancel in any of their dialogs writes nothing.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    // The state is read when a command runs; messages go to `showMessage`. Dialogs open over
    // `window`.
    ExportCommands(QWidget *window, const ExportedState &state, std::function<void(const QString &)> showMessage);

    // The score of the last trace, if there is one; below the comparison in the figures.
    std::function<std::optional<TraceScore>()> LastTraceScore;

    // The search that filled the record, with its settings as they were.
    void SearchRan(const PathSearch &search) { lastSearch_ = search; }

    // Picture: the options, the file dialog, then the picture. `initial` is what the window
    // shows now; `searchArea` the cells a search may enter now.
    void ExportPicture(const PictureOptions &initial, const QRect &searchArea);
    // The picture itself; false with a message when it cannot be written.
    bool WritePicture(const QString &fileName, const PictureOptions &options, const QRect &searchArea);
    PictureExport Picture(const PictureOptions &options, const QRect &searchArea) const;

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

    // Replay as animation: the options, the file dialog, then the frames written one by one
    // under a progress dialog whose Cancel leaves no file. `pace` is the replay's, offered first.
    void ExportReplay(double pace);
    // Says how far it has come, frames done of about how many; false stops the export.
    using Progress = std::function<bool(std::size_t done, std::size_t expected)>;
    // The animation itself: true once the file is in place; false when stopped or failed
    // (with a message), and no file then.
    bool WriteAnimation(const QString &fileName, const AnimationOptions &options, const Progress &progress = {});
    // The size of its frames.
    QSize AnimationSize(const AnimationOptions &options) const;

    // Created on first use, so that tests can reach them.
    QFileDialog *FiguresDialog();

private:
    static QString TooLarge();
    void TooLargeForAWorksheet();

    ReplaySource Replay() const;

    QWidget *window_;
    ExportedState state_;
    MazeGrid &maze_;
    const SearchRecord &record_;
    std::function<void(const QString &)> showMessage_;
    PathSearch lastSearch_;
    QPointer<QFileDialog> figuresDialog_;
};
