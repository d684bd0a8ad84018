// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SideBySideWindow.h"

#include "QueueSearch.h"
#include "ReplayBar.h"
#include "SearchNarration.h"
#include "TintPainter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The picture fitted to the view, its proportions kept; at its own size, copied as it is.
class FittedPicture : public QWidget {
public:
    // The view may shrink to half the picture in each direction. Opaque painting is allowed
    // because paintEvent covers every pixel, the margins included, so Qt need not clear the
    // background first.
    FittedPicture(MazePicture &picture, QWidget *parent) : QWidget(parent), picture_(picture)
    {
        setMinimumSize(MapWidthPx / 2, MapHeightPx / 2);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QSize sizeHint() const override { return {MapWidthPx, MapHeightPx}; }

    // Repaints what changed on the picture: only that at full size, else the whole view.
    void ShowChanges(const QRegion &changed)
    {
        const QRect target = Target();
        // Only at 1:1 does a changed region map to view pixels by a plain offset. Scaled, the same
        // cells cover other pixels, so the whole view is repainted.
        if (target.size() == picture_.Displayed().size())
            update(changed.translated(target.topLeft()));
        else
            update();
    }

protected:
    // Fitted small, the cells have no room for their distances from the start.
    void resizeEvent(QResizeEvent *event) override
    {
        // The scale passed is shown width over picture width; for example, 400 shown of 800 pixels
        // gives 0.5.
        picture_.ShowDistances(DistanceReadable(double(Target().width()) / picture_.Displayed().width()));
        QWidget::resizeEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QImage &image = picture_.Displayed();
        const QRect target = Target();
        if (target.size() == image.size()) {
            // Each dirty rectangle copies just its overlap with the picture. The margins outside
            // the target are filled with the window colour, since the widget paints opaquely.
            for (const QRect &part : event->region()) {
                const QRect shown = part & target;
                painter.drawImage(shown.topLeft(), image, shown.translated(-target.topLeft()));
            }
            for (const QRect &margin : event->region() - QRegion(target))
                painter.fillRect(margin, palette().window());
            return;
        }
        // Scaled, the whole view is cleared first and the picture drawn smoothed into its fitted
        // rectangle.
        painter.fillRect(rect(), palette().window());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    }

private:
    // Where the picture goes: fitted to the view and centred, never larger than itself.
    QRect Target() const
    {
        const QSize size = picture_.Displayed().size();
        // Scaling that would enlarge is undone, so the picture is never blown up. Example: a
        // 800×600 picture in a 1000×900 view scales to 1000×750, wider than 800, so it stays
        // 800×600 and is placed at (100, 150).
        QSize fitted = size.scaled(this->size(), Qt::KeepAspectRatio);
        if (fitted.width() > size.width())
            fitted = size;
        return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
    }

    MazePicture &picture_;
};

// Sentences change at most once every 40 ms, that is, 25 times a second.
constexpr int SentencePeriodMs = 40;

SearchKind KindOf(const QComboBox *choice)
{
    // The index is the SearchKind, because the items are added in SearchKind order.
    return static_cast<SearchKind>(choice->currentIndex());
}

} // namespace

SideBySideWindow::SideBySideWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName("SideBySideWindow");
    setWindowTitle(tr("Side by side"));
    for (Pane &pane : panes_)
        pane.picture.InitBackground();
    replays_ = new PairedReplay(panes_[0].picture, panes_[1].picture, this);
    auto *layout = new QVBoxLayout(this);
    changed_ = new QLabel(tr("The maze has changed"), this);
    changed_->setObjectName("SideBySideMazeChanged");
    changed_->hide();
    layout->addWidget(changed_);
    auto *views = new QHBoxLayout;
    views->addWidget(CreatePane(0));
    views->addWidget(CreatePane(1));
    layout->addLayout(views, 1);
    bar_ = new ReplayBar(this);
    bar_->Attach(replays_->Leader());
    // The leader takes the keys on this window, but the bar's own controls keep Space, Left and
    // Right while they have the focus.
    replays_->Leader()->TakeKeysOn(this, bar_);
    layout->addWidget(bar_);
    // When leadership moves, the other side gives up the keys, the new leader takes them, and the
    // bar drives the new leader.
    connect(replays_, &PairedReplay::LeaderChanged, this, [this](ReplayController *leader) {
        replays_->Side(1 - replays_->LeaderSide())->TakeKeysOn(nullptr);
        leader->TakeKeysOn(this, bar_);
        bar_->Attach(leader);
    });
    connect(replays_, &PairedReplay::StepsShown, this, &SideBySideWindow::ShowStep);
    sentencesDue_.setSingleShot(true);
    connect(&sentencesDue_, &QTimer::timeout, this, &SideBySideWindow::ShowSentences);
    connect(replays_, &PairedReplay::Finished, this, &SideBySideWindow::Finished);
}

QWidget *SideBySideWindow::CreatePane(int side)
{
    Pane &pane = panes_[static_cast<std::size_t>(side)];
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // In SearchKind order.
    pane.choice = new QComboBox(box);
    pane.choice->addItems({tr("Depth-first"), tr("Breadth-first"), tr("A*")});
    // The left side starts on depth-first and the right on breadth-first, so the first comparison
    // differs.
    pane.choice->setCurrentIndex(side == 0 ? 0 : 1);
    pane.choice->setAccessibleName(side == 0 ? tr("Left search") : tr("Right search"));
    pane.choice->setObjectName(side == 0 ? "SideBySideLeftChoice" : "SideBySideRightChoice");
    // A new choice searches both sides again and restarts the replay, but only while there is a
    // search to follow and the maze has not changed since.
    connect(pane.choice, &QComboBox::currentIndexChanged, this, [this] {
        if (hasSearch_ && !mazeChanged_)
            Replay();
    });
    layout->addWidget(pane.choice);
    pane.view = new FittedPicture(pane.picture, box);
    layout->addWidget(pane.view, 1);
    pane.sentence = new QLabel(box);
    pane.figures = new QLabel(box);
    // An ignored horizontal size policy makes long text wrap to the pane's width instead of
    // widening the pane. Plain text keeps the sentences from being read as markup.
    for (QLabel *label : {pane.sentence, pane.figures}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label);
    }
    // Room for three lines, so a long sentence does not move the picture.
    pane.sentence->setMinimumHeight(3 * pane.sentence->fontMetrics().lineSpacing());
    pane.sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

void SideBySideWindow::Follow(const SideBySideSearch &search)
{
    search_ = search;
    hasSearch_ = true;
    mazeChanged_ = false;
    changed_->hide();
    Replay();
}

void SideBySideWindow::MarkMazeChanged()
{
    mazeChanged_ = true;
    changed_->show();
    replays_->Abandon();
}

void SideBySideWindow::SetLargeText(bool large)
{
    // The normal size is remembered on first use, so toggling does not compound. Example: 10 pt
    // becomes 15 pt, then back to 10, never 22.5.
    if (normalPointSize_ <= 0)
        normalPointSize_ = font().pointSizeF();
    QFont larger = font();
    larger.setPointSizeF(large ? 1.5 * normalPointSize_ : normalPointSize_);
    setFont(larger);
    for (Pane &pane : panes_)
        pane.sentence->setMinimumHeight(3 * QFontMetrics(larger).lineSpacing());
}

void SideBySideWindow::hideEvent(QHideEvent *event)
{
    // A hidden window stops its replays, so nothing keeps stepping unseen.
    replays_->Abandon();
    QWidget::hideEvent(event);
}

void SideBySideWindow::Replay()
{
    for (int side = 0; side < 2; ++side)
        SearchSide(side);
    // Both sides are searched before the paired start; ShowStep then shows each at its opening
    // position.
    replays_->Start(panes_[0].record, panes_[1].record);
    for (int side = 0; side < 2; ++side)
        ShowStep(side);
}

// The side's search on a copy of the maze, and its picture drawn afresh.
void SideBySideWindow::SearchSide(int side)
{
    Pane &pane = panes_[static_cast<std::size_t>(side)];
    // The search works on a copy, so search_.maze stays as given for the other side, the picture
    // and later replays.
    MazeGrid maze = search_.maze;
    PathSearch search;
    search.StartX = search_.start.x;
    search.StartY = search_.start.y;
    search.GoalX = search_.goal.x;
    search.GoalY = search_.goal.y;
    search.UseApriori = search_.apriori;
    search.EliminateLoops = search_.eliminateLoops;
    search.Area = search_.area;
    // The search's messages are swallowed; this window shows no message boxes.
    SilentMessages quiet;
    FindRouteBy(KindOf(pane.choice), maze, search, pane.path, quiet, &pane.record);
    pane.found = search.PathFound;
    pane.picture.ApplyTextures(search_.wallTexture, search_.pathwayTexture);
    pane.picture.DrawMaze(search_.maze);
    // Marked undrawn, so Finished draws the route once the replay ends.
    pane.picture.PathDrawn = false;
    pane.figures->clear();
}

void SideBySideWindow::ShowStep(int side)
{
    Pane &pane = panes_[static_cast<std::size_t>(side)];
    const ReplayController *replay = replays_->Side(side);
    static_cast<FittedPicture *>(pane.view)->ShowChanges(pane.picture.TakeChangedRegion());
    ShowSentencesSoon();
    // At the end the figures are shown. Stepping back clears them again, since they describe only
    // the end.
    if (replay->Position() == replay->StepCount())
        ShowEnd(side);
    else if (!pane.figures->text().isEmpty())
        pane.figures->clear();
}

QString SideBySideWindow::Sentence(int side) const
{
    // While an update is pending the label still shows an older sentence, so the current one is
    // built afresh.
    return sentencesDue_.isActive() ? SentenceOf(side) : panes_[static_cast<std::size_t>(side)].sentence->text();
}

QString SideBySideWindow::SentenceOf(int side) const
{
    const Pane &pane = panes_[static_cast<std::size_t>(side)];
    const ReplayController *replay = replays_->Side(side);
    // The checks go in order: a record too long to replay, then a side waiting for the other, then
    // nothing shown yet, then the last step shown.
    if (pane.record.TooLongToReplay())
        return tr("This search is too long to replay.");
    if (replays_->WaitsAtEnd(side))
        return tr("Finished at step %1.").arg(replay->StepCount());
    if (replay->Position() == 0)
        return tr("Showing the search: %n step(s).", nullptr, int(replay->StepCount()));
    // Position counts the steps shown, so the last one shown has index Position - 1.
    return StepSentence(replay->Playback(), replay->Position() - 1);
}

void SideBySideWindow::ShowSentencesSoon()
{
    // The first call, with the elapsed timer not yet started, shows at once. Example: if 15 ms
    // have passed, the timer is set for 25 ms. Later calls meanwhile leave it running, so a steady
    // stream of steps cannot postpone the update indefinitely.
    if (!sinceSentences_.isValid() || sinceSentences_.elapsed() >= SentencePeriodMs)
        ShowSentences();
    else if (!sentencesDue_.isActive())
        sentencesDue_.start(SentencePeriodMs - static_cast<int>(sinceSentences_.elapsed()));
}

void SideBySideWindow::ShowSentences()
{
    // Stopping here drops a pending update when ShowSentences is called directly.
    sentencesDue_.stop();
    for (int side = 0; side < 2; ++side)
        panes_[static_cast<std::size_t>(side)].sentence->setText(SentenceOf(side));
    sinceSentences_.restart();
}

// Once: a side waiting at its end is shown again on every tick of the other.
void SideBySideWindow::ShowEnd(int side)
{
    Pane &pane = panes_[static_cast<std::size_t>(side)];
    // Empty text marks figures not yet shown for this end.
    if (pane.figures->text().isEmpty())
        pane.figures->setText(FiguresSentence(FiguresOf(pane.record)));
}

// Each view shows its route in red, as the main window does on arrival.
void SideBySideWindow::Finished()
{
    ShowSentences();
    for (int side = 0; side < 2; ++side) {
        Pane &pane = panes_[static_cast<std::size_t>(side)];
        ShowEnd(side);
        // The route is drawn only when one was found and not already drawn; its changed region is
        // then handed to the view to repaint.
        if (pane.found && !pane.picture.PathDrawn)
            pane.picture.DrawPath(pane.path);
        static_cast<FittedPicture *>(pane.view)->ShowChanges(pane.picture.TakeChangedRegion());
    }
}
