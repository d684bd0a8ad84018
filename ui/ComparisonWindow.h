// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "SettingsComparison.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// "Compare the settings": for one start and destination, what each setting of the
// depth-first search did and what the shortest route takes, as a table of numbers with bars.
// It shows only what it is given, never asks anything and never takes the focus: the main
// window computes the comparison and tells it when the maze changes.
//
// The rows, in SettingIndex order then the breadth-first search and A*, and the columns are
// fixed. The row of the current settings is bold, and screen readers hear "(current)" after
// its name. A cell that does not apply is empty: dead ends and deepest for the breadth-first
// search and A*, the route before loop elimination for rows without it, and that one too where
// there is no route, whose route cell reads "no route".
class ComparisonWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own over `parent`, not modal.
    explicit ComparisonWindow(QWidget *parent = nullptr);

    // Shows `result`, for the route from `start` to `goal`, with the row of the given settings
    // marked; a changed maze is no longer said.
    void SetComparison(const SettingsComparison &result, bool apriori, bool eliminateLoops, CellXY start,
                       CellXY goal);
    // The numbers no longer fit the maze: says so above the table and greys numbers and bars
    // until the next SetComparison.
    void MarkMazeChanged();
    bool MazeChanged() const { return mazeChanged_; }

    // The table as tab-separated lines, each ending in "\n": the column names after an empty
    // field, then each row's name and its cells, empty where the table is. What Copy copies.
    QString TableText() const;
    // Puts TableText() on the clipboard: the Copy button and Ctrl+C.
    void CopyTable();
    // How long "Copied to the clipboard." shows after a copy.
    static constexpr int CopiedShownMs = 3000;
    // Beside `window`: to its right where the screen has room, else over its right edge.
    void PlaceBeside(const QWidget *window);
    // The table the window shows for `result`, as fields: the column names after an empty
    // field, then each row's name and its cells, empty where the table's are.
    static QList<QStringList> TableFields(const SettingsComparison &result);

private:
    static QString CellText(const SettingsComparison &result, int row, int column);
    void CreateTable();
    void FitTable();
    void FillCells(const SettingsComparison &result);
    void MarkCurrentRow(int current);
    void SetFaded(bool faded);

    QLabel *changed_;
    QLabel *place_;
    QLabel *current_;
    QTableWidget *table_;
    QPushButton *copy_;
    QLabel *copied_;
    QTimer *copiedShown_;
    bool mazeChanged_ = false;
};
