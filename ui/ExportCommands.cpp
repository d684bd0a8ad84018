// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExportCommands.h"

#include "ComparisonWindow.h"
#include "CsvWriter.h"
#include "SearchNarration.h"
#include "SearchRecord.h"
#include "SettingsComparison.h"
#include "StatusLine.h"
#include "TraceSentences.h"

#include "ExportDialogs.h"
#include "ReplayController.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace {

// Indexed [apriori][eliminateLoops], with each bool used as 0 or 1.
const char *const SearchNames[2][2] = {
    {QT_TRANSLATE_NOOP("ExportCommands", "Depth-first search, apriori knowledge off, loop elimination off"),
     QT_TRANSLATE_NOOP("ExportCommands", "Depth-first search, apriori knowledge off, loop elimination on")},
    {QT_TRANSLATE_NOOP("ExportCommands", "Depth-first search, apriori knowledge on, loop elimination off"),
     QT_TRANSLATE_NOOP("ExportCommands", "Depth-first search, apriori knowledge on, loop elimination on")},
};

// A looping animation rests on its last frame, so that the result can be seen.
constexpr int LastFrameMs = 3000;

} // namespace

// The object is a child of `window`, which deletes it. Every failure is reported through
// showMessage.
ExportCommands::ExportCommands(QWidget *window, const ExportedState &state,
                               std::function<void(const QString &)> showMessage)
    : QObject(window), window_(window), state_(state), maze_(state.maze), record_(state.lastSearch),
      showMessage_(std::move(showMessage))
{
}

PictureExport ExportCommands::Picture(const PictureOptions &options, const QRect &searchArea) const
{
    // The whole maze, or the cells of `searchArea`. The labels for the picture's marks are
    // translated in the StatusLine context.
    const QRect cells = options.area == PictureArea::WholeMaze ? QRect(0, 0, maze_.MazeSizeX, maze_.MazeSizeY) : searchArea;
    return PictureExport(maze_, state_.picture, cells, options,
                         {StatusLine::tr("route"), StatusLine::tr("dead end"), StatusLine::tr("cut"),
                          StatusLine::tr("route found"), StatusLine::tr("shortest route")});
}

void ExportCommands::ExportPicture(const PictureOptions &initial, const QRect &searchArea)
{
    // The dialog calls back for each choice to show the resulting size. Capturing by reference is
    // fine because the dialog runs and ends inside this call.
    PictureExportDialog options(initial, [&](const PictureOptions &o) { return Picture(o, searchArea).Size(); },
                                window_);
    if (options.exec() != QDialog::Accepted)
        return;
    const PictureOptions chosen = options.Options();
    const bool png = chosen.format == PictureFormat::Png;
    QFileDialog files(window_, tr("Export picture"));
    files.setObjectName("PictureSaveDialog");
    files.setAcceptMode(QFileDialog::AcceptSave);
    // The filter and the default suffix follow the format chosen in the options dialog, so a name
    // typed without an extension gets the right one.
    files.setNameFilters({png ? tr("PNG pictures (*.png)") : tr("SVG drawings (*.svg)")});
    files.setDefaultSuffix(png ? "png" : "svg");
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    WritePicture(files.selectedFiles().constFirst(), chosen, searchArea);
}

// The size limit is checked before anything is written. An empty error string means success, and
// the result is returned as a bool for callers that write without dialogs.
bool ExportCommands::WritePicture(const QString &fileName, const PictureOptions &options, const QRect &searchArea)
{
    const PictureExport picture = Picture(options, searchArea);
    QString error;
    if (!picture.FitsTheLimit())
        error = TooLarge();
    else
        error = picture.Write(fileName);
    if (error.isEmpty())
        return true;
    showMessage_(tr("The picture could not be written to %1: %2").arg(QDir::toNativeSeparators(fileName), error));
    return false;
}

QString ExportCommands::TooLarge()
{
    // %L1 writes the limit with the locale's digit grouping.
    return tr("the picture would be larger than %L1 pixels a side").arg(MaxPictureSide);
}

// The dialog is made on first use and kept as a child of the window. Later exports reuse the same
// dialog instead of starting a fresh one.
QFileDialog *ExportCommands::FiguresDialog()
{
    if (!figuresDialog_) {
        figuresDialog_ = new QFileDialog(window_, tr("Export figures"));
        figuresDialog_->setObjectName("FiguresSaveDialog");
        figuresDialog_->setAcceptMode(QFileDialog::AcceptSave);
        figuresDialog_->setNameFilters({tr("Spreadsheet files (*.csv)")});
        figuresDialog_->setDefaultSuffix("csv");
    }
    return figuresDialog_;
}

void ExportCommands::ExportFigures()
{
    QFileDialog *dialog = FiguresDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    WriteFigures(dialog->selectedFiles().constFirst());
}

bool ExportCommands::WriteFigures(const QString &fileName)
{
    // The comparison is worked out again, on the current maze, for the start and goal of the last
    // search.
    const CellXY start{lastSearch_.StartX, lastSearch_.StartY};
    const CellXY goal{lastSearch_.GoalX, lastSearch_.GoalY};
    const SettingsComparison comparison = CompareSettings(maze_, start, goal);
    // The comparison table always comes first. A score table follows only when LastTraceScore is
    // set and returns a score.
    QList<CsvTable> tables{ComparisonWindow::TableFields(comparison)};
    if (const std::optional<TraceScore> score = LastTraceScore ? LastTraceScore() : std::nullopt)
        tables << ScoreFields(*score);
    const QString error = WriteCsv(fileName, tables);
    if (error.isEmpty())
        return true;
    showMessage_(tr("The figures could not be written to %1: %2").arg(QDir::toNativeSeparators(fileName), error));
    return false;
}

WorksheetContent ExportCommands::Worksheet() const
{
    // The searched area, all of it.
    const CellXY goal{lastSearch_.GoalX, lastSearch_.GoalY};
    // Queue searches (breadth-first and A*) and depth-first searches each get their own worksheet,
    // over the searched area of the record.
    if (record_.TakesFromQueue())
        return QueueWorksheet(maze_, record_.Area.Columns, record_.Area.Rows, goal, record_);
    return DepthFirstWorksheet(maze_, record_.Area.Columns, record_.Area.Rows, goal, record_);
}

WorksheetTexts ExportCommands::WorksheetWords() const
{
    WorksheetTexts texts;
    texts.taskTitle = tr("Worksheet: trace the search");
    texts.answerTitle = tr("Worksheet: the answer");
    switch (record_.Kind) {
    case SearchKind::DepthFirst:
        // The depth-first title names the two settings, picked from SearchNames by the last
        // search's flags.
        texts.search = tr(SearchNames[lastSearch_.UseApriori][lastSearch_.EliminateLoops]);
        texts.instruction =
            tr("Number the cells in the order the depth-first search enters them. Cross out the dead ends.");
        break;
    case SearchKind::BreadthFirst:
        texts.search = tr("Breadth-first search");
        texts.instruction = tr("Number the cells in the order the breadth-first search takes them from the queue.");
        break;
    case SearchKind::AStar:
        texts.search = tr("A* search");
        texts.instruction = tr("Number the cells in the order the A* search takes them from the queue.");
        break;
    }
    texts.figures = FiguresSentence(FiguresOf(record_));
    texts.start = tr("start");
    texts.destination = tr("destination");
    texts.deadEnd = tr("dead end");
    texts.cut = tr("cut from the route");
    texts.route = tr("route");
    return texts;
}

void ExportCommands::TooLargeForAWorksheet()
{
    showMessage_(tr("The searched area is too large for a worksheet: on this paper its cells would be smaller than "
                    "%L1 mm, too small for their numbers.")
                     .arg(SmallestCellMm));
}

void ExportCommands::PrintWorksheet()
{
    // The paper size is set before the fit check, so the check measures the page that will be
    // used.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(WorksheetPaper());
    printer.setDocName(tr("Wendmark worksheet"));
    const WorksheetContent sheet = Worksheet();
    // The check runs before the print dialog, so an area that is too large is reported without
    // first asking for a printer.
    if (!WorksheetLayout(printer.pageLayout(), sheet.columns, sheet.rows).Fits()) {
        TooLargeForAWorksheet();
        return;
    }
    QPrintDialog dialog(&printer, window_);
    dialog.setObjectName("WorksheetPrintDialog");
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The paper may be changed in the dialog, so PrintWorksheetOn reports again if the worksheet
    // no longer fits.
    PrintWorksheetOn(printer);
}

bool ExportCommands::PrintWorksheetOn(QPagedPaintDevice &device)
{
    // PaintWorksheet returns false when the sheet does not fit the device, and that is reported as
    // too large.
    if (PaintWorksheet(device, Worksheet(), WorksheetWords()))
        return true;
    TooLargeForAWorksheet();
    return false;
}

ReplaySource ExportCommands::Replay() const
{
    return {state_.maze,   state_.picture, state_.strips, state_.runner, state_.path, state_.lastSearch,
            {lastSearch_.GoalX, lastSearch_.GoalY}};
}

QSize ExportCommands::AnimationSize(const AnimationOptions &options) const
{
    return ReplayFrames::FrameSize(ReplayFrames::AreaPixels(record_).size(), options);
}

void ExportCommands::ExportReplay(double pace)
{
    AnimationOptions initial;
    initial.stepsPerSecond = pace;
    // The dialog offers the same paces as the replay controller.
    const QList<double> paces(ReplayController::PaceStops.begin(), ReplayController::PaceStops.end());
    AnimationExportDialog options(initial, paces, [this](const AnimationOptions &o) { return AnimationSize(o); },
                                  window_);
    if (options.exec() != QDialog::Accepted)
        return;
    const AnimationOptions chosen = options.Options();
    const bool gif = chosen.format == AnimationFormat::Gif;
    QFileDialog files(window_, tr("Export replay as animation"));
    files.setObjectName("AnimationSaveDialog");
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setNameFilters({gif ? tr("GIF animations (*.gif)") : tr("WebP animations (*.webp)")});
    files.setDefaultSuffix(gif ? "gif" : "webp");
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    // A range of 0 to 0 shows a busy bar until the first frame reports a count.
    QProgressDialog progress(tr("Writing the animation\u2026"), tr("Cancel"), 0, 0, window_);
    progress.setObjectName("AnimationProgress");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // The maximum is kept above the frames done. For example, with 0 expected and 5 done it is 6,
    // so the bar never looks finished early. Returning false on Cancel stops the writing.
    WriteAnimation(files.selectedFiles().constFirst(), chosen, [&progress](std::size_t done, std::size_t expected) {
        progress.setMaximum(static_cast<int>(std::max(expected, done + 1)));
        progress.setValue(static_cast<int>(done));
        return !progress.wasCanceled();
    });
}

bool ExportCommands::WriteAnimation(const QString &fileName, const AnimationOptions &options, const Progress &progress)
{
    // The captions are the step sentences, with the figures sentence of the last search for the
    // end.
    ReplayCaptions captions{StepSentence, FiguresSentence(FiguresOf(record_))};
    ReplayFrames frames(Replay(), options, captions);
    // The frame size is checked before an encoder is made, so a too-large animation leaves no file
    // started by this call.
    if (const QSize size = frames.FrameSize(); size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        showMessage_(tr("The animation could not be written to %1: %2")
                         .arg(QDir::toNativeSeparators(fileName), TooLarge()));
        return false;
    }
    const auto encoder = MakeAnimationEncoder(options.format, fileName, frames.FrameSize());
    QImage before;
    QImage frame;
    int delayMs = 0;
    std::size_t done = 0;
    // Each frame is encoded as soon as it is drawn; only the one before is kept, to find
    // what changed.
    while (encoder->ErrorString().isEmpty() && frames.Next(frame, delayMs)) {
        // The first frame has no frame before it, so all of it counts as changed.
        const QRect changed = before.isNull() ? frame.rect() : ChangedRect(before, frame);
        // The last frame is held for at least LastFrameMs. For example, a 200 ms step becomes 3000
        // ms.
        if (!encoder->AddFrame(frame, frames.AtEnd() ? std::max(delayMs, LastFrameMs) : delayMs, changed))
            break;
        before = frame;
        // On cancel this returns at once, without Finish and without a message.
        if (progress && !progress(++done, frames.FramesExpected()))
            return false;
    }
    // It succeeds only when the encoder reported no error and Finish also succeeded.
    if (encoder->ErrorString().isEmpty() && encoder->Finish())
        return true;
    showMessage_(tr("The animation could not be written to %1: %2")
                     .arg(QDir::toNativeSeparators(fileName), encoder->ErrorString()));
    return false;
}
