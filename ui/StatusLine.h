// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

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
    // The same for a sentence that is worked out only when it is shown.
    void ShowSoon(std::function<QString()> sentence);
    QString Sentence() const;
    // An example's lesson: shown as the sentence, and once another sentence replaces it, on a
    // line of its own above that one, until it is cleared. Empty clears it.
    void ShowLesson(const QString &lesson);
    QString Lesson() const { return lesson_; }
    bool LessonLineShown() const;
    // Room for this many lines of the sentence always, so that it never makes the window
    // jump; 3 unless set.
    void SetSentenceLines(int lines);
    // The legend is drawn on the pathway tile in use, as the marks are; it lists the marks of
    // a depth-first replay, or with `queueSearch` those of a replay of a queue search.
    void ShowLegend(bool shown, const QImage &pathwayTile = {}, bool queueSearch = false);
    bool LegendShown() const;

private:
    void ShowPending();
    void FitHeight();
    void LayOutLegend(const QImage &pathwayTile, bool queueSearch);
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QLabel *lessonLine_;
    int sentenceLines_ = 3;
    QString lesson_;
    QLabel *sentence_;
    std::function<QString()> pending_;
    QElapsedTimer sinceShown_;
    QTimer showPending_;
    QWidget *legend_;
    QList<QLabel *> swatches_;
    QList<QLabel *> legendWords_;
};
