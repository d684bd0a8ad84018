// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeFiles.h"

#include "HeldMessages.h"

#include "MazeText.h"
#include "MazeTextReader.h"
#include "MazeTextWriter.h"
#include "MessageBoxMessages.h"
#include "WorkProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 ReadPieceBytes = qint64{4} << 20;
constexpr qsizetype ShownNameCharacters = 80;

// A file's name for a message: shortened where it is long, and whole.
struct NameText {
    QString shown;
    QString whole;
};

NameText NameOf(const QByteArray &systemName)
{
    // Invalid bytes come out as NUL, which no file name holds, and then show as "?".
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInvalidToNull);
    QString whole = decode(systemName);
    whole.replace(QChar(0), QChar('?'));
    whole = QDir::toNativeSeparators(whole);
    // Cut between characters, never inside one.
    const QList<uint> characters = whole.toUcs4();
    if (characters.size() <= ShownNameCharacters)
        return {whole, whole};
    const qsizetype kept = ShownNameCharacters - 1;
    const qsizetype front = kept / 2;
    QList<uint> shown = characters.first(front);
    shown << 0x2026;
    shown << characters.last(kept - front);
    return {QString::fromUcs4(reinterpret_cast<const char32_t *>(shown.constData()), shown.size()), whole};
}

NameText NameOf(const QString &fileName)
{
    return NameOf(SystemFileName(fileName));
}

// Says the message about the file; a name cut short in it is given whole in the details.
void Report(UserMessages &messages, const QString &text, const NameText &name)
{
    if (name.shown == name.whole)
        messages.ShowMessage(text.toStdString());
    else
        messages.ShowDetailedMessage(text.toStdString(), name.whole.toStdString());
}

QString NotOpenedMessage(const NameText &name, const QString &cause)
{
    return QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" could not be opened: %2.")
        .arg(name.shown, cause);
}

QString NotRegularMessage(const NameText &name)
{
    return QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" is not a regular file.").arg(name.shown);
}

QString TooLargeMessage(const NameText &name)
{
    return QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" is larger than Wendmark opens (256 MB).")
        .arg(name.shown);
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

#ifndef Q_OS_WIN
// What the system said when the file could not be opened: Qt's own translation for the
// commonest causes, the system's words for the rest.
QString Cause(int error)
{
    if (error == ENOENT)
        return QCoreApplication::translate("MazeFiles", "No such file or directory");
    return QCoreApplication::translate("QIODevice", qt_error_string(error).toUtf8().constData());
}

// Opens the file without ever waiting, as a named pipe would make a plain open wait, and
// judges what was opened rather than the name, which may have changed meanwhile. Returns the
// file's size, or -1 after saying why it is refused.
qint64 OpenToRead(QFile &file, const QByteArray &systemName, const NameText &name, UserMessages &messages)
{
    const int descriptor = systemName.contains('\0') ? -1
                                                      : ::open(systemName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        Report(messages, NotOpenedMessage(name, Cause(systemName.contains('\0') ? ENOENT : errno)), name);
        return -1;
    }
    struct stat about {};
    if (fstat(descriptor, &about) != 0) {
        const int error = errno;
        ::close(descriptor);
        Report(messages, NotOpenedMessage(name, Cause(error)), name);
        return -1;
    }
    if (!S_ISREG(about.st_mode) || about.st_size > MaxMazeFileBytes) {
        ::close(descriptor);
        Report(messages, S_ISREG(about.st_mode) ? TooLargeMessage(name) : NotRegularMessage(name), name);
        return -1;
    }
    // Unbuffered: the pieces are large, and each is read as the file is at that moment.
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        Report(messages, NotOpenedMessage(name, file.errorString()), name);
        return -1;
    }
    return about.st_size;
}
#else
// Without the POSIX calls, the name is looked at before it is opened.
qint64 OpenToRead(QFile &file, const QByteArray &systemName, const NameText &name, UserMessages &messages)
{
    const QFileInfo info(QString::fromUtf8(systemName));
    if (!info.exists()) {
        Report(messages, NotOpenedMessage(name, QCoreApplication::translate("MazeFiles", "No such file or directory")),
               name);
        return -1;
    }
    if (!info.isFile() || info.size() > MaxMazeFileBytes) {
        Report(messages, info.isFile() ? TooLargeMessage(name) : NotRegularMessage(name), name);
        return -1;
    }
    file.setFileName(info.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        Report(messages, NotOpenedMessage(name, file.errorString()), name);
        return -1;
    }
    return info.size();
}
#endif

// Feeds the file to the reader piece by piece; false when the read fails, the file grows past
// the limit, the reader refuses it or the user cancels.
bool ReadPieces(QFile &file, const NameText &name, MazeTextReader &reader, WorkProgress &progress,
                const MazeFilePieces &pieces, UserMessages &messages)
{
    // Not cleared first: a small file touches only the memory it is read into.
    std::unique_ptr<char[]> piece;
    qint64 room = 0;
    qint64 total = 0;
    for (;;) {
        const qint64 wanted = pieces.nextPiece ? std::max<qint64>(1, pieces.nextPiece(total)) : ReadPieceBytes;
        if (wanted > room) {
            piece = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(wanted));
            room = wanted;
        }
        const qint64 got = file.read(piece.get(), wanted);
        if (got < 0) {
            Report(messages,
                   QCoreApplication::translate("MazeFiles", "Error: the maze file \"%1\" could not be read: %2.")
                       .arg(name.shown, file.errorString()),
                   name);
            return false;
        }
        if (got == 0)
            return true;
        // A file that is still being written may grow past the size it had.
        total += got;
        if (total > MaxMazeFileBytes) {
            Report(messages, TooLargeMessage(name), name);
            return false;
        }
        if (!reader.Feed(std::string_view(piece.get(), static_cast<std::size_t>(got))))
            return false;
        if (pieces.afterPiece)
            pieces.afterPiece(total);
        if (!progress.Step(total))
            return false;
    }
}

} // namespace

QByteArray SystemFileName(const QString &fileName)
{
#ifdef Q_OS_WIN
    return fileName.toUtf8();
#else
    return QFile::encodeName(fileName);
#endif
}

QByteArray SystemFileNameOfArgument(const QByteArray &argument)
{
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(argument).toUtf8();
#else
    return argument;
#endif
}

bool MazeFileMissing(const QString &fileName)
{
#ifdef Q_OS_WIN
    return !QFileInfo::exists(fileName);
#else
    struct stat about {};
    return ::stat(QFile::encodeName(fileName).constData(), &about) != 0 && errno == ENOENT;
#endif
}

bool ReadMazeFile(QWidget *window, const QByteArray &systemName, MazeGrid &grid, UserMessages &messages,
                  CellTable *replaced, const MazeFilePieces &pieces)
{
    const NameText name = NameOf(systemName);
    QFile file;
    const qint64 size = OpenToRead(file, systemName, name, messages);
    if (size < 0)
        return false;

    // Held until the progress dialog has gone: a box beneath it could not be reached.
    HeldMessages held;
    bool loaded = false;
    {
        MazeTextReader reader(grid, held);
        reader.ExpectBytes(size);
        WorkProgress progress(window, QCoreApplication::translate("MazeFiles", "Opening the maze…"), size);
        loaded = ReadPieces(file, name, reader, progress, pieces, held) && reader.Finish();
        if (loaded && replaced)
            *replaced = reader.TakeReplacedCells();
    }
    held.Release(messages);
    return loaded;
}

bool ReadMazeFile(QWidget *window, const QString &fileName, MazeGrid &grid, UserMessages &messages,
                  CellTable *replaced, const MazeFilePieces &pieces)
{
    return ReadMazeFile(window, SystemFileName(fileName), grid, messages, replaced, pieces);
}

bool WriteMazeFile(QWidget *window, const QString &fileName, const MazeGrid &grid, UserMessages &messages)
{
    // Written beside the old file and renamed over it, so a failed save leaves it whole.
    // Unbuffered, so each failing write reports its own cause.
    QSaveFile file(fileName);
    bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (saved) {
        MazeTextWriter writer(grid);
        WorkProgress progress(window, QCoreApplication::translate("MazeFiles", "Saving the maze…"), grid.MazeSizeY);
        for (std::string_view piece = writer.Next(); saved && !piece.empty(); piece = writer.Next()) {
            saved = WriteAll(file, piece);
            if (saved && !progress.Step(writer.RowsWritten())) {
                file.cancelWriting();
                return false;
            }
        }
        // The commit waits for the disk; the window repaints meanwhile. Once begun it is not
        // cancelled: the old file or the new one is then whole.
        if (saved)
            progress.RunApart([&file, &saved](const std::atomic<bool> &) { saved = file.commit(); });
    }
    if (!saved) {
        const NameText name = NameOf(fileName);
        Report(messages,
               QCoreApplication::translate("MazeFiles", "Error: the maze could not be saved to \"%1\": %2.")
                   .arg(name.shown, file.errorString()),
               name);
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
    const NameText name = NameOf(fileName);
    QMessageBox box(QMessageBox::Question, ApplicationTitle,
                    QCoreApplication::translate("MazeFiles", "%1 already exists. Do you want to replace it?")
                        .arg(name.shown),
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setDefaultButton(QMessageBox::No);
    if (name.shown != name.whole)
        box.setDetailedText(name.whole);
    return box.exec() == QMessageBox::Yes;
}

bool CancelMazeFileWork(QWidget *window)
{
    return CancelWork(window);
}
