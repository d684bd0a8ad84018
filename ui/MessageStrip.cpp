// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageStrip.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// The label takes all spare width and the buttons sit after it. The Ignored horizontal policies
// let long text wrap instead of widening the window. SetTextScale(1) fixes the height for the
// default two lines before the strip is ever shown.
MessageStrip::MessageStrip(QWidget *parent) : QFrame(parent)
{
    setObjectName("MessageStrip");
    setAccessibleName(tr("Messages"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    text_ = new QLabel(this);
    text_->setObjectName("MessageStripText");
    // Rich text lets Refresh bold the result and break lines with <br>. Every part is HTML-escaped
    // there, so angle brackets in a message show as typed.
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(text_, 1);
    buttons_ = new QHBoxLayout;
    layout->addLayout(buttons_);
    SetTextScale(1);
    hide();
}

void MessageStrip::SetInstruction(const QString &text)
{
    instruction_ = text;
    Refresh();
}

void MessageStrip::AddMessage(const QString &text)
{
    messages_ << text;
    Refresh();
}

void MessageStrip::ShowResult(const QString &text)
{
    result_ = text;
    Refresh();
}

void MessageStrip::ClearMessages()
{
    // Nothing to clear means no Refresh is needed. The instruction survives a new command; only
    // the messages and the result go.
    if (messages_.isEmpty() && result_.isEmpty())
        return;
    messages_.clear();
    result_.clear();
    Refresh();
}

QPushButton *MessageStrip::AddButton(const QString &caption, const QString &objectName)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // Starting hidden keeps a new button from counting in HasContent until its feature calls
    // SetButtonShown.
    button->hide();
    buttons_->addWidget(button);
    return button;
}

void MessageStrip::SetButtonShown(QPushButton *button, bool shown)
{
    button->setVisible(shown);
    // A shown button alone keeps the strip visible, and hiding the last one with no text left
    // hides the strip, so visibility is recomputed.
    Refresh();
}

void MessageStrip::SetKeptOpen(bool kept)
{
    keptOpen_ = kept;
    Refresh();
}

void MessageStrip::SetTextScale(double scale)
{
    textScale_ = scale;
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead. For
    // example, 9 pt at scale 1.5 becomes 13.5 pt.
    QFont font = QApplication::font(this);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
    // For example, two lines with a spacing of 16 and a frame width of 1 give 2*16 + 2 + 8 = 42
    // pixels. The 8 matches the layout's top and bottom margins of 4 each.
    setFont(font);
    // The lines and the margins: the height it keeps while kept open.
    setFixedHeight(lineCount_ * QFontMetrics(font).lineSpacing() + 2 * frameWidth() + 8);
}

void MessageStrip::SetLineCount(int lines)
{
    lineCount_ = lines;
    // Re-applies the current scale only to recompute the fixed height for the new line count.
    SetTextScale(textScale_);
}

QString MessageStrip::Text() const
{
    // Empty instruction or result adds no line, but an empty message still adds a blank one.
    QStringList lines;
    if (!instruction_.isEmpty())
        lines << instruction_;
    lines << messages_;
    if (!result_.isEmpty())
        lines << result_;
    return lines.join('\n');
}

bool MessageStrip::HasContent() const
{
    if (!Text().isEmpty())
        return true;
    for (int i = 0; i < buttons_->count(); ++i) {
        const QWidget *button = buttons_->itemAt(i)->widget();
        // isHidden rather than isVisible: while the strip itself is hidden every child counts as
        // invisible, yet a shown button must still count so that the strip can appear.
        if (button && !button->isHidden())
            return true;
    }
    return false;
}

void MessageStrip::Refresh()
{
    QStringList parts;
    if (!instruction_.isEmpty())
        parts << instruction_.toHtmlEscaped();
    for (const QString &message : std::as_const(messages_))
        parts << message.toHtmlEscaped().replace('\n', "<br>");
    if (!result_.isEmpty())
        parts << "<b>" + result_.toHtmlEscaped() + "</b>";
    text_->setText(parts.join("<br>"));
    // Screen readers hear what the strip says now.
    text_->setAccessibleName(Text());
    setVisible(keptOpen_ || HasContent());
}
