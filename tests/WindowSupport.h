// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeMapView.h"
#include "RouteSupport.h"
#include "TestSupport.h"
#include "Wendmark_main_unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QProgressDialog>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

inline const QString StartPrompt = "Please choose the starting position.";
inline const QString GoalPrompt = "Please choose the final destination.";

// The window as a user gets it, shown on the (offscreen) screen; its messages are recorded
// unless `recorded` is false.
struct ShownWindow {
    RecordingMessages messages;
    TWendmarkMainForm window;

    explicit ShownWindow(bool recorded = true)
    {
        if (recorded)
            window.SetUserMessages(&messages);
        window.show();
        // A window that never exposes makes every later check fail plainly.
        (void)QTest::qWaitForWindowExposed(&window);
    }

    // Puts a maze in as if it had been loaded, and shows it.
    void Load(const QStringList &rows)
    {
        window.Maze = MazeFromRows(rows);
        window.Picture.DrawMaze(window.Maze);
        window.MazeMapImage->update();
    }

    // A real left click in the middle of a cell of the maze picture, wherever the view shows it.
    void Click(QPoint cell)
    {
        const QRect shown = window.MazeMapImage->ViewRectOf(QRect(cell * CellSize, QSize(CellSize, CellSize)));
        QTest::mouseClick(window.MazeMapImage, Qt::LeftButton, {},
                          shown.topLeft() + QPoint(shown.width() / 2, shown.height() / 2));
    }

    // Wendmark mode, then the two clicks: the runner sets off.
    void Run(QPoint start, QPoint goal)
    {
        window.MenuWendmark->trigger();
        Click(start);
        Click(goal);
    }

    // The route the last search found, "(x,y) (x,y) ...".
    QString Route() const { return RouteText(window.Path); }

    QStringList Messages() const { return Shown(messages); }
};

inline QImage Rgb32(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The first cell whose picture is not its tile, "" when every cell that shows is. Cells on
// the right and bottom edges show only in part; cells wholly outside the picture are not
// looked at. Without tiles given, the first choices, which the window starts with.
inline QString WrongCell(const QImage &picture, const MazeGrid &grid, const QImage &wall = WallTile(1),
                         const QImage &pathway = PathwayTile(1))
{
    // A tile of another size would pass as its top-left corner.
    for (const QImage *tile : {&wall, &pathway}) {
        if (tile->size() != QSize(CellSize, CellSize))
            return QString("a %1 tile of %2 x %3 pixels")
                .arg(tile == &wall ? "wall" : "pathway")
                .arg(tile->width())
                .arg(tile->height());
    }
    const QImage wallTile = Rgb32(wall);
    const QImage pathwayTile = Rgb32(pathway);
    for (int y = 0; y < grid.MazeSizeY && y * CellSize < picture.height(); ++y) {
        for (int x = 0; x < grid.MazeSizeX && x * CellSize < picture.width(); ++x) {
            const bool isWall = grid.MazeCells(x, y) == CellWall;
            const QRect cell = QRect(x * CellSize, y * CellSize, CellSize, CellSize) & picture.rect();
            const QImage &tile = isWall ? wallTile : pathwayTile;
            if (Rgb32(picture.copy(cell)) != tile.copy(0, 0, cell.width(), cell.height()))
                return QString("(%1,%2) should show the %3 tile").arg(x).arg(y).arg(isWall ? "wall" : "pathway");
        }
    }
    return {};
}

// What the maze widget shows on screen, painted the way Qt paints it.
inline QImage WidgetPicture(QWidget *widget)
{
    return Rgb32(widget->grab().toImage());
}

// Acts on the first visible modal widget of type T within five seconds, from inside the
// exec() the program is blocked in. The flag tells whether it showed up at all.
template <typename T>
QSharedPointer<bool> WhenModal(std::function<void(T *)> act)
{
    auto seen = QSharedPointer<bool>::create(false);
    auto *poll = new QTimer(qApp);
    auto clock = QSharedPointer<QElapsedTimer>::create();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seen, clock, act] {
        auto *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            *seen = true;
            act(modal);
        } else if (clock->hasExpired(5000)) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
    return seen;
}

// Acts once at the first pause of the next long work for the window (a load, a save, a
// generated maze): the work's progress dialog is the window's child from the moment the work
// starts, though it may never show.
class AtFirstPauseOfWork : public QObject {
public:
    AtFirstPauseOfWork(QWidget *window, std::function<void(QProgressDialog *)> act)
        : window_(window), act_(std::move(act))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A child being added is not yet what it will be; look once it is made.
        if (event->type() == QEvent::ChildAdded) {
            QTimer::singleShot(0, this, [this] {
                auto *progress = window_->findChild<QProgressDialog *>("MazeFileProgress");
                if (progress && !acted_) {
                    acted_ = true;
                    window_->removeEventFilter(this);
                    act_(progress);
                }
            });
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<void(QProgressDialog *)> act_;
    bool acted_ = false;
};
