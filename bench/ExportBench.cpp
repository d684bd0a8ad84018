// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest replay of the search window exported as an animation: its time, its file's
// size and the memory the export takes above what the program holds already.

#include "BenchSupport.h"
#include "ExportCommands.h"
#include "SearchPlayback.h"
#include "Wendmark_main_unit.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A line of /proc/self/status, in kB.
double StatusKb(const QByteArray &name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toDouble();
    }
    return -1;
}

// From here on, VmHWM is the peak of what comes next.
void ResetHighWater()
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Every cell of the open start-up maze entered, tried and left, as the destination lies just
// beyond the search window and apriori knowledge is off.
void RunLongestSearch(TWendmarkMainForm &window)
{
    window.AprioriCheckBox->setChecked(false);
    window.AprioriCheckBoxClick();
    window.MenuWendmarkClick();
    window.MazeMapImageMouseDown(Qt::LeftButton, {}, CellSize / 2, CellSize / 2);
    window.MazeMapImageMouseDown(Qt::LeftButton, {}, (MaxSearchX + 1) * CellSize + CellSize / 2, CellSize / 2);
}

// At 1x, captions on, 10 steps a second: one run, as a user exports once.
void ExportLongestReplay(benchmark::State &state, AnimationFormat format)
{
    SilentMessages messages;
    TWendmarkMainForm window;
    window.SetUserMessages(&messages);
    RunLongestSearch(window);
    QTemporaryDir dir;
    const QString path = dir.filePath(format == AnimationFormat::Gif ? "replay.gif" : "replay.webp");
    AnimationOptions options;
    options.format = format;
    options.stepsPerSecond = 10;
    bool written = false;
    double before = 0;
    for (auto _ : state) {
        QFile::remove(path);
        before = StatusKb("VmRSS");
        ResetHighWater();
        QElapsedTimer clock;
        clock.start();
        written = window.Exports->WriteAnimation(path, options);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    if (!written)
        state.SkipWithError("the export failed");
    SearchPlayback steps;
    steps.Begin(window.LastSearch);
    state.counters["steps"] = static_cast<double>(steps.StepCount());
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    state.counters["rss_before_MB"] = before / 1024;
    state.counters["peak_above_MB"] = (StatusKb("VmHWM") - before) / 1024;
}
BENCHMARK_CAPTURE(ExportLongestReplay, Gif, AnimationFormat::Gif)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportLongestReplay, Webp, AnimationFormat::Webp)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
