// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Which message of the core this is, so that a window can show it in the user's language.
enum class MessageId {
    NoPath,         // "The path to the destination does not exist."
    PathLength,     // "The path length to the destination = " and the length
    PathCapacity,   // the route's arrays are full
    MaxDouble,      // the direction guard
    EmptyFile,      // a maze file without even a first line
    BadHeader,      // the first line does not hold the size; the line, quoted
    BadSize,        // a size that cannot be loaded; columns, rows and the cell limit
    RowCount,       // the rows do not match the header
    BadRows,        // rows that could not be read; their count
};

// A message with the parts it was built from: the arguments appear in its text in this
// order, and `text` is the whole message in English.
struct UserMessage {
    MessageId id = MessageId::NoPath;
    std::vector<std::string> arguments;
    std::string text;
};

// How the core speaks to the user. The window shows a modal box; tests record.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    // Returns only after the user has closed the message.
    virtual void ShowMessage(const std::string &text) = 0;
    // A message of the core's own, shown in English unless translated here.
    virtual void ShowMessage(const UserMessage &message) { ShowMessage(message.text); }
    // A message with more to it than it says, such as the whole of a name it shows shortened:
    // the details are there for the user to ask for. Where there is no room for them, the text.
    virtual void ShowDetailedMessage(const std::string &text, const std::string &details)
    {
        (void)details;
        ShowMessage(text);
    }
    // Ends the program once the current event has been handled.
    virtual void RequestTerminate() = 0;
};

// Messages that go nowhere: for searches and loads the user did not ask to hear about.
class SilentMessages : public UserMessages {
public:
    void ShowMessage(const std::string &) override {}
    void RequestTerminate() override {}
};
