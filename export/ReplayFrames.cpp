// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayFrames.h"

#include "SearchRecord.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The caption's type at 1x; its band holds three lines, room for the longest sentence.
constexpr int CaptionPixels = 13;
// Three lines, because the band must hold the longest caption whatever the step. CaptionMargin is
// multiplied by the scale as well.
constexpr int CaptionLines = 3;
constexpr int CaptionMargin = 6;

QFont CaptionFont(int scale)
{
    QFont font;
    font.setPixelSize(CaptionPixels * scale);
    return font;
}

int CaptionHeight(int scale)
{
    // Three line spacings of the scaled font, plus a margin above and below. FrameSize() and the
    // caption band in Compose() both depend on this height.
    return CaptionLines * QFontMetrics(CaptionFont(scale)).lineSpacing() + 2 * CaptionMargin * scale;
}

} // namespace

// The picture, runner and path are held as copies, so the replay never changes what the window
// shows. The grid and the sprite strips are only referenced, so they must outlive this object.
ReplayFrames::ReplayFrames(const ReplaySource &source, const AnimationOptions &options, ReplayCaptions captions)
    : grid_(source.grid), picture_(source.picture), strips_(source.strips), runner_(source.runner), path_(source.path),
      options_(options), captions_(std::move(captions)), area_(AreaPixels(source.record))
{
    composer_.SetScale(options_.scale, false);
    // The maze is drawn afresh with no route shown. The runner starts on the first recorded
    // event's cell, or on a default CellXY when the record has no events.
    picture_.DrawMaze(source.grid);
    picture_.PathDrawn = false;
    playback_.Begin(source.record);
    const CellXY start = source.record.events.empty() ? CellXY{} : source.record.events.front().cell;
    PlaceRunner(runner_, picture_, strips_, start);
    PlaceGoal(runner_, picture_, strips_, source.goal);
}

QSize ReplayFrames::FrameSize(QSize pixels, const AnimationOptions &options)
{
    return QSize(pixels.width() * options.scale,
                 pixels.height() * options.scale + (options.captions ? CaptionHeight(options.scale) : 0));
}

QRect ReplayFrames::AreaPixels(const SearchRecord &record)
{
    return QRect(0, 0, record.Area.Columns * CellSize, record.Area.Rows * CellSize);
}

QSize ReplayFrames::FrameSize() const
{
    return FrameSize(area_.size(), options_);
}

std::size_t ReplayFrames::FramesExpected() const
{
    // The walk's frames are estimated from the path's length times CellSize, divided by the
    // runner's speed, plus 2. The speed is raised to at least 1 so the division cannot be by zero.
    // With PathLength 10, a CellSize of 16 and a speed of 4: 10 * 16 / 4 + 2 = 42 extra frames.
    std::size_t frames = playback_.StepCount();
    if (options_.walk) {
        const int speed = std::max(1, runner_.MovementSpeed);
        frames += static_cast<std::size_t>(path_.PathLength) * CellSize / static_cast<std::size_t>(speed) + 2;
    }
    return frames;
}

bool ReplayFrames::Next(QImage &frame, int &delayMs)
{
    QString caption;
    if (NextStep(caption)) {
        // 1000 / stepsPerSecond, truncated to whole milliseconds: at 3 steps a second, 333 ms.
        delayMs = static_cast<int>(1000 / options_.stepsPerSecond);
        // The last step ends the replay only when no walk follows it.
        atEnd_ = playback_.Shown() == playback_.StepCount() && !options_.walk;
    } else if (NextWalkTick(caption)) {
        delayMs = WalkFrameMs;
    } else {
        return false;
    }
    frame = Compose(caption);
    return true;
}

bool ReplayFrames::NextStep(QString &caption)
{
    const std::size_t shown = playback_.Shown();
    if (shown >= playback_.StepCount())
        return false;
    // The bitmap is shown again and the standing sprites redrawn only when ShowSteps reports true.
    // The caption is asked for with the step's 0-based index, `shown`, from before the step was
    // added.
    if (playback_.ShowSteps(shown + 1, picture_)) {
        picture_.ShowMazeBitmap();
        DrawStandingSprites(runner_, picture_, strips_);
    }
    if (captions_.step)
        caption = captions_.step(playback_, shown);
    return true;
}

// The walk goes on over the marked picture, as it does after a replay, until the tick that
// shows the route drawn and the runner spinning on the destination.
bool ReplayFrames::NextWalkTick(QString &caption)
{
    if (!options_.walk || atEnd_)
        return false;
    // On the first walk tick the playback is finished and the runner is started along the path,
    // once.
    if (!walkStarted_) {
        playback_.Finish();
        StartRunner(runner_, path_);
        walkStarted_ = true;
    }
    // Arrived is read before the tick, so the tick that runs once the runner has already arrived
    // is the last one drawn.
    const bool arrived = runner_.Arrived == 1;
    AnimationTick(runner_, path_, picture_, strips_);
    atEnd_ = arrived;
    caption = captions_.walk;
    return true;
}

QImage ReplayFrames::Compose(const QString &caption) const
{
    const QSize size = FrameSize();
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::white);
    // Whole-number scales without smoothing: every picture pixel a crisp square. The view's
    // composer reaches every cell of the area, not only those of the 640 x 480 picture.
    const QRect target(0, 0, area_.width() * options_.scale, area_.height() * options_.scale);
    composer_.Compose(grid_, picture_, target, frame, QPoint(0, 0));
    QPainter painter(&frame);
    if (options_.captions) {
        const int margin = CaptionMargin * options_.scale;
        const QRect band(margin, target.height() + margin, size.width() - 2 * margin,
                         size.height() - target.height() - 2 * margin);
        painter.setFont(CaptionFont(options_.scale));
        painter.setPen(Qt::black);
        painter.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    }
    return frame;
}
