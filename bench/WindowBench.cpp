// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchSupport.h"
#include "MazeMapView.h"
#include "ReplayBar.h"
#include "Wendmark_main_unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace {

// Catches the first paint of the maze picture.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == "MazeMapImage")
            painted = true;
        return false;
    }
};

// Counts the paints of the maze picture.
class PaintCount : public QObject {
public:
    long count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == "MazeMapImage")
            ++count;
        return false;
    }
};

double MillisecondsToFirstPaint()
{
    FirstPaint watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<TWendmarkMainForm>();
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&watch);
    return elapsed;
}

double PeakMegabytes()
{
#if defined(Q_OS_UNIX)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
#else
    return 0;
#endif
}

// Runs first, so the peak memory is that of a started program.
void StartUp(benchmark::State &state)
{
    double first = 0;
    for (auto _ : state)
        first = MillisecondsToFirstPaint();
    state.counters["first_paint_ms"] = first;
    state.counters["peak_MB"] = PeakMegabytes();
    std::vector<double> again;
    for (int i = 0; i < 9; ++i)
        again.push_back(MillisecondsToFirstPaint());
    std::sort(again.begin(), again.end());
    state.counters["first_paint_again_median_ms"] = again[again.size() / 2];
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

void StartWalking(TWendmarkMainForm &window)
{
    SnakeRoute(window.Path);
    window.Picture.PathDrawn = false;
    StartRunner(window.Runner, window.Path);
}

std::unique_ptr<TWendmarkMainForm> ShownWindow(SilentMessages &messages)
{
    auto window = std::make_unique<TWendmarkMainForm>();
    window->SetUserMessages(&messages);
    window->show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return window;
}

// The median of a tick, its repaint included, beside a bare copy of the picture.
template <typename Tick>
void MeasureAgainstCopy(benchmark::State &state, int samples, Tick &&tick)
{
    double ticked = 0;
    double copy = 0;
    for (auto _ : state) {
        ticked = MedianNanoseconds(samples, tick);
        copy = MedianPictureMemcpyNanoseconds(samples);
    }
    state.counters["tick_median_ns"] = ticked;
    state.counters["memcpy_median_ns"] = copy;
    state.counters["tick_per_memcpy"] = ticked / copy;
}

// One walking tick with its repaint, against a bare copy of the picture.
void WalkingTickWithRepaint(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartWalking(*window);
    MeasureAgainstCopy(state, 5000, [&] {
        if (window->Runner.Arrived)
            StartWalking(*window);
        window->AnimationTimerTimer();
        QCoreApplication::processEvents();
        return window->Runner.Arrived == 0;
    });
}
BENCHMARK(WalkingTickWithRepaint)->Iterations(1)->Unit(benchmark::kMillisecond);

// A replay of the longest record the search window allows: every cell of an open maze
// entered, tried and left, since the destination lies just beyond the window. At its
// slowest pace, so the benchmark moves it itself.
void StartLongestReplay(TWendmarkMainForm &window)
{
    window.Replay->SetPace(ReplayController::PaceStops.front());
    window.MenuShowSearch->setChecked(true);
    window.MenuWendmarkClick();
    window.MazeMapImageMouseDown(Qt::LeftButton, {}, CellSize / 2, CellSize / 2);
    window.MazeMapImageMouseDown(Qt::LeftButton, {}, (MaxSearchX + 1) * CellSize + CellSize / 2, CellSize / 2);
}

// One replay tick, a step drawn and its change repainted, against a bare copy of the picture.
void ReplayTickWithRepaint(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartLongestReplay(*window);
    MeasureAgainstCopy(state, 3000, [&] {
        if (window->Playback.Shown() + 1 >= window->Playback.StepCount()) {
            window->Replay->Seek(1);
            window->Replay->Continue();
            QCoreApplication::processEvents();
        }
        window->Replay->Tick();
        QCoreApplication::processEvents();
        return true;
    });
    state.counters["steps"] = static_cast<double>(window->Playback.StepCount());
}
BENCHMARK(ReplayTickWithRepaint)->Iterations(1)->Unit(benchmark::kMillisecond);

// Stepping back to every step of the longest record, and jumping from the first to the end,
// each with its repaint: the slowest of them.
void StepBackAndJump(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartLongestReplay(*window);
    window->Replay->Pause();
    const std::size_t steps = window->Playback.StepCount();
    double slowestBack = 0;
    double slowestJump = 0;
    for (auto _ : state) {
        window->Replay->Seek(steps);
        QCoreApplication::processEvents();
        for (std::size_t k = steps; k > 1; --k) {
            QElapsedTimer clock;
            clock.start();
            window->MenuStepBackClick();
            QCoreApplication::processEvents();
            slowestBack = std::max(slowestBack, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        for (int jump = 0; jump < 20; ++jump) {
            window->Replay->Seek(1);
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            window->Replay->Seek(steps);
            window->MazeMapImage->repaint();
            slowestJump = std::max(slowestJump, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["slowest_step_back_ms"] = slowestBack;
    state.counters["slowest_jump_to_end_ms"] = slowestJump;
}
BENCHMARK(StepBackAndJump)->Iterations(1)->Unit(benchmark::kMillisecond);

// CPU time of this process, in nanoseconds: a repaint's work, not the wait for it.
double CpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// A replay tick through the controller, its repaint included, and a bare copy of the picture,
// taken in turn sample by sample, so that both meet the same machine.
void ReplayControllerTickAgainstCopy(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartLongestReplay(*window);
    static std::vector<char> from(MapWidthPx * MapHeightPx * 4, 1);
    static std::vector<char> to(MapWidthPx * MapHeightPx * 4, 0);
    std::vector<double> ticks;
    std::vector<double> copies;
    PaintCount paints;
    qApp->installEventFilter(&paints);
    for (auto _ : state) {
        for (int sample = 0; sample < 3000; ++sample) {
            if (window->Replay->Position() + 1 >= window->Replay->StepCount()) {
                window->Replay->Seek(1);
                window->Replay->Continue();
                QCoreApplication::processEvents();
            }
            auto begin = std::chrono::steady_clock::now();
            window->Replay->Tick();
            // The repaint the tick asked for, without a look at the window system's queue.
            QCoreApplication::sendPostedEvents();
            auto end = std::chrono::steady_clock::now();
            ticks.push_back(std::chrono::duration<double, std::nano>(end - begin).count());
            begin = std::chrono::steady_clock::now();
            std::memcpy(to.data(), from.data(), from.size());
            benchmark::ClobberMemory();
            end = std::chrono::steady_clock::now();
            copies.push_back(std::chrono::duration<double, std::nano>(end - begin).count());
        }
    }
    const double tick = Median(ticks);
    const double copy = Median(copies);
    state.counters["tick_median_ns"] = tick;
    state.counters["memcpy_median_ns"] = copy;
    state.counters["tick_per_memcpy"] = tick / copy;
    qApp->removeEventFilter(&paints);
    state.counters["picture_paints_per_tick"] = static_cast<double>(paints.count) / static_cast<double>(ticks.size());
}
BENCHMARK(ReplayControllerTickAgainstCopy)->Iterations(1)->Unit(benchmark::kMillisecond);

// The position slider of the replay bar moved to each step of the longest record, from its
// start and from its end, each with its repaint: CPU time, the slowest and the median.
void ReplaySliderJump(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartLongestReplay(*window);
    window->Replay->Pause();
    QSlider *slider = window->ReplayControls->PositionSlider;
    const int steps = slider->maximum();
    std::vector<double> jumps;
    for (auto _ : state) {
        for (int k = 0; k <= steps; ++k) {
            for (const int from : {0, steps}) {
                slider->setValue(from);
                QCoreApplication::processEvents();
                const double begin = CpuNanoseconds();
                slider->setValue(k);
                // Every repaint it asked for: the picture, the bar and the status sentence.
                QCoreApplication::processEvents();
                jumps.push_back((CpuNanoseconds() - begin) / 1e6);
            }
        }
    }
    state.counters["steps"] = steps;
    state.counters["slowest_jump_cpu_ms"] = *std::max_element(jumps.begin(), jumps.end());
    std::sort(jumps.begin(), jumps.end());
    state.counters["p99_jump_cpu_ms"] = jumps[jumps.size() * 99 / 100];
    state.counters["median_jump_cpu_ms"] = Median(jumps);
}
BENCHMARK(ReplaySliderJump)->Iterations(1)->Unit(benchmark::kMillisecond);

int TicksInOneSecond(QTimer &timer)
{
    int ticks = 0;
    const auto counting = QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    QEventLoop loop;
    QTimer::singleShot(1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    timer.start();
    loop.exec();
    timer.stop();
    QObject::disconnect(counting);
    return ticks;
}

// The real animation at its fastest rate beside a bare timer: how many ticks each receives.
void AnimationTimerAtOneMillisecond(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    window->AnimationSpeedTrackBar->setValue(99);
    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    bare.setInterval(1);
    std::vector<double> ratios;
    std::vector<double> bareTicks;
    for (auto _ : state) {
        for (int run = 0; run < 5; ++run) {
            const int alone = TicksInOneSecond(bare);
            StartWalking(*window);
            const int animated = TicksInOneSecond(*window->AnimationTimer);
            bareTicks.push_back(alone);
            ratios.push_back(static_cast<double>(animated) / alone);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(bareTicks.begin(), bareTicks.end());
    state.counters["bare_ticks_per_s_median"] = bareTicks[bareTicks.size() / 2];
    state.counters["animation_share_median"] = ratios[ratios.size() / 2];
}
BENCHMARK(AnimationTimerAtOneMillisecond)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Wendmark");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
