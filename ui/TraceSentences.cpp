// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TraceSentences.h"

#include "SearchNarration.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// The translation context of the sentences.
struct TraceSentences {
    // Gives tr() the "TraceSentences" context, the same one the QT_TRANSLATE_NOOP tables below are
    // registered under.
    Q_DECLARE_TR_FUNCTIONS(TraceSentences)
};

// Plain digits without the locale's group separators; callers add 1 so columns and rows count from
// 1.
QString Number(std::int32_t n)
{
    return QString::number(n);
}

// Direction names and phrases may open a sentence; an empty text is returned as it is.
QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString Distance(double cells)
{
    // One decimal with the locale's decimal sign: 2.5 cells is "2.5" in English and "2,5" in
    // German.
    return QLocale().toString(cells, 'f', 1);
}

QString OrderSentence(const TraceExplanation &e)
{
    // A cell at x = 2, y = 0 reads as column 3, row 1.
    const QString column = Number(e.from.x + 1);
    const QString row = Number(e.from.y + 1);
    const QString taken = DirectionName(e.direction);
    const QString chosen = DirectionName(e.chosen);
    // With no refusals recorded, the sentence opens with the taken direction itself, capitalised.
    if (e.refusals.empty())
        return TraceSentences::tr("From column %1, row %2 the search tries left, up, right, down, in that order. "
                                  "%3 is open, so it goes %4 before %5.")
            .arg(column, row, Capitalised(taken), taken, chosen);
    QStringList refused;
    // Each refusal's phrase is built from its index as a direction; they are joined with the
    // translated comma and the first letter capitalised, and %4 appears twice in the template.
    for (std::size_t d = 0; d < e.refusals.size(); ++d)
        refused << RefusalPhrase(static_cast<std::uint8_t>(d), e.refusals[d]);
    return TraceSentences::tr("From column %1, row %2 the search tries left, up, right, down, in that order. "
                              "%3 and %4 is open, so it goes %4 before %5.")
        .arg(column, row, Capitalised(refused.join(TraceSentences::tr(", "))), taken, chosen);
}

QString DistanceSentence(const TraceExplanation &e)
{
    // On a tie both directions share one distance; otherwise each gets its own.
    if (e.Tie())
        return TraceSentences::tr("With apriori knowledge the search tries the neighbour nearest the destination "
                                  "first: %1 and %2 are both %3 away; on a tie the later of left, up, right, down "
                                  "comes first.")
            .arg(DirectionName(e.direction), DirectionName(e.chosen), Distance(e.distance));
    return TraceSentences::tr("With apriori knowledge the search tries the neighbour nearest the destination first: "
                              "%1 is %2 cells away, %3 is %4.")
        .arg(DirectionName(e.direction), Distance(e.distance), DirectionName(e.chosen), Distance(e.chosenDistance));
}

// The score's words for each kind of mistake, as many as the groups.
const char *const GroupWords[MistakeGroupCount] = {
    QT_TRANSLATE_NOOP("TraceSentences", "%1 in the order of directions"),
    QT_TRANSLATE_NOOP("TraceSentences", "%1 in the order by distance"),
    QT_TRANSLATE_NOOP("TraceSentences", "%1 on walls"),
    QT_TRANSLATE_NOOP("TraceSentences", "%1 on visited cells"),
    QT_TRANSLATE_NOOP("TraceSentences", "%1 at dead ends"),
    QT_TRANSLATE_NOOP("TraceSentences", "%1 not next to the current cell"),
    QT_TRANSLATE_NOOP("TraceSentences", "%1 outside the searched area"),
    QT_TRANSLATE_NOOP("TraceSentences", "%1 in loop elimination"),
};

// The kinds of mistake as column names, in the order of GroupWords.
const char *const GroupColumns[MistakeGroupCount] = {
    QT_TRANSLATE_NOOP("TraceSentences", "Mistakes in the order of directions"),
    QT_TRANSLATE_NOOP("TraceSentences", "Mistakes in the order by distance"),
    QT_TRANSLATE_NOOP("TraceSentences", "Mistakes on walls"),
    QT_TRANSLATE_NOOP("TraceSentences", "Mistakes on visited cells"),
    QT_TRANSLATE_NOOP("TraceSentences", "Mistakes at dead ends"),
    QT_TRANSLATE_NOOP("TraceSentences", "Mistakes not next to the current cell"),
    QT_TRANSLATE_NOOP("TraceSentences", "Mistakes outside the searched area"),
    QT_TRANSLATE_NOOP("TraceSentences", "Mistakes in loop elimination"),
};

} // namespace

QString ExplanationSentence(const TraceExplanation &e)
{
    // Column and row of the mistake's cell, from 1; not every case uses them.
    const QString column = Number(e.cell.x + 1);
    const QString row = Number(e.cell.y + 1);
    switch (e.mistake) {
    // No mistake falls through to the empty string at the end.
    case TraceMistake::None:
        break;
    case TraceMistake::Order:
        return OrderSentence(e);
    case TraceMistake::DistanceOrder:
        return DistanceSentence(e);
    case TraceMistake::Wall:
        // A blocked cell and a wall are both wrong to enter, but are named differently.
        if (e.blocked)
            return TraceSentences::tr("Column %1, row %2 is blocked. The search enters only pathway cells.")
                .arg(column, row);
        return TraceSentences::tr("Column %1, row %2 is a wall. The search enters only pathway cells.").arg(column, row);
    case TraceMistake::Visited:
        return TraceSentences::tr("Column %1, row %2 has been visited already. The search never enters a cell twice.")
            .arg(column, row);
    case TraceMistake::BackingUpTooEarly:
        return TraceSentences::tr("%1 is still open from here. The search backs up only when every direction is "
                                  "refused.")
            .arg(Capitalised(DirectionName(e.direction)));
    case TraceMistake::NotBackingUp:
        // Names the cell the search backs up to, from `from` rather than the clicked cell.
        return TraceSentences::tr("Every direction from here is refused, so this is a dead end. The search backs up "
                                  "to column %1, row %2.")
            .arg(Number(e.from.x + 1), Number(e.from.y + 1));
    case TraceMistake::NotNeighbour:
        return TraceSentences::tr("The search moves to a neighbouring cell only.");
    case TraceMistake::Outside:
        return TraceSentences::tr("Column %1, row %2 lies outside the searched area.").arg(column, row);
    case TraceMistake::WrongCut:
        // `from` is where the cut starts and `cell` is the route cell it should jump to.
        return TraceSentences::tr("The next cut jumps from column %1, row %2 to the first later route cell next to "
                                  "it: column %3, row %4.")
            .arg(Number(e.from.x + 1), Number(e.from.y + 1), column, row);
    }
    return {};
}

QString MoveSentence(const TraceMove &move, std::int32_t number)
{
    const QString step = Number(number);
    if (move.kind == TraceMove::Kind::Enter)
        return TraceSentences::tr("Step %1: into column %2, row %3.")
            .arg(step, Number(move.cell.x + 1), Number(move.cell.y + 1));
    // A backing-up move whose target equals its own cell is taken as backing out of the start,
    // when no route exists.
    if (move.to == move.cell)
        return TraceSentences::tr("Step %1: backing up out of the start; there is no route.").arg(step);
    return TraceSentences::tr("Step %1: backing up from column %2, row %3 to column %4, row %5.")
        .arg(step, Number(move.cell.x + 1), Number(move.cell.y + 1), Number(move.to.x + 1), Number(move.to.y + 1));
}

QString CutSentence(const LoopJump &jump)
{
    return TraceSentences::tr("Cut: from column %1, row %2 the route jumps to column %3, row %4.")
        .arg(Number(jump.from.x + 1), Number(jump.from.y + 1), Number(jump.to.x + 1), Number(jump.to.y + 1));
}

QString ScoreSentence(const TraceScore &score)
{
    // %n with the count picks the plural form from the translations.
    const QString steps = TraceSentences::tr("%n step(s)", nullptr, score.steps);
    if (score.check == TraceCheck::AtTheEnd) {
        // With a check at the end: no first difference means everything matches; a first
        // difference at index 0 means step 1 differs; index k otherwise means k steps matched and
        // step k + 1 differs, so k = 7 reads "the first 7 match … Step 8 differs".
        if (!score.firstDifference)
            return TraceSentences::tr("Traced %1: all match the search.").arg(steps);
        const std::int32_t k = *score.firstDifference;
        const QString why = ExplanationSentence(score.difference);
        if (k == 0)
            return TraceSentences::tr("Traced %1: step 1 differs: %2").arg(steps, why);
        return TraceSentences::tr("Traced %1: the first %2 match the search. Step %3 differs: %4")
            .arg(steps, Number(k), Number(k + 1), why);
    }
    // With a check at once only the groups with mistakes are listed, in GroupWords order, e.g. "4
    // in the order of directions, 2 on walls".
    const std::int32_t mistakes = score.MistakeCount();
    if (mistakes == 0)
        return TraceSentences::tr("Traced %1: all right at the first try.").arg(steps);
    QStringList kinds;
    for (std::size_t g = 0; g < MistakeGroupCount; ++g) {
        if (score.mistakes[g] != 0)
            kinds << TraceSentences::tr(GroupWords[g]).arg(score.mistakes[g]);
    }
    return TraceSentences::tr("Traced %1: %2 right at the first try; %3 (%4).")
        .arg(steps, Number(score.firstTry), TraceSentences::tr("%n mistake(s)", nullptr, mistakes),
             kinds.join(TraceSentences::tr(", ")));
}

QList<QStringList> ScoreFields(const TraceScore &score)
{
    // Names: steps, first-try count, total mistakes, one column per group in GroupColumns order,
    // then the first differing step; the numbers row below has the same length.
    QStringList names{TraceSentences::tr("Steps"), TraceSentences::tr("Right at the first try"),
                      TraceSentences::tr("Mistakes")};
    for (const char *column : GroupColumns)
        names << TraceSentences::tr(column);
    names << TraceSentences::tr("First step that differs");
    const bool atOnce = score.check == TraceCheck::AtOnce;
    // Counts are left blank for a check at the end, which records no mistakes.
    const auto count = [atOnce](std::int32_t n) { return atOnce ? QString::number(n) : QString(); };
    QStringList numbers{QString::number(score.steps), count(score.firstTry), count(score.MistakeCount())};
    for (const std::int32_t mistakes : score.mistakes)
        numbers << count(mistakes);
    // Shown from 1 and blank when there is no difference, so an index of 0 appears as 1.
    numbers << (score.firstDifference ? QString::number(*score.firstDifference + 1) : QString());
    return {names, numbers};
}
