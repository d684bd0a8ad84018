<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnimationExportDialog</name>
    <message>
        <source>Export replay as animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated WebP, lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 steps/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many steps of the search the animation shows a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each step&apos;s &amp;sentence under the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runner&apos;s &amp;walk after the search, 25 frames a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Only one maze file can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: wendmark [--help] [--version] [maze-file]

Shows how a depth-first search finds its way through a maze.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  --classroom    Start with the classroom view on.

Arguments:
  maze-file      A maze text file to open at start, as File, Open does.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Depth-first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth-first, loop elimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apriori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apriori, loop elimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest (breadth-first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route before loop elimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maze has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the table as tab-separated text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison of the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From column %1, row %2 to column %3, row %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current setting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (current)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maze has changed since these numbers were counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For each setting of the search, and for the shortest route: the cells entered, the dead ends, the deepest step and the route&apos;s length in steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells taken</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>The path to the destination does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path length to the destination = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: incorrect MaxDouble value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the maze file is empty; its first line must hold the maze size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the maze file&apos;s first line must hold the maze size as two integers, &quot;columns,rows,&quot;, but it reads %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: a maze of %1 x %2 cells cannot be loaded. Sizes must not be negative, and a maze may hold at most %3 cells (4096 x 4096).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading MAZE file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be read.</source>
        <translation>
            <numerusform>%n row could not be read.</numerusform>
            <numerusform>%n rows could not be read.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditCaptions</name>
    <message>
        <source>Draw walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open example</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Comb of dead ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One way only: whatever the settings, every cell the search enters is on the 123-step route. Start: column 2, row 2; destination: column 6, row 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two rooms, one door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The long way round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walled-off keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keep has no door: the search enters all 125 cells it can reach and finds no route; show the search to see them. Start: column 2, row 2; destination: column 11, row 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight into a trap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apriori knowledge is now off (Program settings): the search climbs all nine teeth and backs out again, 120 cells for a 20-step route. Start: column 1, row 13; destination: column 21, row 13.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apriori knowledge and loop elimination are now off: the route meanders for 96 steps. Loop elimination makes it 20, apriori knowledge 16. Start: column 3, row 7; destination: column 19, row 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apriori knowledge and loop elimination are now off: the search takes the winding way over the top, 102 steps; 76 after loop elimination. The corridor below is 18. Start: column 4, row 13; destination: column 18, row 13.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apriori knowledge is now on: the search heads straight into a closed wedge, 93 cells entered, against 29 with it off. Start: column 2, row 7; destination: column 20, row 7.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same seed gives the same exercise on every computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks another seed at random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apriori knowledge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimination of small loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search&apos;s two switches; Any takes them from the seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;etting:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Depth-first search, apriori knowledge off, loop elimination off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth-first search, apriori knowledge off, loop elimination on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth-first search, apriori knowledge on, loop elimination off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth-first search, apriori knowledge on, loop elimination on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figures could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet: trace the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet: the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number the cells in the order the depth-first search enters them. Cross out the dead ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breadth-first search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number the cells in the order the breadth-first search takes them from the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A* search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number the cells in the order the A* search takes them from the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dead end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut from the route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The searched area is too large for a worksheet: on this paper its cells would be smaller than %L1 mm, too small for their numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wendmark worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export replay as animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP animations (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the animation…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The animation could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture would be larger than %L1 pixels a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialogs</name>
    <message>
        <source>%1×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every picture pixel becomes a square of this many pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture may be at most %1 pixels a side: choose a smaller scale or the search area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForkQuestions</name>
    <message>
        <source>Where does the search go next?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: from column %1, row %2 the search goes %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not so: from column %1, row %2 the search goes %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenerateMazeDialog</name>
    <message>
        <source>Generate maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth-first carving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomized Prim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recursive division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks another seed at random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of the walls between two rooms that are opened after carving, which gives the maze loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Algorithm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Openings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Wendmark Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wendmark shows how a depth-first search with backtracking finds its way through a maze: it goes as deep as it can, backs out of dead ends, and reports the route it found, which is a route, not always the shortest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map editor (Mode, Map editor): a click flips a cell between wall and pathway; dragging draws or clears a whole stroke. The program starts in this mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wendmark (Mode, Wendmark): click a pathway cell for the start, then one for the destination. The search runs and reports the route&apos;s length; the runner walks the route to the chili pepper, and the route is drawn in red. The search only ever enters the top-left 21 by 14 cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apriori knowledge (Options, Program settings): from each cell the search tries first the neighbour nearest to the destination as the crow flies. It often explores far less, but a straight-line guess can lead it into a long dead end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimination of small loops: once a route is found, detours are cut out of it wherever the route later passes right next to a cell it has already been on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N, Ctrl+O, Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New, Open, Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo, Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the focus to the maze picture, which then shows a cell cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the cell cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act on the cursor&apos;s cell as a click does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Right, Left, End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a replay runs: pause or continue, step, step back, show the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maze file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A maze is a text file: a first line with the number of columns and rows, then one line for each row with one code for each column, every number followed by a comma. 0 is pathway, 1 is wall; any other number is kept, drawn as pathway and never entered by the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save always writes a .txt name. A maze may hold at most 16,777,216 cells, and files larger than 256 MB are not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Search, Show the search checked, the search is replayed step by step before the runner sets off. Cells on the current route get a blue wash with a dot, dead ends a dark wash with a cross, cells cut by loop elimination an orange wash with a bar; the cell the step&apos;s sentence is about is framed. The status bar tells each step in a sentence, and its legend names every mark, the red route and the dashed shortest route included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the replay is in progress, a bar below the maze holds its controls: Step back, Pause or Continue, Step and Show the result, the same as in the Search menu; a slider that shows the step and jumps to any step when dragged, which pauses the replay; and the pace, from 0.5 to 50 steps a second, starting at 2. The pace stays for later replays. &quot;Paused&quot; shows while the replay is paused. The Animation speed slider paces the runner&apos;s walk only. A replay waits while a dialog of the program is open, and goes on when it closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After every search the status bar gives the figures: the cells entered, the dead ends, the deepest depth reached and the route&apos;s length. Search, Skip the walk (End) brings the runner to the destination at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the shortest route draws the shortest route, found breadth-first, as a dashed line. Search again repeats the last search with the settings as they are now. Compare the settings shows the four settings and the shortest route side by side. Checked after a search, the two Show items act on that search at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classroom view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View, Classroom view (or wendmark --classroom) is made for teaching in front of a class. Every message appears in a strip above the maze in large type instead of a box, the result in bold, and stays until the next command; the prompts for the start and the destination are instructions there. Each search starts on a freshly drawn maze. Switching it on checks Show the search, Show the shortest route and Fit to Window; the strip offers Skip the walk while the runner walks. Questions that need an answer and the file dialogs stay dialogs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit, Undo and Redo take back strokes, new, opened and generated mazes and size changes. Generate maze makes a maze from an algorithm and a seed; openings give it loops. File, Open Example offers small mazes that each show one lesson; an example sets the settings its lesson is about, and the lesson stays above the status bar&apos;s sentence until the maze changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the runner walks: skip the walk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeing the maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View, Zoom In and Zoom Out make the maze larger or smaller in steps from 25 % to 800 %; Ctrl and the mouse wheel do the same about the pointer, and the wheel alone scrolls. Actual Size goes back to 100 %. Fit to Window shows all the cells of the picture at once, and goes on doing so as the window changes, until another zoom is chosen. Full Screen gives the window the whole screen. Show Coordinates numbers the columns and rows along the top and left edges, counted as the status bar counts them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search, Use the whole maze: the searches, from the next one on, may enter every cell of the maze, not only the top-left 21 by 14, and the view shows and scrolls over the whole maze. Far zoomed out, each cell is drawn in one colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++ or Ctrl+=, Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom about the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen; Esc or F11 leaves it</source>
    </message>
    <message>
        <source>Tracing the search yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search, Trace it yourself (Ctrl+T) lets you carry out the search. It starts from the last search&apos;s start and destination, or asks for them first. Click the cell the search enters next, or press Space or Enter on the cell cursor; choose Back up (or press Backspace) when the search backs out of a dead end. With loop elimination on, once the destination is reached, click for each cut the later route cell the route jumps to, or let the program cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search, Check my trace chooses how your moves are checked. Tell me at once refuses a wrong move and says which rule it breaks; after a second wrong try the program makes the move. Check at the end takes every open move and every back-up, and at the end, or at Finish, shows the first step that differs from the search and why. The score can be copied. The trace then becomes a paused replay, in which a step with a mistake is explained again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search, New exercise makes a maze from a seed, with a start, a destination and a setting on which the search meets at least two dead ends, and starts a trace on it. The same seed gives the same exercise on every computer, so a whole class can work on one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search, Ask me at each fork makes the replay of a search stop at every cell with two or more open directions and ask where the search goes next. Click the cell, or press Space or Enter on the cell cursor, to answer; Step, Continue and Show the result pass the question by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace it yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While you trace the search: back up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breadth-first search and A*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search, Search with chooses the search that the destination click and Search again run: Depth-first (the default), Breadth-first or A*. The two switches on the Settings page apply to the depth-first search only. All three enter the same cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breadth-first search takes the cells from a queue in the order they were queued, and so finds a shortest route. A* takes first the cell with the least f = g + h, where g is the number of steps from the start and h the Manhattan distance to the destination, the steps left if there were no walls. Among equal f it takes the cell with the larger g, and among equal g the cell queued first. Both queue the neighbours left, up, right, down; a cell already taken is not queued again, and a waiting cell that A* reaches by a shorter way takes the shorter g and counts as queued anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In their replay a cell waiting in the queue has a green wash with a ring, a cell taken a violet wash with a square and, while a cell is drawn at least 24 pixels wide, its distance from the start, and the route traced back from the destination a blue wash with a dot. Each step takes one cell; the last step traces the route back. The figures give the cells taken, the most cells waiting in the queue at once and the route&apos;s length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search, Compare side by side opens a window with two views of the maze. A list above each view chooses its search. Both replay from the last search&apos;s start and destination in step, one step of each at a time, under one replay bar, and again after every later search. A view whose search ends first says at which step it finished and waits. At the end each view shows its route in red. Compare the settings lists A* too, and the cells each search took.</source>
    </message>
    <message>
        <source>Exporting and printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File, Export, Replay as animation writes the last search&apos;s replay as an animated GIF or WebP, one frame a step at the chosen pace, optionally with the step&apos;s sentence under the picture and the runner&apos;s walk after it. Cancel in its progress dialog leaves no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File, Export, Figures writes the table of Compare the settings for the last search as a CSV file that spreadsheet programs open in any language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File, Print Worksheet prints two pages for the last search: the maze with its start and destination, for pupils to number the cells in the order the search enters them (a breadth-first or A* search, in the order it takes them from the queue), and the answer, with every cell numbered, a depth-first search&apos;s dead ends crossed and the route drawn. Every cell needs at least 5 mm on paper; a larger area is not printed. Choose Print to File in the print dialog for a PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File, Export, Picture writes the maze as it is shown now, as PNG or SVG, at 1x to 4x with every pixel a crisp square. Its dialog chooses what to include (routes, marks, sprites, coordinates, legend) and which cells (the search area or the whole maze), and shows the picture&apos;s size; a picture is at most 16,384 pixels a side. An SVG keeps routes and marks as shapes that stay sharp at any size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazeDialogs</name>
    <message>
        <source>A maze may hold at most %1 cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A maze needs at least 1 column and 1 row.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazeFiles</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the maze file &quot;%1&quot; is larger than Wendmark opens (256 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the maze file &quot;%1&quot; is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the maze file &quot;%1&quot; could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the maze…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the maze file &quot;%1&quot; could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the maze…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the maze could not be saved to &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze TXT Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazeGenerating</name>
    <message>
        <source>Generating the maze…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazeSizeDialog</name>
    <message>
        <source>Maze size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells that stay keep what they hold; new cells are pathway.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageStrip</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureExportDialog</name>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing, routes and marks as shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The searched area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Marks of the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runner and the &amp;destination marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;oordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplayBar</name>
    <message>
        <source>%1 steps/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the step before; the replay pauses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses the replay, or lets it go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the next step; the replay pauses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows every step at once and ends the replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step shown; moving it pauses the replay and shows that step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many steps a second the replay shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchNarration</name>
    <message>
        <source>left is a wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left is blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left was visited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left is out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up is a wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up is blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up was visited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up is out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right is a wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right is blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right was visited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right is out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down is a wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down is blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down was visited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down is out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: the search starts at column %2, row %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: at column %2, row %3, depth %4. Going %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: at column %2, row %3, depth %4. %5; going %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: column %2, row %3 is a dead end; backing up to column %4, row %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: %2. Column %3, row %4 is a dead end; backing up to column %5, row %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: reached the destination at depth %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: the route is full at depth %2; the search goes no deeper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: nothing is left to try; there is no route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: %2. Nothing is left to try; there is no route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop elimination, pass %1: nothing is left to cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Loop elimination, pass %1: cut %n cell(s).</source>
        <translation>
            <numerusform>Loop elimination, pass %1: cut %n cell.</numerusform>
            <numerusform>Loop elimination, pass %1: cut %n cells.</numerusform>
        </translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, no route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, route %4 (%5 before loop elimination).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, route %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, route %4 (%5 before loop elimination), shortest %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, route %4, shortest %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by a shorter way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adds nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 was already queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 were already queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: takes column %2, row %3, the destination (f = %4: g %5 + h %6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: takes column %2, row %3 (f = %4: g %5 + h %6); %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: takes column %2, row %3, the destination (distance %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: takes column %2, row %3 from the queue (distance %4); %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: the queue is empty; there is no route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Step %1: the route is traced back from the destination: %n step(s).</source>
        <translation>
            <numerusform>Step %1: the route is traced back from the destination: %n step.</numerusform>
            <numerusform>Step %1: the route is traced back from the destination: %n steps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taken %1, queued at most %2, no route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken %1, queued at most %2, route %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dead end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>route found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortest route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWendmarkMainForm</name>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Showing the search: %n step(s).</source>
        <translation>
            <numerusform>Showing the search: %n step.</numerusform>
            <numerusform>Showing the search: %n steps.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the starting position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the final destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, row %2 lies outside the searched area (columns 1–%3, rows 1–%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall texture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pathway texture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate maze…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze si&amp;ze…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pathway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wendmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Texture settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wendmark &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maze map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts or stops the animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use apriori knowledge about final destination point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search tries the neighbours of each cell nearest to the destination first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use elimination of small loops in the path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detours are cut out of the route the search found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pixels the runner moves each animation step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often the animation takes a step, from slow to fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pathway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall texture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pathway texture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses this texture; OK applies it to the maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pathway texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies the chosen textures to the maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Wendmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Wendmark runner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wendmark v. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program demonstrates how a path can be found through a maze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: 1) Least Square Method for direction estimation at every search tree node and 2) elimination of small loops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For latest version and more information please visit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wendmark compiled for %1, compilation date: %2, time: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the s&amp;hortest route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare the settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;kip the walk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip the walk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brings the runner to the destination at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lassroom view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This search is too long to replay, so its result is shown at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp;Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the &amp;whole maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the top-left %1 × %2 cells of this %3 × %4 maze are searched. Search → Use the whole maze searches and shows all of it.</source>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;my trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell me at &amp;once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check at the &amp;end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace it &amp;yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask me at each &amp;fork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare si&amp;de by side…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search w&amp;ith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Depth-first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Breadth-first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;A*</source>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Figures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Worksheet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay as animation…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Textures</name>
    <message>
        <source>road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dungeon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jungle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grassland 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grassland 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grassland 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grassland 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grassland 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grassland 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grassland 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grassland 8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraceController</name>
    <message>
        <source>Back up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backs the search out of the current cell (Backspace)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the trace here and compares it with the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the program cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the remaining cuts of loop elimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the score on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This search is too long to replay, so it cannot be traced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace the search: click the cell it enters next, or choose Back up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraceSentences</name>
    <message>
        <source>From column %1, row %2 the search tries left, up, right, down, in that order. %3 is open, so it goes %4 before %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From column %1, row %2 the search tries left, up, right, down, in that order. %3 and %4 is open, so it goes %4 before %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With apriori knowledge the search tries the neighbour nearest the destination first: %1 and %2 are both %3 away; on a tie the later of left, up, right, down comes first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With apriori knowledge the search tries the neighbour nearest the destination first: %1 is %2 cells away, %3 is %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the order of directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the order by distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on visited cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at dead ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not next to the current cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 outside the searched area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in loop elimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, row %2 is blocked. The search enters only pathway cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, row %2 is a wall. The search enters only pathway cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, row %2 has been visited already. The search never enters a cell twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still open from here. The search backs up only when every direction is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every direction from here is refused, so this is a dead end. The search backs up to column %1, row %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search moves to a neighbouring cell only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, row %2 lies outside the searched area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next cut jumps from column %1, row %2 to the first later route cell next to it: column %3, row %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: into column %2, row %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: backing up out of the start; there is no route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: backing up from column %2, row %3 to column %4, row %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut: from column %1, row %2 the route jumps to column %3, row %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>Traced %1: all match the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traced %1: step 1 differs: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traced %1: the first %2 match the search. Step %3 differs: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traced %1: all right at the first try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traced %1: %2 right at the first try; %3 (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n mistake(s)</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes in the order of directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes in the order by distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes on walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes on visited cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes at dead ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes not next to the current cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes outside the searched area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes in loop elimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First step that differs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideBySideWindow</name>
    <message>
        <source>Side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maze has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth-first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breadth-first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This search is too long to replay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished at step %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Showing the search: %n step(s).</source>
        <translation>
            <numerusform>Showing the search: %n step.</numerusform>
            <numerusform>Showing the search: %n steps.</numerusform>
        </translation>
    </message>
</context>
</TS>
