// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Does, on a thread of its own while the application connects to the display, two slow parts
// of the start that the window would otherwise do when it first needs them: reading the
// system's font configuration, and loading the image plugins. Qt then finds both ready.
// It does so where Qt reads its fonts through fontconfig, and nothing elsewhere.
class StartupPreload
{
public:
    StartupPreload();
    ~StartupPreload();
    StartupPreload(const StartupPreload &) = delete;
    StartupPreload &operator=(const StartupPreload &) = delete;

    // Returns once both are done.
    void Wait();

private:
    std::thread worker_;
};
