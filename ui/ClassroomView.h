// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserMessages.h"

#include <QObject>
#include <QPointer>

class MessageStrip;
class QWidget;

// The view for a class in front of a projector: while it is on, the program's messages go to
// the strip above the maze instead of modal boxes, the core's result in bold, and the strip
// and the status bar are set in larger type. The messages of one command stay until the next
// menu command, click on the maze or key.
class ClassroomView : public QObject, public UserMessages {
    Q_OBJECT

public:
    // `map` is where a click starts a command; `statusBar` is set larger with the strip.
    ClassroomView(MessageStrip *strip, QWidget *map, QWidget *statusBar, QObject *parent = nullptr);

    bool On() const { return on_; }
    void SetOn(bool on);

    // The strip's share of UserMessages: an instruction or message in the strip.
    void ShowMessage(const std::string &text) override;
    void ShowMessage(const UserMessage &message) override;
    void RequestTerminate() override;

    // How much larger than the window's the strip's and the status bar's text are.
    static constexpr double StripScale = 2.0;
    static constexpr double StatusScale = 1.5;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool StartsACommand(QObject *watched, const QEvent *event) const;

    QPointer<MessageStrip> strip_;
    QPointer<QWidget> map_;
    QPointer<QWidget> statusBar_;
    bool on_ = false;
};
