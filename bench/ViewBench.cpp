// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The maze view on the big maze: a 1920 x 1080 view composed anew, repainted from what is
// composed, and scrolled a step; and the walking tick at 200 % beside the one at 100 %.

#include "BenchSupport.h"
#include "MazeGenerator.h"
#include "MazeMapView.h"
#include "MazeScrollView.h"
#include "MazeViewComposer.h"
#include "Wendmark_main_unit.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr QSize ViewSize(1920, 1080);

// 4096 x 4096 cells by depth-first carving from seed 1, a tenth of the walls opened.
const MazeGrid &BigMaze()
{
    static const MazeGrid grid = [] {
        MazeGrid generated;
        GeneratorSettings settings;
        settings.Algorithm = MazeAlgorithm::DepthFirst;
        settings.Seed = 1;
        settings.SizeX = settings.SizeY = 4096;
        settings.Openings = 10;
        GenerateMaze(generated, settings);
        return generated;
    }();
    return grid;
}

double Nanoseconds(const std::chrono::steady_clock::time_point &begin)
{
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
}

// The median wall time of the samples whose work says they count.
template <typename Work>
double MedianNanoseconds(int samples, Work &&work)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        const bool counts = work();
        const auto end = std::chrono::steady_clock::now();
        if (counts)
            times.push_back(std::chrono::duration<double, std::nano>(end - begin).count());
    }
    return Median(std::move(times));
}

// The work and a bare copy of a 1920 x 1080 picture, sample by sample in turn, so that both
// meet the same machine; their medians and the ratio go to the counters.
template <typename Work>
void MeasureAgainstViewCopy(benchmark::State &state, int samples, Work &&work)
{
    static std::vector<char> from(static_cast<std::size_t>(ViewSize.width() * ViewSize.height() * 4), 1);
    static std::vector<char> to(from.size(), 0);
    std::vector<double> worked;
    std::vector<double> copied;
    for (auto _ : state) {
        for (int i = 0; i < samples; ++i) {
            auto begin = std::chrono::steady_clock::now();
            std::memcpy(to.data(), from.data(), from.size());
            benchmark::ClobberMemory();
            copied.push_back(Nanoseconds(begin));
            begin = std::chrono::steady_clock::now();
            work();
            worked.push_back(Nanoseconds(begin));
        }
    }
    const double workMedian = Median(worked);
    const double copyMedian = Median(copied);
    state.counters["work_median_ms"] = workMedian / 1e6;
    state.counters["memcpy_median_ms"] = copyMedian / 1e6;
    state.counters["work_per_memcpy"] = workMedian / copyMedian;
}

// A fresh composer, as after a zoom change, composing the view around the maze's middle.
void ComposeViewAnew(benchmark::State &state)
{
    const double zoom = static_cast<double>(state.range(0)) / 100;
    const MazeGrid &grid = BigMaze();
    MazePicture picture;
    picture.InitBackground();
    picture.ApplyTextures(1, 1);
    picture.DrawMaze(grid);
    QImage view(ViewSize, QImage::Format_RGB32);
    const QRect area(QPoint(static_cast<int>(grid.MazeSizeX * CellSize * zoom / 2),
                            static_cast<int>(grid.MazeSizeY * CellSize * zoom / 2)),
                     ViewSize);
    std::vector<double> times;
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            MazeViewComposer composer;
            composer.SetScale(zoom, zoom != std::round(zoom));
            composer.Compose(grid, picture, area, view, QPoint(0, 0));
            benchmark::DoNotOptimize(view.constBits());
            times.push_back(Nanoseconds(begin));
        }
    }
    state.counters["compose_median_ms"] = Median(times) / 1e6;
}
BENCHMARK(ComposeViewAnew)->Arg(25)->Arg(100)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

// The window with the big maze, whole, its view 1920 x 1080 at `zoom`, painted once.
std::unique_ptr<TWendmarkMainForm> WindowOnTheBigMaze(SilentMessages &messages, double zoom)
{
    auto window = std::make_unique<TWendmarkMainForm>();
    window->SetUserMessages(&messages);
    window->Maze = BigMaze();
    window->Picture.DrawMaze(window->Maze);
    window->MenuUseWholeMaze->trigger();
    window->show();
    window->resize(window->size() + ViewSize - window->MazeMapImage->size());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->MazeMapScrollView->SetZoom(zoom);
    window->MazeMapScrollView->horizontalScrollBar()->setValue(window->MazeMapScrollView->horizontalScrollBar()->maximum() / 2);
    window->MazeMapScrollView->verticalScrollBar()->setValue(window->MazeMapScrollView->verticalScrollBar()->maximum() / 2);
    window->MazeMapImage->repaint();
    return window;
}

void RepaintFromComposed(benchmark::State &state)
{
    SilentMessages messages;
    auto window = WindowOnTheBigMaze(messages, static_cast<double>(state.range(0)) / 100);
    state.counters["view_width"] = window->MazeMapImage->width();
    state.counters["view_height"] = window->MazeMapImage->height();
    MeasureAgainstViewCopy(state, 200, [&] { window->MazeMapImage->repaint(); });
}
BENCHMARK(RepaintFromComposed)->Arg(25)->Arg(100)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

// One step of a scroll bar's arrow, down and back up in turn, with the view's repaint. The
// scroll bar's own repaint, the style's work, is left out.
void ScrollStep(benchmark::State &state)
{
    SilentMessages messages;
    auto window = WindowOnTheBigMaze(messages, static_cast<double>(state.range(0)) / 100);
    MazeMapView *view = window->MazeMapImage;
    const int step = window->MazeMapScrollView->verticalScrollBar()->singleStep();
    int direction = 1;
    MeasureAgainstViewCopy(state, 200, [&] {
        view->SetView(view->Zoom(), view->Offset() + QPoint(0, direction * step));
        view->repaint();
        direction = -direction;
    });
    state.counters["step_px"] = step;
}
BENCHMARK(ScrollStep)->Arg(25)->Arg(100)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same step taken by the scroll bar itself, whose own repaint comes with it.
void ScrollBarStep(benchmark::State &state)
{
    SilentMessages messages;
    auto window = WindowOnTheBigMaze(messages, static_cast<double>(state.range(0)) / 100);
    QScrollBar *bar = window->MazeMapScrollView->verticalScrollBar();
    int direction = 1;
    MeasureAgainstViewCopy(state, 200, [&] {
        bar->setValue(bar->value() + direction * bar->singleStep());
        window->MazeMapImage->repaint();
        direction = -direction;
    });
}
BENCHMARK(ScrollBarStep)->Arg(25)->Arg(100)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

// The walking tick with its repaint, at 100 % and at 200 %, on the start-up maze.
void WalkingTickZoomed(benchmark::State &state)
{
    SilentMessages messages;
    auto window = std::make_unique<TWendmarkMainForm>();
    window->SetUserMessages(&messages);
    window->show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const auto walk = [&] {
        SnakeRoute(window->Path);
        window->Picture.PathDrawn = false;
        StartRunner(window->Runner, window->Path);
    };
    const auto ticks = [&](double zoom) {
        window->MazeMapScrollView->SetZoom(zoom);
        walk();
        QCoreApplication::processEvents();
        return MedianNanoseconds(4000, [&] {
            if (window->Runner.Arrived)
                walk();
            window->AnimationTimerTimer();
            QCoreApplication::processEvents();
            return window->Runner.Arrived == 0;
        });
    };
    std::vector<double> actual;
    std::vector<double> doubled;
    for (auto _ : state) {
        for (int run = 0; run < 5; ++run) {
            actual.push_back(ticks(1));
            doubled.push_back(ticks(2));
        }
    }
    state.counters["tick_100_median_ns"] = Median(actual);
    state.counters["tick_200_median_ns"] = Median(doubled);
    state.counters["tick_200_per_100"] = Median(doubled) / Median(actual);
}
BENCHMARK(WalkingTickZoomed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
