// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserMessages.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The application's title, which every message box carries.
inline constexpr char ApplicationTitle[] = "Wendmark";

// Shows the core's messages in modal boxes titled with the application's name, in the
// user's language where a translation is installed.
class MessageBoxMessages : public UserMessages {
public:
    explicit MessageBoxMessages(QWidget *window) : window_(window) {}

    void ShowMessage(const std::string &text) override;
    void ShowMessage(const UserMessage &message) override;
    // The details behind the box's "Show Details..." button.
    void ShowDetailedMessage(const std::string &text, const std::string &details) override;
    void RequestTerminate() override;

private:
    QPointer<QWidget> window_;
};

// The core's message in the language of the installed translation; English without one.
QString TranslatedMessage(const UserMessage &message);
