// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBoxMessages.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

struct CoreMessages {
    Q_DECLARE_TR_FUNCTIONS(CoreMessages)
};

// Returns the message's argument at index i, or an empty string when the core gave fewer
// arguments. A missing argument therefore leaves a blank where its placeholder stood, rather than
// reading past the end of the vector.
QString Argument(const UserMessage &message, std::size_t i)
{
    return i < message.arguments.size() ? QString::fromStdString(message.arguments[i]) : QString();
}

} // namespace

// Each known id maps to a translatable English text, and its placeholders take the message's
// arguments in order. An id with no case here drops out of the switch and shows the core's own
// untranslated text.
QString TranslatedMessage(const UserMessage &message)
{
    switch (message.id) {
    case MessageId::NoPath:
        return CoreMessages::tr("The path to the destination does not exist.");
    case MessageId::PathLength:
        return CoreMessages::tr("The path length to the destination = %1").arg(Argument(message, 0));
    case MessageId::PathCapacity:
        return CoreMessages::tr("Error: path length exceeded 16384 (size of the memory array).");
    case MessageId::MaxDouble:
        return CoreMessages::tr("Error: incorrect MaxDouble value");
    case MessageId::EmptyFile:
        return CoreMessages::tr("Error: the maze file is empty; its first line must hold the maze size.");
    case MessageId::BadHeader:
        return CoreMessages::tr("Error: the maze file's first line must hold the maze size as two integers, "
                                "\"columns,rows,\", but it reads %1.")
            .arg(Argument(message, 0));
    case MessageId::BadSize:
        // The multi-argument arg fills %1, %2 and %3 in one pass, so an argument that happens to
        // contain "%2" is not filled in again.
        return CoreMessages::tr("Error: a maze of %1 x %2 cells cannot be loaded. Sizes must not be negative, and a "
                                "maze may hold at most %3 cells (4096 x 4096).")
            .arg(Argument(message, 0), Argument(message, 1), Argument(message, 2));
    case MessageId::RowCount:
        return CoreMessages::tr("Error: maze file is corrupted. Number of the rows does not match Y size of the maze.");
    case MessageId::BadRows: {
        const QString bad = CoreMessages::tr("Error reading MAZE file.");
        // toInt yields 0 for a missing or non-numeric argument, which takes the single-line
        // branch. For "3", the result is the first line plus "3 rows could not be read.", with %n
        // letting a translation pick its plural form.
        const int rows = Argument(message, 0).toInt();
        // One bad row: the line alone, as it has always been.
        if (rows <= 1)
            return bad;
        return bad + '\n' + CoreMessages::tr("%n rows could not be read.", nullptr, rows);
    }
    }
    return QString::fromStdString(message.text);
}

// exec blocks until the user presses Ok. window_ is a QPointer, so once the window is destroyed
// the box gets a null parent and opens as a window of its own.
void MessageBoxMessages::ShowMessage(const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, QString::fromStdString(text), QMessageBox::Ok, window_);
    box.exec();
}

void MessageBoxMessages::ShowDetailedMessage(const std::string &text, const std::string &details)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, QString::fromStdString(text), QMessageBox::Ok, window_);
    box.setDetailedText(QString::fromStdString(details));
    box.exec();
}

void MessageBoxMessages::ShowMessage(const UserMessage &message)
{
    // Translates first, then reuses the plain-text overload, so both kinds of message show in the
    // same kind of box.
    ShowMessage(TranslatedMessage(message).toStdString());
}

void MessageBoxMessages::RequestTerminate()
{
    // Queued, so the event being handled finishes first; closing the window ends the program.
    if (window_)
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
}
