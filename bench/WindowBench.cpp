// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchSupport.h"
#include "PictureCopy.h"
#include "ComparisonWindow.h"
#include "ReplayBar.h"
#include "SettingsComparison.h"
#include "SideBySideWindow.h"
#include "Wendmark_main_unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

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

// Runs the events of a window just shown, its first layout and paints, before it is measured.
void Settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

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
    Settle();
    return window;
}

// One walking tick with its repaint, against a bare copy of the picture.
void WalkingTickWithRepaint(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartWalking(*window);
    const MedianPair medians = InterleavedMedians(
        state,
        [&] {
            if (window->Runner.Arrived)
                StartWalking(*window);
            window->AnimationTimerTimer();
            QCoreApplication::processEvents();
            return window->Runner.Arrived == 0;
        },
        CopyPicture);
    ReportTickPerCopy(state, medians);
}
BENCHMARK(WalkingTickWithRepaint)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

// Before a tick: a replay at its last step starts again from the first.
void RestartAtTheEnd(TWendmarkMainForm &window)
{
    if (window.Playback.Shown() + 1 >= window.Playback.StepCount()) {
        window.Replay->Seek(1);
        window.Replay->Continue();
        QCoreApplication::processEvents();
    }
}

// One replay tick, a step drawn and its change repainted, against a bare copy of the picture.
void ReplayTickWithRepaint(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartLongestReplay(*window);
    const MedianPair medians = InterleavedMedians(
        state,
        [&] {
            window->Replay->Tick();
            QCoreApplication::processEvents();
            return true;
        },
        CopyPicture, [&] { RestartAtTheEnd(*window); });
    ReportTickPerCopy(state, medians);
    state.counters["steps"] = static_cast<double>(window->Playback.StepCount());
}
BENCHMARK(ReplayTickWithRepaint)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A replay tick through the controller, its repaint included, against a bare copy of the
// picture; the repaint without a look at the window system's queue.
void ReplayControllerTickAgainstCopy(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartLongestReplay(*window);
    PaintCount paints;
    qApp->installEventFilter(&paints);
    const MedianPair medians = InterleavedMedians(
        state,
        [&] {
            window->Replay->Tick();
            QCoreApplication::sendPostedEvents();
            return true;
        },
        CopyPicture, [&] { RestartAtTheEnd(*window); });
    qApp->removeEventFilter(&paints);
    ReportTickPerCopy(state, medians);
    state.counters["picture_paints_per_tick"] =
        static_cast<double>(paints.count) / static_cast<double>(state.iterations());
}
BENCHMARK(ReplayControllerTickAgainstCopy)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Times a user's command by the CPU time of this thread, which preemption on a busy machine
// does not stretch, and reports its median and its slowest call; returns the median in ms.
// The command leaves its repaint to the event loop, which is run with it.
template <typename Prepare, typename Command>
double MeasureCommandCpu(benchmark::State &state, Prepare &&prepare, Command &&command)
{
    std::vector<double> used;
    for (auto _ : state) {
        prepare();
        QCoreApplication::processEvents();
        const double begin = ThreadCpuClock::Now();
        command();
        QCoreApplication::processEvents();
        used.push_back(ThreadCpuClock::Now() - begin);
        state.SetIterationTime(used.back() / 1e9);
    }
    const double median = Median(used) / 1e6;
    state.counters["cpu_median_ms"] = median;
    state.counters["cpu_slowest_ms"] = *std::max_element(used.begin(), used.end()) / 1e6;
    return median;
}

// One side-by-side tick, a step of each search drawn and repainted, both views at 100 %.
void SideBySideTickWithRepaint(benchmark::State &state)
{
    SideBySideWindow window;
    window.resize(2 * MapWidthPx + 60, MapHeightPx + 260);
    window.show();
    SideBySideSearch search;
    search.maze.MazeSizeX = MaxSearchX + 1;
    search.maze.MazeSizeY = MaxSearchY + 1;
    search.maze.NewMaze();
    search.goal = {MaxSearchX, MaxSearchY};
    window.Follow(search);
    QCoreApplication::processEvents();
    ReplayController *leader = window.Replays()->Leader();
    const MedianPair medians = InterleavedMedians(
        state,
        [&] {
            leader->Tick();
            QCoreApplication::processEvents();
            return true;
        },
        CopyPicture, [&] {
            if (leader->Position() + 1 >= leader->StepCount()) {
                leader->Seek(1);
                leader->Continue();
                QCoreApplication::processEvents();
            }
        });
    ReportTickPerCopy(state, medians);
    state.counters["steps"] = static_cast<double>(leader->StepCount());
}
BENCHMARK(SideBySideTickWithRepaint)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Step back (Left) through the longest record, from its end to its start, over and over.
void StepBack(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartLongestReplay(*window);
    window->Replay->Pause();
    const std::size_t steps = window->Playback.StepCount();
    MeasureCommandCpu(
        state,
        [&] {
            if (window->Playback.Shown() <= 1)
                window->Replay->Seek(steps);
        },
        [&] { window->MenuStepBackClick(); });
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(StepBack)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// End on the longest record paused at its start: every step drawn at once, the replay
// finished and the runner set off.
void ShowResult(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    MeasureCommandCpu(
        state,
        [&] {
            StartLongestReplay(*window);
            window->Replay->Pause();
        },
        [&] { window->MenuShowResultClick(); });
}
BENCHMARK(ShowResult)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The position slider of the replay bar moved to each step of the longest record, from its
// start and from its end, each with its repaint: CPU time, the slowest and the median.
void ReplaySliderJump(benchmark::State &state)
{
    SilentMessages messages;
    auto window = ShownWindow(messages);
    StartLongestReplay(*window);
    window->Replay->Pause();
    QSlider *slider = window->ReplayControls()->PositionSlider;
    const int steps = slider->maximum();
    std::vector<double> jumps;
    for (auto _ : state) {
        for (int k = 0; k <= steps; ++k) {
            for (const int from : {0, steps}) {
                slider->setValue(from);
                QCoreApplication::processEvents();
                const double begin = ThreadCpuClock::Now();
                slider->setValue(k);
                // Every repaint it asked for: the picture, the bar and the status sentence.
                QCoreApplication::processEvents();
                jumps.push_back((ThreadCpuClock::Now() - begin) / 1e6);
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

// While the comparison window is open it is refreshed after every search, on the event loop,
// before the runner sets off: four recorded searches, a breadth-first one and the refresh in
// 10 ms at most.
constexpr double ComparisonBudgetMs = 10.0;

// The comparison as the user waits for it: computed for the worst maze and shown in the open
// window, repainted. Before each sample the window marks its numbers out of date, as an edit
// of the maze does, so that every sample repaints the whole table. The budget is held against
// the CPU time: on a busy machine the wall clock also counts the other processes' turns.
void CompareSettingsWithWindow(benchmark::State &state)
{
    MazeGrid grid = WorstSearchMaze();
    const PathSearch search;
    const CellXY start{search.StartX, search.StartY};
    ComparisonWindow window;
    window.show();
    Settle();
    SettingsComparison comparison;
    const double median = MeasureCommandCpu(
        state, [&] { window.MarkMazeChanged(); },
        [&] {
            comparison = CompareSettings(grid, start, WorstSearchGoal);
            window.SetComparison(comparison, search.UseApriori, search.EliminateLoops, start, WorstSearchGoal);
        });
    state.counters["budget_ms"] = ComparisonBudgetMs;
    if (!comparison.shortest.found)
        state.SkipWithError("no route in the benchmark maze");
    else if (median > ComparisonBudgetMs)
        state.SkipWithError(("the comparison takes longer than its budget: " + std::to_string(median) + " ms").c_str());
}
BENCHMARK(CompareSettingsWithWindow)->Iterations(500)->UseManualTime()->Unit(benchmark::kMillisecond);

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
