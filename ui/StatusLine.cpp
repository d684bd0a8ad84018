// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusLine.h"

#include "MazePicture.h"
#include "TintPainter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Swatches are drawn at CellSize, then scaled down to this size, and each swatch label is fixed to
// it, so every legend mark takes the same square.
constexpr int SwatchSize = 18;
// About the fastest a changing sentence can still be seen changing.
constexpr int SentencePeriodMs = 40;

// The legend's marks: the tints in the first row, the red route and the dashed shortest route
// in the second; each shown for the searches whose replay draws it.
enum class Mark { Route, DeadEnd, Cut, Waiting, Taken, FoundRoute, ShortestRoute };
// `depthFirst` and `queue` say in which legend the entry appears: LayOutLegend shows it for a
// queue search only if `queue` is set, otherwise only if `depthFirst` is set.
struct LegendEntry {
    Mark mark;
    const char *word;
    bool depthFirst;
    bool queue;
};
// Order matters: entry i pairs with swatches_[i] and legendWords_[i], and the first
// MarksInFirstRow entries go to the first row; the words sit in the "StatusLine" context so the
// constructor's tr() finds their translations.
constexpr LegendEntry Legend[] = {
    {Mark::Waiting, QT_TRANSLATE_NOOP("StatusLine", "queued"), false, true},
    {Mark::Taken, QT_TRANSLATE_NOOP("StatusLine", "taken"), false, true},
    {Mark::Route, QT_TRANSLATE_NOOP("StatusLine", "route"), true, true},
    {Mark::DeadEnd, QT_TRANSLATE_NOOP("StatusLine", "dead end"), true, false},
    {Mark::Cut, QT_TRANSLATE_NOOP("StatusLine", "cut"), true, false},
    {Mark::FoundRoute, QT_TRANSLATE_NOOP("StatusLine", "route found"), true, true},
    {Mark::ShortestRoute, QT_TRANSLATE_NOOP("StatusLine", "shortest route"), true, true},
};
// Entries 0 to 4 go in row 0, FoundRoute and ShortestRoute in row 1; for a depth-first replay row
// 0 then holds route, dead end and cut, for a queue search queued, taken and route.
constexpr int MarksInFirstRow = 5;

// FoundRoute and ShortestRoute fall to the default Route, but Swatch draws those two with
// RouteLegendCell and never asks this for them.
CellTint TintOf(Mark mark)
{
    switch (mark) {
    case Mark::DeadEnd:
        return CellTint::DeadEnd;
    case Mark::Cut:
        return CellTint::Cut;
    case Mark::Waiting:
        return CellTint::Waiting;
    case Mark::Taken:
        return CellTint::Taken;
    default:
        return CellTint::Route;
    }
}

// Paints a light grey cell, the pathway tile over it when one is given, and then the mark over
// that; with ShowLegend's default null tile the grey is what shows beneath the mark.
QPixmap Swatch(const QImage &pathwayTile, Mark mark)
{
    QImage cell(CellSize, CellSize, QImage::Format_RGB32);
    cell.fill(Qt::lightGray);
    QPainter painter(&cell);
    if (!pathwayTile.isNull())
        painter.drawImage(0, 0, pathwayTile);
    if (mark == Mark::FoundRoute || mark == Mark::ShortestRoute)
        painter.drawImage(0, 0, RouteLegendCell(cell, mark == Mark::ShortestRoute));
    else
        painter.drawImage(0, 0, TintOverlay(TintOf(mark)));
    // Painting is finished before the image is read for scaling; the aspect ratio is ignored since
    // both sides are square anyway.
    painter.end();
    return QPixmap::fromImage(cell.scaled(SwatchSize, SwatchSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

// Stacks the lesson line above a row holding the sentence, which takes the spare width, and the
// legend; both lines start hidden or empty and the legend starts hidden.
StatusLine::StatusLine(QWidget *parent) : QWidget(parent)
{
    setObjectName("StatusLine");
    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(4, 0, 4, 0);
    lines->setSpacing(0);
    lessonLine_ = new QLabel(this);
    lessonLine_->setObjectName("StatusLesson");
    lessonLine_->setTextFormat(Qt::PlainText);
    lessonLine_->setWordWrap(true);
    // Ignored width lets a long lesson wrap to the widget's width instead of widening the window.
    lessonLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lessonLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lessonLine_->setAccessibleName(tr("Lesson"));
    // Set apart from the sentences below it, which come and go.
    QFont italic = lessonLine_->font();
    italic.setItalic(true);
    lessonLine_->setFont(italic);
    lessonLine_->hide();
    lines->addWidget(lessonLine_);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    lines->addLayout(layout, 1);
    sentence_ = new QLabel(this);
    sentence_->setObjectName("StatusSentence");
    sentence_->setTextFormat(Qt::PlainText);
    sentence_->setWordWrap(true);
    sentence_->setMinimumWidth(0);
    sentence_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Room for three lines always, so a long sentence never makes the window jump.
    sentence_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The lesson line is hidden at this point, so the height is only the sentence's lines: with a
    // 16 px line spacing, 3 × 16 + 6 = 54.
    FitHeight();
    // An explicit name keeps Qt from telling screen readers of every new text; Show() sets it
    // when a sentence is to be heard.
    sentence_->setAccessibleName(tr("Status"));
    layout->addWidget(sentence_, 1);

    legend_ = new QWidget(this);
    legend_->setObjectName("TintLegend");
    legend_->setAccessibleName(tr("Legend"));
    auto *legendLayout = new QGridLayout(legend_);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    legendLayout->setHorizontalSpacing(4);
    legendLayout->setVerticalSpacing(2);
    // One swatch and one word per Legend entry, created once; they go into the grid only when
    // LayOutLegend places them.
    for (int i = 0; i < int(std::size(Legend)); ++i) {
        const QString word = tr(Legend[i].word);
        auto *swatch = new QLabel(legend_);
        swatch->setFixedSize(SwatchSize, SwatchSize);
        swatch->setAccessibleName(word);
        swatches_ << swatch;
        auto *label = new QLabel(word, legend_);
        legendWords_ << label;
    }
    layout->addWidget(legend_);
    legend_->hide();

    // The single-shot timer and the elapsed clock together throttle ShowSoon; the clock starts
    // here so the first ShowSoon is timed from construction.
    showPending_.setSingleShot(true);
    connect(&showPending_, &QTimer::timeout, this, &StatusLine::ShowPending);
    sinceShown_.start();
}

void StatusLine::FitHeight()
{
    // The sentence's lines, and above it as many as the lesson takes.
    const int margins = 8;
    // The lesson's height depends on its wrapping at the width inside the 4 px side margins;
    // std::max keeps a negative height-for-width answer from shrinking the widget.
    const int lesson = lessonLine_->isHidden() ? 0 : lessonLine_->heightForWidth(width() - margins);
    lessonLine_->setFixedHeight(std::max(lesson, 0));
    setFixedHeight(fontMetrics().lineSpacing() * sentenceLines_ + 6 + std::max(lesson, 0));
}

void StatusLine::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        FitHeight();
    QWidget::changeEvent(event);
}

void StatusLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only a change of width rewraps the lesson; height changes are skipped, so FitHeight's own
    // setFixedHeight does not loop back here.
    if (event->oldSize().width() != event->size().width() && !lessonLine_->isHidden())
        FitHeight();
}

void StatusLine::ShowLesson(const QString &lesson)
{
    lesson_ = lesson;
    lessonLine_->setText(lesson);
    lessonLine_->setToolTip(lesson);
    // A new lesson first shows as the sentence, so its own line stays hidden until Show sees a
    // different sentence; an empty lesson hides the line and leaves the sentence as it was.
    lessonLine_->hide();
    FitHeight();
    if (!lesson.isEmpty())
        Show(lesson, true);
}

void StatusLine::SetSentenceLines(int lines)
{
    sentenceLines_ = lines;
    FitHeight();
}

bool StatusLine::LessonLineShown() const
{
    return !lessonLine_->isHidden();
}

void StatusLine::Show(const QString &sentence, bool announce)
{
    // The first sentence other than the lesson moves the lesson onto its own line, which needs
    // extra height.
    if (!lesson_.isEmpty() && sentence != lesson_ && lessonLine_->isHidden()) {
        lessonLine_->show();
        FitHeight();
    }
    // Dropping the waiting sentence keeps the timer from overwriting this one later, and the
    // restart begins a new period for ShowSoon.
    showPending_.stop();
    sinceShown_.restart();
    sentence_->setText(sentence);
    sentence_->setToolTip(sentence);
    if (announce)
        sentence_->setAccessibleName(sentence);
}

void StatusLine::ShowSoon(const QString &sentence)
{
    ShowSoon([sentence] { return sentence; });
}

// Only the latest sentence waits: shown at 0 ms, a call at 15 ms starts a 25 ms timer, a call at
// 30 ms just replaces pending_, and at 40 ms the 30 ms one shows; a call at 50 ms with nothing
// waiting shows at once.
void StatusLine::ShowSoon(std::function<QString()> sentence)
{
    pending_ = std::move(sentence);
    if (sinceShown_.elapsed() >= SentencePeriodMs)
        ShowPending();
    else if (!showPending_.isActive())
        showPending_.start(SentencePeriodMs - static_cast<int>(sinceShown_.elapsed()));
}

void StatusLine::ShowPending()
{
    Show(pending_(), false);
}

QString StatusLine::Sentence() const
{
    // While a sentence waits, it is worked out now so callers see what is about to show rather
    // than the older label text.
    return showPending_.isActive() ? pending_() : sentence_->text();
}

void StatusLine::ShowLegend(bool shown, const QImage &pathwayTile, bool queueSearch)
{
    if (shown)
        LayOutLegend(pathwayTile, queueSearch);
    legend_->setVisible(shown);
}

// Only the search's own marks, side by side without gaps.
void StatusLine::LayOutLegend(const QImage &pathwayTile, bool queueSearch)
{
    // Every entry is taken out and the used ones put back, counting columns per row, so unused
    // marks leave no gap: for a depth-first replay route, dead end and cut sit at columns 0, 2 and
    // 4 of row 0, swatch then word.
    auto *layout = static_cast<QGridLayout *>(legend_->layout());
    int shownInRow[2] = {0, 0};
    for (int i = 0; i < swatches_.size(); ++i) {
        layout->removeWidget(swatches_[i]);
        layout->removeWidget(legendWords_[i]);
        const bool used = queueSearch ? Legend[i].queue : Legend[i].depthFirst;
        swatches_[i]->setVisible(used);
        legendWords_[i]->setVisible(used);
        if (!used)
            continue;
        // Redrawn on every showing, since the pathway tile may have changed.
        swatches_[i]->setPixmap(Swatch(pathwayTile, Legend[i].mark));
        const int row = i < MarksInFirstRow ? 0 : 1;
        const int column = 2 * shownInRow[row]++;
        layout->addWidget(swatches_[i], row, column);
        layout->addWidget(legendWords_[i], row, column + 1);
    }
}

bool StatusLine::LegendShown() const
{
    return !legend_->isHidden();
}
