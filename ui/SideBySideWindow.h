// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "MazePicture.h"
#include "PairedReplay.h"
#include "PathSearch.h"
#include "SearchRecord.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class ReplayBar;

// What the side-by-side window needs of the main window's last search.
struct SideBySideSearch {
    MazeGrid maze;
    CellXY start;
    CellXY goal;
    SearchArea area;
    // The depth-first search's two switches.
    bool apriori = true;
    bool eliminateLoops = true;
    int wallTexture = 0;
    int pathwayTexture = 0;
};

// "Compare side by side": two searches of the same maze, start and destination, each chosen
// above its view, replayed in step under one replay bar. Each view says its step and, once
// done, its figures and its route in red. No message boxes and no runner.
class SideBySideWindow : public QWidget {
    Q_OBJECT

public:
    explicit SideBySideWindow(QWidget *parent = nullptr);

    // Searches anew from the search's start and destination and replays both.
    void Follow(const SideBySideSearch &search);
    // Says the maze has changed, and stops.
    void MarkMazeChanged();
    bool MazeChanged() const { return mazeChanged_; }
    // The classroom view's larger text.
    void SetLargeText(bool large);

    // 0 left, 1 right.
    QComboBox *Choice(int side) const { return panes_[static_cast<std::size_t>(side)].choice; }
    // The side's sentence, as shown or about to be.
    QString Sentence(int side) const;
    QLabel *Figures(int side) const { return panes_[static_cast<std::size_t>(side)].figures; }
    const MazePicture &Picture(int side) const { return panes_[static_cast<std::size_t>(side)].picture; }
    PairedReplay *Replays() const { return replays_; }
    ReplayBar *Bar() const { return bar_; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    struct Pane {
        QComboBox *choice = nullptr;
        QWidget *view = nullptr;
        QLabel *sentence = nullptr;
        QLabel *figures = nullptr;
        MazePicture picture;
        PathBuffer path;
        bool found = false;
        SearchRecord record;
    };

    QWidget *CreatePane(int side);
    void Replay();
    void SearchSide(int side);
    void ShowStep(int side);
    QString SentenceOf(int side) const;
    void ShowSentencesSoon();
    void ShowSentences();
    void ShowEnd(int side);
    void Finished();

    std::array<Pane, 2> panes_;
    PairedReplay *replays_;
    ReplayBar *bar_;
    QLabel *changed_;
    SideBySideSearch search_;
    bool hasSearch_ = false;
    bool mazeChanged_ = false;
    qreal normalPointSize_ = 0;
    // Word-wrapped sentences cost a layout each time they change: a running replay shows
    // them no oftener than the eye can read, as the main window's status line does.
    QElapsedTimer sinceSentences_;
    QTimer sentencesDue_;
};
