// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProgressDialog>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>

class QString;
class QWidget;

// Mazes of more than this many cells take long enough to load, save, generate, undo or redo
// that the window shows the busy cursor meanwhile.
inline constexpr long long LargeMazeCells = 1'000'000;

// The busy cursor over every window of the program while it lives, if it is shown at all.
class BusyCursor {
public:
    explicit BusyCursor(bool shown = true);
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool shown_;
};

// The signs of work for a window that may take a while: the busy cursor from start to end, and
// a progress dialog with Cancel once the work has lasted half a second. Until the work ends the
// window repaints, but its menus and pages, and the windows it owns, take no input. The dialog
// is not modal, so closing the window still reaches it: its close button, and the shortcut of
// its action of QAction::QuitRole, from the window or from the dialog. The window cancels the
// work then, and closes once it has returned.
class WorkProgress {
public:
    // `total` is what Step's `done` counts up to; 0 shows a bar that only says work goes on.
    WorkProgress(QWidget *window, const QString &label, qint64 total);
    ~WorkProgress();
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    // Between two pieces of work done on this thread: shows how far it has come and handles the
    // events that wait. False once the user has cancelled.
    bool Step(qint64 done);

    // Runs `work` on a thread of its own while this one goes on handling events; `stop` turns
    // true on Cancel, and the work should return soon after. Returns once the work has returned:
    // false if it was cancelled meanwhile, whatever the work made of it.
    bool RunApart(const std::function<void(const std::atomic<bool> &stop)> &work);

    bool WasCancelled() const { return dialog_.wasCanceled(); }

private:
    class InputHold;

    BusyCursor busy_;
    QProgressDialog dialog_;
    std::unique_ptr<InputHold> hold_;
    qint64 total_;
};

// Cancels the work going on for the window, as Cancel does. Returns whether there was any.
bool CancelWork(QWidget *window);

// Whether the widget is the progress dialog of some work, and whether one shows now: it holds
// the window as a modal dialog would, without being one.
bool IsWorkProgress(const QWidget *widget);
bool WorkProgressShown();
