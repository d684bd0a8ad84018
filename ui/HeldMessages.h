// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserMessages.h"

#include <string>
#include <vector>

// Keeps the core's messages back while a search is replayed, and lets them out at its end,
// in order.
class HeldMessages : public UserMessages {
public:
    void ShowMessage(const std::string &text) override { Hold(PlainMessage(text), false, {}); }
    void ShowMessage(const UserMessage &message) override { Hold(message, true, {}); }
    void ShowDetailedMessage(const std::string &text, const std::string &details) override
    {
        Hold(PlainMessage(text), false, details);
    }
    void RequestTerminate() override { terminate_ = true; }

    // Passes everything held on to `to`, then holds nothing.
    void Release(UserMessages &to)
    {
        const std::vector<Held> held = std::move(held_);
        const bool terminate = terminate_;
        Drop();
        for (const Held &each : held) {
            if (each.ofTheCore)
                to.ShowMessage(each.message);
            else if (!each.details.empty())
                to.ShowDetailedMessage(each.message.text, each.details);
            else
                to.ShowMessage(each.message.text);
        }
        if (terminate)
            to.RequestTerminate();
    }
    void Drop()
    {
        held_.clear();
        terminate_ = false;
    }

private:
    static UserMessage PlainMessage(const std::string &text)
    {
        UserMessage message;
        message.text = text;
        return message;
    }
    // Built member by member: GCC 12 at -O3 takes a nested brace list's strings for
    // uninitialised.
    void Hold(const UserMessage &message, bool ofTheCore, const std::string &details)
    {
        Held &held = held_.emplace_back();
        held.message = message;
        held.ofTheCore = ofTheCore;
        held.details = details;
    }

    struct Held {
        UserMessage message;
        // Whether it came with its parts, for a translation.
        bool ofTheCore = false;
        std::string details;
    };
    std::vector<Held> held_;
    bool terminate_ = false;
};
