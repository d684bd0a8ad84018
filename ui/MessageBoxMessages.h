#pragma once

#include "UserMessages.h"

#include <QPointer>
#include <QWidget>

// The application's title, which every message box carries.
inline constexpr char ApplicationTitle[] = "Wendmark";

// Shows the core's messages in modal boxes titled with the application's name.
class MessageBoxMessages : public UserMessages {
public:
    explicit MessageBoxMessages(QWidget *window) : window_(window) {}

    void ShowMessage(const std::string &text) override;
    void RequestTerminate() override;

private:
    QPointer<QWidget> window_;
};
