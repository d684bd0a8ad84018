// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomView.h"

#include "MessageBoxMessages.h"
#include "MessageStrip.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

ClassroomView::ClassroomView(MessageStrip *strip, QWidget *map, QWidget *statusBar, QObject *parent)
    : QObject(parent), strip_(strip), map_(map), statusBar_(statusBar)
{
    qApp->installEventFilter(this);
}

void ClassroomView::SetOn(bool on)
{
    if (on_ == on)
        return;
    on_ = on;
    strip_->SetTextScale(on ? StripScale : 1);
    strip_->SetKeptOpen(on);
    if (!on) {
        strip_->SetInstruction({});
        strip_->ClearMessages();
    }
    if (statusBar_) {
        QFont font = QApplication::font(statusBar_);
        if (on && font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * StatusScale);
        else if (on)
            font.setPixelSize(qRound(font.pixelSize() * StatusScale));
        statusBar_->setFont(font);
    }
}

void ClassroomView::ShowMessage(const std::string &text)
{
    strip_->AddMessage(QString::fromStdString(text));
}

void ClassroomView::ShowMessage(const UserMessage &message)
{
    const QString text = TranslatedMessage(message);
    // The search's outcome is what the class waits for.
    if (message.id == MessageId::PathLength || message.id == MessageId::NoPath)
        strip_->ShowResult(text);
    else
        strip_->AddMessage(text);
}

void ClassroomView::RequestTerminate()
{
    // As the boxes do: queued, so the event being handled finishes first.
    if (QWidget *window = strip_.isNull() ? nullptr : strip_->window())
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

// A menu command, a click on the maze or a key on the window.
bool ClassroomView::StartsACommand(QObject *watched, const QEvent *event) const
{
    const QEvent::Type type = event->type();
    // The type first: while the window is taken down, the strip may be half destroyed.
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::KeyPress)
        || strip_.isNull() || QApplication::activeModalWidget())
        return false;
    switch (type) {
    case QEvent::MouseButtonPress:
        return watched == map_;
    case QEvent::MouseButtonRelease:
        return qobject_cast<QMenu *>(watched) != nullptr;
    case QEvent::KeyPress:
        return qobject_cast<QMenu *>(watched)
               || (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == strip_->window());
    default:
        return false;
    }
}

bool ClassroomView::eventFilter(QObject *watched, QEvent *event)
{
    if (on_ && StartsACommand(watched, event))
        strip_->ClearMessages();
    return QObject::eventFilter(watched, event);
}
