#pragma once

#include <string>

// How the core speaks to the user. The window shows a modal box; tests record.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    // Returns only after the user has closed the message.
    virtual void ShowMessage(const std::string &text) = 0;
    // Ends the program once the current event has been handled.
    virtual void RequestTerminate() = 0;
};
