// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchNarration.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// The translation context of the sentences.
struct SearchNarration {
    Q_DECLARE_TR_FUNCTIONS(SearchNarration)
};

} // namespace

// Direction codes run 0 to 3 as left, up, right, down; any value above 3 falls to "down".
QString DirectionName(std::uint8_t direction)
{
    switch (direction) {
    case 0:
        return SearchNarration::tr("left");
    case 1:
        return SearchNarration::tr("up");
    case 2:
        return SearchNarration::tr("right");
    default:
        return SearchNarration::tr("down");
    }
}

// One phrase a direction and reason, whole, so a translation can word each its own way.
QString RefusalPhrase(std::uint8_t direction, Refusal reason)
{
    // Rows follow the direction codes and columns follow Refusal's order. QT_TRANSLATE_NOOP only
    // marks each string for extraction under this context; the lookup happens in the tr call
    // below.
    static const char *const phrases[4][4] = {
        {QT_TRANSLATE_NOOP("SearchNarration", "left is a wall"),
         QT_TRANSLATE_NOOP("SearchNarration", "left is blocked"),
         QT_TRANSLATE_NOOP("SearchNarration", "left was visited"),
         QT_TRANSLATE_NOOP("SearchNarration", "left is out of bounds")},
        {QT_TRANSLATE_NOOP("SearchNarration", "up is a wall"), QT_TRANSLATE_NOOP("SearchNarration", "up is blocked"),
         QT_TRANSLATE_NOOP("SearchNarration", "up was visited"),
         QT_TRANSLATE_NOOP("SearchNarration", "up is out of bounds")},
        {QT_TRANSLATE_NOOP("SearchNarration", "right is a wall"),
         QT_TRANSLATE_NOOP("SearchNarration", "right is blocked"),
         QT_TRANSLATE_NOOP("SearchNarration", "right was visited"),
         QT_TRANSLATE_NOOP("SearchNarration", "right is out of bounds")},
        {QT_TRANSLATE_NOOP("SearchNarration", "down is a wall"),
         QT_TRANSLATE_NOOP("SearchNarration", "down is blocked"),
         QT_TRANSLATE_NOOP("SearchNarration", "down was visited"),
         QT_TRANSLATE_NOOP("SearchNarration", "down is out of bounds")},
    };
    // The `% 4` keeps the row inside the table. The text is translated at call time under the same
    // context the strings were marked with.
    return SearchNarration::tr(phrases[direction % 4][static_cast<int>(reason)]);
}

namespace {

// "Left is a wall, up was visited": the refusals before a step, as one clause.
QString Refusals(const SearchPlayback &playback, const ReplayStep &step)
{
    // A step's refusals lie in the record's events as one run, starting at refusedFirst and
    // refusedCount long. Each is turned into its own phrase.
    QStringList phrases;
    for (std::int32_t r = step.refusedFirst; r < step.refusedFirst + step.refusedCount; ++r)
    {
        const SearchEvent &refusal = playback.Record().events[static_cast<std::size_t>(r)];
        phrases << RefusalPhrase(refusal.direction, refusal.reason);
    }
    // The separator is translated too, since some languages join lists differently.
    QString clause = phrases.join(SearchNarration::tr(", "));
    // The first letter is raised because the clause opens a sentence. An empty clause stays empty,
    // so StepSentence can pick the template without refusals.
    if (!clause.isEmpty())
        clause[0] = clause[0].toUpper();
    return clause;
}

QString Number(std::int32_t n)
{
    return QString::number(n);
}

// "left", "left and up", "left, up and right".
QString ListOf(const QStringList &items)
{
    // Example: {"left", "up", "right"} gives "left"; the loop adds "left, up" and stops at i = 2,
    // since 3 < 3 fails; the last item is joined with "and", giving "left, up and right". One item
    // comes back as it is. An empty list gives an empty string through value(0).
    QString list = items.value(0);
    for (qsizetype i = 1; i + 1 < items.size(); ++i)
        list = SearchNarration::tr("%1, %2").arg(list, items[i]);
    return items.size() < 2 ? list : SearchNarration::tr("%1 and %2").arg(list, items.back());
}

// "adds right and down; left was already queued": what a cell taken did with its neighbours.
// Walls, cells taken before and the outside go unsaid: every step has some.
QString Neighbours(const SearchPlayback &playback, const ReplayStep &step)
{
    QStringList added;
    QStringList queued;
    // In a queue search the same run holds queueings as well as refusals. Queue adds the direction
    // as is, and Requeue adds it with "by a shorter way". A refusal for a cell already queued is
    // listed apart. Other refusals are dropped, as the comment above says.
    for (std::int32_t n = step.refusedFirst; n < step.refusedFirst + step.refusedCount; ++n) {
        const SearchEvent &event = playback.Record().events[static_cast<std::size_t>(n)];
        if (event.kind == SearchEventKind::Queue)
            added << DirectionName(event.direction);
        else if (event.kind == SearchEventKind::Requeue)
            added << SearchNarration::tr("%1 by a shorter way").arg(DirectionName(event.direction));
        else if (event.reason == Refusal::Queued)
            queued << DirectionName(event.direction);
    }
    QString clause = added.isEmpty() ? SearchNarration::tr("adds nothing")
                                     : SearchNarration::tr("adds %1").arg(ListOf(added));
    // The verb changes with the count, so each case has its own whole template rather than a
    // spliced "was"/"were".
    if (queued.size() == 1)
        clause = SearchNarration::tr("%1; %2 was already queued").arg(clause, queued.front());
    else if (queued.size() > 1)
        clause = SearchNarration::tr("%1; %2 were already queued").arg(clause, ListOf(queued));
    return clause;
}

// A cell taken from the queue: its distance, or for A* its f, g and h.
QString TakeSentence(const SearchPlayback &playback, std::size_t i)
{
    const ReplayStep &step = playback.Step(i);
    const SearchEvent &event = step.event;
    const SearchRecord &record = playback.Record();
    const QString number = QString::number(i + 1);
    const QString column = Number(event.cell.x + 1);
    const QString row = Number(event.cell.y + 1);
    const bool destination = event.cell == record.Goal;
    if (record.Kind == SearchKind::AStar) {
        // h is the Manhattan distance to the goal, and f = g + h, where g is the event's depth.
        // Example: cell (2, 3), goal (5, 1), depth 4 gives h = 3 + 2 = 5 and f = 9.
        const std::int32_t h = std::abs(event.cell.x - record.Goal.x) + std::abs(event.cell.y - record.Goal.y);
        const QString f = Number(event.depth + h);
        // At the destination the search stops, so the sentence leaves out what the cell did with
        // its neighbours.
        if (destination)
            return SearchNarration::tr("Step %1: takes column %2, row %3, the destination (f = %4: g %5 + h %6).")
                .arg(number, column, row, f, Number(event.depth), Number(h));
        return SearchNarration::tr("Step %1: takes column %2, row %3 (f = %4: g %5 + h %6); %7.")
            .arg(number, column, row, f, Number(event.depth), Number(h), Neighbours(playback, step));
    }
    if (destination)
        return SearchNarration::tr("Step %1: takes column %2, row %3, the destination (distance %4).")
            .arg(number, column, row, Number(event.depth));
    // The step number is i + 1, and column and row are the cell's 0-based coordinates plus one.
    return SearchNarration::tr("Step %1: takes column %2, row %3 from the queue (distance %4); %5.")
        .arg(number, column, row, Number(event.depth), Neighbours(playback, step));
}

} // namespace

QString StepSentence(const SearchPlayback &playback, std::size_t i)
{
    const ReplayStep &step = playback.Step(i);
    const SearchEvent &event = step.event;
    const QString number = QString::number(i + 1);
    // For a Take, the run of events holds neighbours rather than refusals; TakeSentence reads it
    // through Neighbours, so Refusals is not built here.
    const QString refusals = event.kind == SearchEventKind::Take ? QString() : Refusals(playback, step);
    const QString column = Number(event.cell.x + 1);
    const QString row = Number(event.cell.y + 1);
    switch (event.kind) {
    case SearchEventKind::Start:
        return SearchNarration::tr("Step %1: the search starts at column %2, row %3.").arg(number, column, row);
    case SearchEventKind::Enter: {
        // An Enter is told from the cell it leaves: the parent's position, at one less than the
        // entered depth. Example: entering at depth 5 from parent (3, 7) reads "at column 4, row
        // 8, depth 4".
        const QString from[] = {Number(event.parent.x + 1), Number(event.parent.y + 1), Number(event.depth - 1)};
        if (refusals.isEmpty())
            return SearchNarration::tr("Step %1: at column %2, row %3, depth %4. Going %5.")
                .arg(number, from[0], from[1], from[2], DirectionName(event.direction));
        return SearchNarration::tr("Step %1: at column %2, row %3, depth %4. %5; going %6.")
            .arg(number, from[0], from[1], from[2], refusals, DirectionName(event.direction));
    }
    case SearchEventKind::Backtrack: {
        // A dead end backs up to its parent cell, so the parent's coordinates are the cell
        // returned to.
        const QString back[] = {Number(event.parent.x + 1), Number(event.parent.y + 1)};
        if (refusals.isEmpty())
            return SearchNarration::tr("Step %1: column %2, row %3 is a dead end; backing up to column %4, row %5.")
                .arg(number, column, row, back[0], back[1]);
        return SearchNarration::tr("Step %1: %2. Column %3, row %4 is a dead end; backing up to column %5, row %6.")
            .arg(number, refusals, column, row, back[0], back[1]);
    }
    case SearchEventKind::Reached:
        return SearchNarration::tr("Step %1: reached the destination at depth %2.").arg(number, Number(event.depth));
    case SearchEventKind::CapacityStop:
        return SearchNarration::tr("Step %1: the route is full at depth %2; the search goes no deeper.").arg(number, Number(event.depth));
    case SearchEventKind::NoRoute:
        // A queue search ends with its queue empty, and its run of events is not listed as
        // refusals here.
        if (playback.Record().TakesFromQueue())
            return SearchNarration::tr("Step %1: the queue is empty; there is no route.").arg(number);
        if (refusals.isEmpty())
            return SearchNarration::tr("Step %1: nothing is left to try; there is no route.").arg(number);
        return SearchNarration::tr("Step %1: %2. Nothing is left to try; there is no route.").arg(number, refusals);
    case SearchEventKind::LoopPass:
        if (event.cutCount == 0)
            return SearchNarration::tr("Loop elimination, pass %1: nothing is left to cut.").arg(event.pass);
        // Passing cutCount as tr's count lets %n take the right plural form; %1 is then filled
        // with the pass number.
        return SearchNarration::tr("Loop elimination, pass %1: cut %n cell(s).", nullptr, event.cutCount).arg(event.pass);
    case SearchEventKind::Take:
        return TakeSentence(playback, i);
    case SearchEventKind::Traced:
        // For Traced, depth is the number of route steps, given to tr as the plural count.
        return SearchNarration::tr("Step %1: the route is traced back from the destination: %n step(s).", nullptr,
                                   event.depth)
            .arg(number);
    // Refusals and Neighbours read these kinds from within a step's run; reaching here with them
    // gives an empty string.
    case SearchEventKind::Refuse:
    case SearchEventKind::Queue:
    case SearchEventKind::Requeue:
        break;
    }
    return {};
}

QString FiguresSentence(const SearchFigures &figures, std::optional<std::int32_t> shortest)
{
    // Only a queue search takes cells, the start at least; its route is a shortest one.
    if (figures.taken > 0) {
        if (!figures.found)
            return SearchNarration::tr("Taken %1, queued at most %2, no route.")
                .arg(Number(figures.taken), Number(figures.queuedAtMost));
        return SearchNarration::tr("Taken %1, queued at most %2, route %3.")
            .arg(Number(figures.taken), Number(figures.queuedAtMost), Number(figures.routeLength));
    }
    const QString entered = Number(figures.entered);
    const QString deadEnds = Number(figures.deadEnds);
    const QString deepest = Number(figures.deepest);
    // Without a route there is no shortest one either: both searches obey the same rule.
    if (!figures.found)
        return SearchNarration::tr("Entered %1, dead ends %2, deepest %3, no route.").arg(entered, deadEnds, deepest);
    const QString route = Number(figures.routeLength);
    const QString before = Number(figures.routeBeforeElimination);
    // A shorter route after loop elimination is the only case that mentions the earlier length.
    const bool cut = figures.routeBeforeElimination != figures.routeLength;
    // The caller passes the shortest length only when it has one to compare with.
    if (shortest) {
        if (cut)
            return SearchNarration::tr("Entered %1, dead ends %2, deepest %3, route %4 (%5 before loop elimination), "
                                       "shortest %6.")
                .arg(entered, deadEnds, deepest, route, before, Number(*shortest));
        return SearchNarration::tr("Entered %1, dead ends %2, deepest %3, route %4, shortest %5.")
            .arg(entered, deadEnds, deepest, route, Number(*shortest));
    }
    if (cut)
        return SearchNarration::tr("Entered %1, dead ends %2, deepest %3, route %4 (%5 before loop elimination).")
            .arg(entered, deadEnds, deepest, route, before);
    return SearchNarration::tr("Entered %1, dead ends %2, deepest %3, route %4.").arg(entered, deadEnds, deepest, route);
}
