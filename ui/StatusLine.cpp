// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusLine.h"

#include "TintPainter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int SwatchSize = 18;
// About the fastest a changing sentence can still be seen changing.
constexpr int SentencePeriodMs = 40;

QPixmap Swatch(const QImage &pathwayTile, CellTint tint)
{
    QImage cell(CellSize, CellSize, QImage::Format_RGB32);
    cell.fill(Qt::lightGray);
    QPainter painter(&cell);
    if (!pathwayTile.isNull())
        painter.drawImage(0, 0, pathwayTile);
    painter.drawImage(0, 0, TintOverlay(tint));
    painter.end();
    return QPixmap::fromImage(cell.scaled(SwatchSize, SwatchSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

StatusLine::StatusLine(QWidget *parent) : QWidget(parent)
{
    setObjectName("StatusLine");
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    sentence_ = new QLabel(this);
    sentence_->setObjectName("StatusSentence");
    sentence_->setTextFormat(Qt::PlainText);
    sentence_->setWordWrap(true);
    sentence_->setMinimumWidth(0);
    sentence_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Room for three lines always, so a long sentence never makes the window jump.
    sentence_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFixedHeight(fontMetrics().lineSpacing() * 3 + 6);
    // An explicit name keeps Qt from telling screen readers of every new text; Show() sets it
    // when a sentence is to be heard.
    sentence_->setAccessibleName(tr("Status"));
    layout->addWidget(sentence_, 1);

    legend_ = new QWidget(this);
    legend_->setObjectName("TintLegend");
    legend_->setAccessibleName(tr("Legend"));
    auto *legendLayout = new QHBoxLayout(legend_);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    legendLayout->setSpacing(4);
    const QString words[] = {tr("route"), tr("dead end"), tr("cut")};
    for (const QString &word : words) {
        auto *swatch = new QLabel(legend_);
        swatch->setFixedSize(SwatchSize, SwatchSize);
        swatch->setAccessibleName(word);
        swatches_ << swatch;
        legendLayout->addWidget(swatch);
        legendLayout->addWidget(new QLabel(word, legend_));
        legendLayout->addSpacing(6);
    }
    layout->addWidget(legend_);
    legend_->hide();

    showPending_.setSingleShot(true);
    connect(&showPending_, &QTimer::timeout, this, &StatusLine::ShowPending);
    sinceShown_.start();
}

void StatusLine::Show(const QString &sentence, bool announce)
{
    showPending_.stop();
    sinceShown_.restart();
    sentence_->setText(sentence);
    sentence_->setToolTip(sentence);
    if (announce)
        sentence_->setAccessibleName(sentence);
}

void StatusLine::ShowSoon(const QString &sentence)
{
    pending_ = sentence;
    if (sinceShown_.elapsed() >= SentencePeriodMs)
        ShowPending();
    else if (!showPending_.isActive())
        showPending_.start(SentencePeriodMs - static_cast<int>(sinceShown_.elapsed()));
}

void StatusLine::ShowPending()
{
    Show(pending_, false);
}

QString StatusLine::Sentence() const
{
    return showPending_.isActive() ? pending_ : sentence_->text();
}

void StatusLine::ShowLegend(bool shown, const QImage &pathwayTile)
{
    if (shown) {
        const CellTint tints[] = {CellTint::Route, CellTint::DeadEnd, CellTint::Cut};
        for (int i = 0; i < swatches_.size(); ++i)
            swatches_[i]->setPixmap(Swatch(pathwayTile, tints[i]));
    }
    legend_->setVisible(shown);
}

bool StatusLine::LegendShown() const
{
    return !legend_->isHidden();
}
