// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DepthFirstTrace.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the strip says during and after a trace, built from whole templates so they
// translate. Columns and rows are counted from 1; distances have the locale's decimal sign.

// Why a wrong move is wrong, naming the rule the search follows.
QString ExplanationSentence(const TraceExplanation &explanation);
// The learner's move, step `number` from 1, said without telling whether it is the search's.
QString MoveSentence(const TraceMove &move, std::int32_t number);
// A cut of loop elimination made.
QString CutSentence(const LoopJump &jump);
// "Traced 58 steps: 52 right at the first try; 6 mistakes (4 in the order of directions, ...)."
QString ScoreSentence(const TraceScore &score);
// The score as a spreadsheet's two rows: the column names, then the numbers. A check at the
// end counts no mistakes but names the first step that differs; a check at once the reverse.
QList<QStringList> ScoreFields(const TraceScore &score);
