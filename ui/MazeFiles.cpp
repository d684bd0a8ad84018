// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeFiles.h"

#include "HeldMessages.h"

#include "MazeText.h"
#include "MazeTextReader.h"
#include "MazeTextWriter.h"
#include "MessageBoxMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSaveFile>

#include <vector>

namespace {

const char ProgressName[] = "MazeFileProgress";
constexpr qint64 ReadPieceBytes = qint64{4} << 20;
constexpr int ProgressSteps = 1000;

QString Shown(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

void Report(UserMessages &messages, const QString &text)
{
    messages.ShowMessage(text.toStdString());
}

// The dialog of a long load or save. It shows itself once the work has lasted half a second;
// until then the window still repaints between pieces, so a closed file dialog does not stay
// painted on it.
class PieceProgress {
public:
    PieceProgress(QWidget *window, const QString &label, qint64 total)
        : dialog_(label, QCoreApplication::translate("MazeFiles", "Cancel"), 0, ProgressSteps, window), total_(total)
    {
        dialog_.setObjectName(ProgressName);
        dialog_.setWindowTitle(ApplicationTitle);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setValue(0);
    }

    // Between two pieces; false once the user has cancelled.
    bool Step(qint64 done)
    {
        if (dialog_.wasCanceled())
            return false;
        const int value = total_ > 0 ? static_cast<int>(done * ProgressSteps / total_) : ProgressSteps;
        if (value != dialog_.value())
            dialog_.setValue(value);
        // Once shown, the window-modal dialog keeps clicks off the window; before that, only
        // repaints and timers are let through, so nothing is clicked while the maze is half read.
        QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
    qint64 total_;
};

QString TooLargeMessage(const QString &fileName)
{
    return QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" is larger than Wendmark opens (256 MB).")
        .arg(Shown(fileName));
}

// Writes all of the piece; a short write is retried, so a full disk is named by the call
// that fails instead of being left unexplained.
bool WriteAll(QSaveFile &file, std::string_view piece)
{
    while (!piece.empty()) {
        const qint64 written = file.write(piece.data(), static_cast<qint64>(piece.size()));
        if (written <= 0)
            return false;
        piece.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Feeds the file to the reader piece by piece; false when the read fails, the file grows past
// the limit, the reader refuses it or the user cancels.
bool ReadPieces(QFile &file, const QString &fileName, MazeTextReader &reader, PieceProgress &progress,
                UserMessages &messages)
{
    std::vector<char> piece(static_cast<std::size_t>(ReadPieceBytes));
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(piece.data(), ReadPieceBytes);
        if (got < 0) {
            Report(messages, QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" could not be read: %2.")
                                 .arg(Shown(fileName), file.errorString()));
            return false;
        }
        if (got == 0)
            return true;
        // A file that is still being written may grow past the size it had.
        total += got;
        if (total > MaxMazeFileBytes) {
            Report(messages, TooLargeMessage(fileName));
            return false;
        }
        if (!reader.Feed(std::string_view(piece.data(), static_cast<std::size_t>(got))) || !progress.Step(total))
            return false;
    }
}

} // namespace

bool ReadMazeFile(QWidget *window, const QString &fileName, MazeGrid &grid, UserMessages &messages,
                  CellTable *replaced)
{
    // Looked at before opening: opening a named pipe would already block.
    const QFileInfo info(fileName);
    if (!info.exists()) {
        Report(messages, QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" could not be opened: %2.")
                             .arg(Shown(fileName), QCoreApplication::translate("MazeFiles", "No such file or directory")));
        return false;
    }
    if (!info.isFile()) {
        Report(messages, QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" is not a regular file.")
                             .arg(Shown(fileName)));
        return false;
    }
    if (info.size() > MaxMazeFileBytes) {
        Report(messages, TooLargeMessage(fileName));
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Report(messages, QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" could not be opened: %2.")
                             .arg(Shown(fileName), file.errorString()));
        return false;
    }

    // Held until the progress dialog has gone: a box beneath it could not be reached.
    HeldMessages held;
    bool loaded = false;
    {
        MazeTextReader reader(grid, held);
        reader.ExpectBytes(info.size());
        PieceProgress progress(window, QCoreApplication::translate("MazeFiles", "Opening the maze…"), info.size());
        loaded = ReadPieces(file, fileName, reader, progress, held) && reader.Finish();
        if (loaded && replaced)
            *replaced = reader.TakeReplacedCells();
    }
    held.Release(messages);
    return loaded;
}

bool WriteMazeFile(QWidget *window, const QString &fileName, const MazeGrid &grid, UserMessages &messages)
{
    // Written beside the old file and renamed over it, so a failed save leaves it whole.
    // Unbuffered, so each failing write reports its own cause.
    QSaveFile file(fileName);
    bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (saved) {
        MazeTextWriter writer(grid);
        PieceProgress progress(window, QCoreApplication::translate("MazeFiles", "Saving the maze…"), grid.MazeSizeY);
        for (std::string_view piece = writer.Next(); saved && !piece.empty(); piece = writer.Next()) {
            saved = WriteAll(file, piece);
            if (saved && !progress.Step(writer.RowsWritten())) {
                file.cancelWriting();
                return false;
            }
        }
        saved = saved && file.commit();
    }
    if (!saved) {
        Report(messages, QCoreApplication::translate("MazeFiles", "Error: the maze could not be saved to \"%1\": %2.")
                             .arg(Shown(fileName), file.errorString()));
        file.cancelWriting();
    }
    return saved;
}

QString MazeFileNameFor(const QString &chosen)
{
    return QString::fromStdString(MazeFileName(chosen.toStdString()));
}

bool ConfirmReplace(QWidget *window, const QString &fileName)
{
    const auto answer = QMessageBox::question(
        window, ApplicationTitle,
        QCoreApplication::translate("MazeFiles", "%1 already exists. Do you want to replace it?").arg(Shown(fileName)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

bool CancelMazeFileWork(QWidget *window)
{
    auto *progress = window->findChild<QProgressDialog *>(ProgressName);
    if (!progress)
        return false;
    progress->cancel();
    return true;
}
