#pragma once

#include "UserMessages.h"

#include <string>
#include <vector>

// Keeps the core's messages back while a search is replayed, and lets them out at its end,
// in order.
class HeldMessages : public UserMessages {
public:
    void ShowMessage(const std::string &text) override { held_.push_back(text); }
    void RequestTerminate() override { terminate_ = true; }

    // Passes everything held on to `to`, then holds nothing.
    void Release(UserMessages &to)
    {
        const std::vector<std::string> held = std::move(held_);
        const bool terminate = terminate_;
        Drop();
        for (const std::string &text : held)
            to.ShowMessage(text);
        if (terminate)
            to.RequestTerminate();
    }
    void Drop()
    {
        held_.clear();
        terminate_ = false;
    }

private:
    std::vector<std::string> held_;
    bool terminate_ = false;
};
