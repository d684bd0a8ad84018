// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

class QLabel;

// The status bar's content: one sentence, and while the maze shows a search's marks, a small
// legend of them. Screen readers hear the sentence when it is announced, not on every change,
// so a running replay does not flood them.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // Shows the sentence; screen readers are told of it only if `announce` is set.
    void Show(const QString &sentence, bool announce);
    // Shows the sentence unannounced, but no oftener than the eye can follow: a replay at
    // its fastest changes it every millisecond, and laying out text costs more than a step.
    void ShowSoon(const QString &sentence);
    QString Sentence() const;
    // The legend is drawn on the pathway tile in use, as the marks are.
    void ShowLegend(bool shown, const QImage &pathwayTile = {});
    bool LegendShown() const;

private:
    void ShowPending();

    QLabel *sentence_;
    QString pending_;
    QElapsedTimer sinceShown_;
    QTimer showPending_;
    QWidget *legend_;
    QList<QLabel *> swatches_;
};
