// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Escaping lets a translation hold <, > or & as plain characters: "A & B" becomes "A &amp; B" and
// shows as written.
QString Heading(const QString &text)
{
    return "<h2>" + text.toHtmlEscaped() + "</h2>";
}

// Each paragraph is translated as one unit and escaped the same way; the help is one HTML string
// built by concatenation.
QString Paragraph(const QString &text)
{
    return "<p>" + text.toHtmlEscaped() + "</p>";
}

// One row per pair, in the order given, with the key in bold in the first column; both cells are
// escaped. An empty list gives an empty table.
QString Keys(const QList<std::pair<QString, QString>> &rows)
{
    QString table = "<table cellpadding=\"3\">";
    for (const auto &[key, meaning] : rows)
        table += "<tr><td><b>" + key.toHtmlEscaped() + "</b></td><td>" + meaning.toHtmlEscaped() + "</td></tr>";
    return table + "</table>";
}

} // namespace

// Qt::Window makes this a top-level window of its own even though it has a parent, so it opens
// apart from the main window.
HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName("HelpWindow");
    setWindowTitle(tr("Wendmark Help"));
    Browser = new QTextBrowser(this);
    Browser->setObjectName("HelpText");
    Browser->setAccessibleName(tr("Wendmark Help"));
    // The text is built and set once, at construction; nothing here rebuilds it later.
    Browser->setHtml(Text());
    auto *layout = new QVBoxLayout(this);
    // No margins, so the browser fills the whole window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    // A starting size in pixels; the window may be resized from it.
    resize(560, 620);
}

// Builds the help as HTML: an h1 title, then sections of a Heading and its Paragraphs, a Keys
// table, and an example file in a pre block. Each paragraph is its own tr() call, so translators
// work one paragraph at a time.
QString HelpWindow::Text()
{
    // The title is escaped too, since its translation may contain markup characters.
    QString html = "<h1>" + tr("Wendmark Help").toHtmlEscaped() + "</h1>";
    // Adjacent string literals join into one source text, so each paragraph is still a single tr()
    // entry however many lines it spans.
    html += Paragraph(tr("Wendmark shows how a depth-first search with backtracking finds its way through a maze: "
                         "it goes as deep as it can, backs out of dead ends, and reports the route it found, which "
                         "is a route, not always the shortest."));

    html += Heading(tr("The modes"));
    html += Paragraph(tr("Map editor (Mode, Map editor): a click flips a cell between wall and pathway; dragging "
                         "draws or clears a whole stroke. The program starts in this mode."));
    // The 21 by 14 cells here and further on are literal text; nothing in this function reads them
    // from the program.
    html += Paragraph(tr("Wendmark (Mode, Wendmark): click a pathway cell for the start, then one for the "
                         "destination. The search runs and reports the route's length; the runner walks the route "
                         "to the chili pepper, and the route is drawn in red. The search only ever enters the "
                         "top-left 21 by 14 cells."));

    html += Heading(tr("The two switches"));
    html += Paragraph(tr("Apriori knowledge (Options, Program settings): from each cell the search tries first the "
                         "neighbour nearest to the destination as the crow flies. It often explores far less, but "
                         "a straight-line guess can lead it into a long dead end."));
    html += Paragraph(tr("Elimination of small loops: once a route is found, detours are cut out of it wherever the "
                         "route later passes right next to a cell it has already been on."));

    html += Heading(tr("Watching the search"));
    html += Paragraph(tr("With Search, Show the search checked, the search is replayed step by step before the "
                         "runner sets off. Cells on the current route get a blue wash with a dot, dead ends a dark "
                         "wash with a cross, cells cut by loop elimination an orange wash with a bar; the cell the "
                         "step's sentence is about is framed. The status bar tells each step in a sentence, and its "
                         "legend names every mark, the red route and the dashed shortest route included."));
    // The pace range and the starting pace are written into the text, not read from the replay.
    html += Paragraph(tr("While the replay is in progress, a bar below the maze holds its controls: Step back, "
                         "Pause or Continue, Step and Show the result, the same as in the Search menu; a slider that "
                         "shows the step and jumps to any step when dragged, which pauses the replay; and the pace, "
                         "from 0.5 to 50 steps a second, starting at 2. The pace stays for later replays. \"Paused\" "
                         "shows while the replay is paused. The Animation speed slider paces the runner's walk only. "
                         "A replay waits while a dialog of the program is open, and goes on when it closes."));
    html += Paragraph(tr("After every search the status bar gives the figures: the cells entered, the dead ends, the "
                         "deepest depth reached and the route's length. Search, Skip the walk (End) brings the "
                         "runner to the destination at once."));
    html += Paragraph(tr("Show the shortest route draws the shortest route, found breadth-first, as a dashed line. "
                         "Search again repeats the last search with the settings as they are now. Compare the "
                         "settings shows the four settings and the shortest route side by side. Checked after a "
                         "search, the two Show items act on that search at once."));

    html += Heading(tr("Breadth-first search and A*"));
    html += Paragraph(tr("Search, Search with chooses the search that the destination click and Search again run: "
                         "Depth-first (the default), Breadth-first or A*. The two switches on the Settings page apply "
                         "to the depth-first search only. All three enter the same cells."));
    html += Paragraph(tr("Breadth-first search takes the cells from a queue in the order they were queued, and so "
                         "finds a shortest route. A* takes first the cell with the least f = g + h, where g is the "
                         "number of steps from the start and h the Manhattan distance to the destination, the steps "
                         "left if there were no walls. Among equal f it takes the cell with the larger g, and among "
                         "equal g the cell queued first. Both queue the neighbours left, up, right, down; a cell "
                         "already taken is not queued again, and a waiting cell that A* reaches by a shorter way "
                         "takes the shorter g and counts as queued anew."));
    // The 24 pixels are literal; this text does not follow a change to the drawing.
    html += Paragraph(tr("In their replay a cell waiting in the queue has a green wash with a ring, a cell taken a "
                         "violet wash with a square and, while a cell is drawn at least 24 pixels wide, its "
                         "distance from the start, and the route traced back from the destination a blue wash with "
                         "a dot. Each step takes one cell; the last step traces the route back. The figures give the "
                         "cells taken, the most cells waiting in the queue at once and the route's length."));
    html += Paragraph(tr("Search, Compare side by side opens a window with two views of the maze. A list above each "
                         "view chooses its search. Both replay from the last search's start and destination in step, "
                         "one step of each at a time, under one replay bar, and again after every later search. A view "
                         "whose search ends first says at which step it finished and waits. At the end each view "
                         "shows its route in red. Compare the settings lists A* too, and the cells each search "
                         "took."));

    html += Heading(tr("The classroom view"));
    html += Paragraph(tr("View, Classroom view (or wendmark --classroom) is made for teaching in front of a class. "
                         "Every message appears in a strip above the maze in large type instead of a box, the result "
                         "in bold, and stays until the next command; the prompts for the start and the destination "
                         "are instructions there. Each search starts on a freshly drawn maze. Switching it on checks "
                         "Show the search, Show the shortest route and Fit to Window; the strip offers Skip the walk "
                         "while the runner walks. Questions that need an answer and the file dialogs stay dialogs."));

    html += Heading(tr("Seeing the maze"));
    // The zoom limits are literal text as well.
    html += Paragraph(tr("View, Zoom In and Zoom Out make the maze larger or smaller in steps from 25 % to 800 %; "
                         "Ctrl and the mouse wheel do the same about the pointer, and the wheel alone scrolls. "
                         "Actual Size goes back to 100 %. Fit to Window shows all the cells of the picture at once, "
                         "and goes on doing so as the window changes, until another zoom is chosen. Full Screen "
                         "gives the window the whole screen. Show Coordinates numbers the columns and rows along "
                         "the top and left edges, counted as the status bar counts them."));
    html += Paragraph(tr("Search, Use the whole maze: the searches, from the next one on, may enter every cell of the "
                         "maze, not only the top-left 21 by 14, and the view shows and scrolls over the whole maze. "
                         "Far zoomed out, each cell is drawn in one colour."));

    html += Heading(tr("Tracing the search yourself"));
    html += Paragraph(tr("Search, Trace it yourself (Ctrl+T) lets you carry out the search. It starts from the last "
                         "search's start and destination, or asks for them first. Click the cell the search enters "
                         "next, or press Space or Enter on the cell cursor; choose Back up (or press Backspace) when "
                         "the search backs out of a dead end. With loop elimination on, once the destination is "
                         "reached, click for each cut the later route cell the route jumps to, or let the program "
                         "cut."));
    html += Paragraph(tr("Search, Check my trace chooses how your moves are checked. Tell me at once refuses a wrong "
                         "move and says which rule it breaks; after a second wrong try the program makes the move. "
                         "Check at the end takes every open move and every back-up, and at the end, or at Finish, "
                         "shows the first step that differs from the search and why. The score can be copied. The "
                         "trace then becomes a paused replay, in which a step with a mistake is explained again."));
    html += Paragraph(tr("Search, New exercise makes a maze from a seed, with a start, a destination and a setting "
                         "on which the search meets at least two dead ends, and starts a trace on it. The same seed "
                         "gives the same exercise on every computer, so a whole class can work on one."));
    html += Paragraph(tr("Search, Ask me at each fork makes the replay of a search stop at every cell with two or "
                         "more open directions and ask where the search goes next. Click the cell, or press Space "
                         "or Enter on the cell cursor, to answer; Step, Continue and Show the result pass the "
                         "question by."));
    html += Heading(tr("Editing"));
    html += Paragraph(tr("Edit, Undo and Redo take back strokes, new, opened and generated mazes and size changes. "
                         "Generate maze makes a maze from an algorithm and a seed; openings give it loops. File, "
                         "Open Example offers small mazes that each show one lesson; an example sets the settings its lesson "
                         "is about, and the lesson stays above the status bar's sentence until the maze changes."));

    html += Heading(tr("Exporting and printing"));
    // The limit of 16,384 pixels is written out here as text, while the export dialog tests
    // against MaxPictureSide; nothing ties the two together.
    html += Paragraph(tr("File, Export, Picture writes the maze as it is shown now, as PNG or SVG, at 1x to 4x with "
                         "every pixel a crisp square. Its dialog chooses what to include (routes, marks, sprites, "
                         "coordinates, legend) and which cells (the search area or the whole maze), and shows the "
                         "picture's size; a picture is at most 16,384 pixels a side. An SVG keeps routes and marks as "
                         "shapes that stay sharp at any size."));
    html += Paragraph(tr("File, Export, Replay as animation writes the last search's replay as an animated GIF or "
                         "WebP, one frame a step at the chosen pace, optionally with the step's sentence under the "
                         "picture and the runner's walk after it. Cancel in its progress dialog leaves no file."));
    html += Paragraph(tr("File, Export, Figures writes the table of Compare the settings for the last search as a CSV "
                         "file that spreadsheet programs open in any language."));
    // The 5 mm is literal; the worksheet's own test is made elsewhere.
    html += Paragraph(tr("File, Print Worksheet prints two pages for the last search: the maze with its start and "
                         "destination, for pupils to number the cells in the order the search enters them (a "
                         "breadth-first or A* search, in the order it takes them from the queue), and the answer, "
                         "with every cell numbered, a depth-first search's dead ends crossed and the route drawn. "
                         "Every cell needs at least 5 mm on paper; a larger area is not printed. Choose Print to "
                         "File in the print dialog for a PDF."));

    html += Heading(tr("Keys"));
    // Keys and meanings are translated separately, so a translation may rename keys; the rows
    // appear in this order.
    html += Keys({
        {tr("Ctrl+N, Ctrl+O, Ctrl+S"), tr("New, Open, Save")},
        {tr("Ctrl+P"), tr("Print Worksheet")},
        {tr("Ctrl+Z, Ctrl+Shift+Z"), tr("Undo, Redo")},
        {tr("Ctrl+R"), tr("Search again")},
        {tr("Ctrl++ or Ctrl+=, Ctrl+-"), tr("Zoom in, zoom out")},
        {tr("Ctrl+0"), tr("Actual size")},
        {tr("Ctrl+wheel"), tr("Zoom about the pointer")},
        {tr("F11"), tr("Full screen; Esc or F11 leaves it")},
        {tr("Ctrl+T"), tr("Trace it yourself")},
        {tr("Backspace"), tr("While you trace the search: back up")},
        {tr("Tab"), tr("Moves the focus to the maze picture, which then shows a cell cursor")},
        {tr("Arrow keys"), tr("Move the cell cursor")},
        {tr("Space, Enter"), tr("Act on the cursor's cell as a click does")},
        {tr("Space, Right, Left, End"), tr("While a replay runs: pause or continue, step, step back, show the result")},
        {tr("End"), tr("While the runner walks: skip the walk")},
        {tr("F1"), tr("This help")},
    });

    html += Heading(tr("The maze file"));
    html += Paragraph(tr("A maze is a text file: a first line with the number of columns and rows, then one line for "
                         "each row with one code for each column, every number followed by a comma. 0 is pathway, 1 "
                         "is wall; any other number is kept, drawn as pathway and never entered by the search."));
    // Raw HTML without tr() or escaping: it holds no markup characters, and the file format is the
    // same in every language. Traced: "3,2," gives 3 columns and 2 rows, then one line for each
    // row with three codes, each followed by a comma.
    html += "<pre>3,2,\n0,1,0,\n0,0,0,</pre>";
    // The cell and file size limits in this paragraph are literal text too.
    html += Paragraph(tr("Save always writes a .txt name. A maze may hold at most 16,777,216 cells, and files larger "
                         "than 256 MB are not opened."));
    // The finished string goes to setHtml in the constructor.
    return html;
}
