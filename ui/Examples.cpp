// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Examples.h"

#include <QCoreApplication>

namespace {

// The struct has no data. It only gives tr() the "Examples" translation context.
struct Examples {
    Q_DECLARE_TR_FUNCTIONS(Examples)
};

} // namespace

// Builds the list anew on each call, translated into the current language. A setting given as
// std::nullopt is left as the user had it. The two optional fields match the settings the lesson
// text says are now on or off, so the text and the fields must be changed together. The counts in
// each lesson hold for that maze file with those settings.
QList<MazeExample> MazeExamples()
{
    return {
        {":/examples/comb-of-dead-ends.txt", Examples::tr("Comb of dead ends"),
         Examples::tr("Apriori knowledge is now off (Program settings): the search climbs all nine teeth and backs out "
                      "again, 120 cells for a 20-step route. Start: column 1, row 13; destination: column 21, row 13."),
         false, std::nullopt},
        {":/examples/spiral.txt", Examples::tr("Spiral"),
         Examples::tr("One way only: whatever the settings, every cell the search enters is on the 123-step route. "
                      "Start: column 2, row 2; destination: column 6, row 9."),
         std::nullopt, std::nullopt},
        {":/examples/two-rooms-one-door.txt", Examples::tr("Two rooms, one door"),
         Examples::tr("Apriori knowledge and loop elimination are now off: the route meanders for 96 steps. Loop "
                      "elimination makes it 20, apriori knowledge 16. Start: column 3, row 7; destination: column 19, "
                      "row 7."),
         false, false},
        {":/examples/two-ways-round.txt", Examples::tr("The long way round"),
         Examples::tr("Apriori knowledge and loop elimination are now off: the search takes the winding way over the "
                      "top, 102 steps; 76 after loop elimination. The corridor below is 18. Start: column 4, row 13; "
                      "destination: column 18, row 13."),
         false, false},
        {":/examples/walled-off-keep.txt", Examples::tr("Walled-off keep"),
         Examples::tr("The keep has no door: the search enters all 125 cells it can reach and finds no route; show the "
                      "search to see them. Start: column 2, row 2; destination: column 11, row 7."),
         std::nullopt, std::nullopt},
        {":/examples/apriori-trap.txt", Examples::tr("Straight into a trap"),
         Examples::tr("Apriori knowledge is now on: the search heads straight into a closed wedge, 93 cells entered, "
                      "against 29 with it off. Start: column 2, row 7; destination: column 20, row 7."),
         true, std::nullopt},
    };
}
