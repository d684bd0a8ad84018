// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how two programs start, from the outside, so that neither reads anything for it:
// StartupProbe RUNS PROGRAM YARDSTICK starts them by turns, RUNS times each, on the X server
// of DISPLAY, which must show nothing else. For each start it takes the time from just before
// exec until the server first shows the window's picture, found by polling the screen; then
// it closes the window with Ctrl+Q and takes the peak memory and the CPU time from wait4.
// Prints every start, the medians, and the program's medians over the yardstick's.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Qt's own windows, a pixel or three wide, are no window of the program's.
constexpr int SmallestWindow = 100;
constexpr auto PollEvery = std::chrono::milliseconds(1);
constexpr auto GiveUpAfter = std::chrono::seconds(30);
// After the first frame, before Ctrl+Q: what the program does once it is up counts too.
constexpr auto Settle = std::chrono::milliseconds(500);

struct Start {
    double firstFrameMs = 0;
    double peakMegabytes = 0;
    double cpuMs = 0;
};

// The first shown window of the program, or 0.
Window ShownWindow(Display *display)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable
            && attributes.width >= SmallestWindow && attributes.height >= SmallestWindow)
            found = children[i];
    }
    XFree(children);
    return found;
}

struct FreeImage {
    void operator()(XImage *image) const { XDestroyImage(image); }
};

// Whether the server shows something painted on the window: a mapped window that no one has
// painted shows one colour, the black of the root or its background, across its middle line.
bool ShowsPicture(Display *display, Window window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return false;
    const std::unique_ptr<XImage, FreeImage> line(XGetImage(
        display, window, 0, attributes.height / 2, static_cast<unsigned>(attributes.width), 1, AllPlanes, ZPixmap));
    if (!line)
        return false;
    const unsigned long first = XGetPixel(line.get(), 0, 0);
    for (int x = 1; x < attributes.width; ++x) {
        if (XGetPixel(line.get(), x, 0) != first)
            return true;
    }
    return false;
}

// Errors on a window that has just gone away are expected while polling.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

void PressCtrlQ(Display *display, Window window)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XKeyEvent key{};
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.state = ControlMask;
    key.keycode = XKeysymToKeycode(display, XK_q);
    for (const int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XEvent event{};
        event.xkey = key;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XFlush(display);
}

bool Measure(Display *display, const char *program, Start &start)
{
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        std::perror(program);
        _exit(127);
    }
    if (child < 0)
        return false;

    Window window = 0;
    bool shown = false;
    while (!shown && Clock::now() - begin < GiveUpAfter && waitpid(child, nullptr, WNOHANG) == 0) {
        if (window == 0)
            window = ShownWindow(display);
        shown = window != 0 && ShowsPicture(display, window);
        if (!shown)
            std::this_thread::sleep_for(PollEvery);
    }
    start.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    if (shown) {
        std::this_thread::sleep_for(Settle);
        PressCtrlQ(display, window);
    }

    int status = 0;
    rusage usage{};
    for (const auto asked = Clock::now(); shown && Clock::now() - asked < std::chrono::seconds(10);) {
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            start.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
            const auto ms = [](const timeval &t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
            start.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fprintf(stderr, "StartupProbe: %s %s\n", program, shown ? "did not close on Ctrl+Q" : "showed no picture");
    kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
    return false;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double firstFrameMs;
    double peakMegabytes;
    double cpuMs;
};

Medians MediansOf(const std::vector<Start> &starts)
{
    std::vector<double> frames;
    std::vector<double> peaks;
    std::vector<double> cpu;
    for (const Start &start : starts) {
        frames.push_back(start.firstFrameMs);
        peaks.push_back(start.peakMegabytes);
        cpu.push_back(start.cpuMs);
    }
    return {Median(frames), Median(peaks), Median(cpu)};
}

std::string NameOf(const char *program)
{
    const std::string path(program);
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc == 4 ? std::atoi(argv[1]) : 0;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: StartupProbe RUNS PROGRAM YARDSTICK\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "StartupProbe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);

    const char *programs[2] = {argv[2], argv[3]};
    std::vector<Start> starts[2];
    std::printf("%-12s %4s %16s %14s %10s\n", "program", "run", "first frame ms", "peak RSS MB", "CPU ms");
    for (int run = 1; run <= runs; ++run) {
        for (int p = 0; p < 2; ++p) {
            Start start;
            if (!Measure(display, programs[p], start))
                return 1;
            starts[p].push_back(start);
            std::printf("%-12s %4d %16.1f %14.1f %10.0f\n", NameOf(programs[p]).c_str(), run, start.firstFrameMs,
                        start.peakMegabytes, start.cpuMs);
            std::fflush(stdout);
        }
    }
    const Medians program = MediansOf(starts[0]);
    const Medians yardstick = MediansOf(starts[1]);
    for (int p = 0; p < 2; ++p) {
        const Medians &m = p == 0 ? program : yardstick;
        std::printf("%-12s %4s %16.1f %14.1f %10.0f\n", NameOf(programs[p]).c_str(), "med", m.firstFrameMs,
                    m.peakMegabytes, m.cpuMs);
    }
    std::printf("%-12s %4s %15.2fx %13.2fx %9.2fx\n", "ratio", "", program.firstFrameMs / yardstick.firstFrameMs,
                program.peakMegabytes / yardstick.peakMegabytes, program.cpuMs / yardstick.cpuMs);
    XCloseDisplay(display);
    return 0;
}
