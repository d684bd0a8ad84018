// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkProgress.h"

#include "MessageBoxMessages.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <thread>

namespace {

constexpr int ProgressSteps = 1000;
// Tells the dialogs of work apart from any other progress a window may show.
const char WorkProperty[] = "wendmarkWork";

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

BusyCursor::BusyCursor(bool shown) : shown_(shown)
{
    if (shown_)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyCursor::~BusyCursor()
{
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

// Keeps user input off the window, its menus, pages and the windows it owns, but not off the
// progress dialog. A modal dialog would do that too, but Qt then drops the window's close. The
// window's quit action stays in reach, also from the dialog: it closes the window.
class WorkProgress::InputHold : public QObject {
public:
    InputHold(QWidget *window, QWidget *dialog) : window_(window), dialog_(dialog)
    {
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->menuRole() == QAction::QuitRole)
                dialog->addAction(action);
        }
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!IsUserInput(event->type()))
            return false;
        const auto *action = qobject_cast<QAction *>(watched);
        if (action && action->menuRole() == QAction::QuitRole)
            return false;
        return OfTheWindow(watched);
    }

private:
    bool OfTheWindow(const QObject *object) const
    {
        for (; object; object = object->parent()) {
            if (object == dialog_)
                return false;
            if (object == window_)
                return true;
        }
        return false;
    }

    QPointer<QWidget> window_;
    QWidget *dialog_;
};

WorkProgress::WorkProgress(QWidget *window, const QString &label, qint64 total)
    : dialog_(label, QCoreApplication::translate("MazeFiles", "Cancel"), 0, total > 0 ? ProgressSteps : 0, window),
      total_(total)
{
    dialog_.setObjectName("MazeFileProgress");
    dialog_.setProperty(WorkProperty, true);
    dialog_.setWindowTitle(ApplicationTitle);
    dialog_.setWindowModality(Qt::NonModal);
    dialog_.setMinimumDuration(500);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    dialog_.setValue(0);
    hold_ = std::make_unique<InputHold>(window, &dialog_);
}

WorkProgress::~WorkProgress() = default;

bool WorkProgress::Step(qint64 done)
{
    if (dialog_.wasCanceled())
        return false;
    const int value = total_ > 0 ? static_cast<int>(done * ProgressSteps / total_) : 0;
    if (value != dialog_.value())
        dialog_.setValue(value);
    // The window repaints between pieces, so a closed file dialog does not stay painted on it.
    QCoreApplication::processEvents();
    return !dialog_.wasCanceled();
}

bool WorkProgress::RunApart(const std::function<void(const std::atomic<bool> &stop)> &work)
{
    std::atomic<bool> stop{dialog_.wasCanceled()};
    QEventLoop loop;
    QObject::connect(&dialog_, &QProgressDialog::canceled, &loop, [&stop] { stop = true; });
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work(stop);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    // As if the work had been done here.
    if (failure)
        std::rethrow_exception(failure);
    return !dialog_.wasCanceled();
}

bool CancelWork(QWidget *window)
{
    bool cancelled = false;
    for (QProgressDialog *progress : window->findChildren<QProgressDialog *>(Qt::FindDirectChildrenOnly)) {
        if (IsWorkProgress(progress)) {
            progress->cancel();
            cancelled = true;
        }
    }
    return cancelled;
}

bool IsWorkProgress(const QWidget *widget)
{
    return widget && widget->property(WorkProperty).toBool();
}

bool WorkProgressShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget *window) { return IsWorkProgress(window) && window->isVisible(); });
}
