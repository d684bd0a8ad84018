<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnimationExportDialog</name>
    <message>
        <source>Export replay as animation</source>
        <translation>Wiedergabe als Animation exportieren</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>Animiertes GIF</translation>
    </message>
    <message>
        <source>Animated WebP, lossless</source>
        <translation>Animiertes WebP, verlustfrei</translation>
    </message>
    <message>
        <source>%L1 steps/s</source>
        <translation>%L1 Schritte/s</translation>
    </message>
    <message>
        <source>How many steps of the search the animation shows a second</source>
        <translation>Wie viele Schritte der Suche die Animation pro Sekunde zeigt</translation>
    </message>
    <message>
        <source>Each step&apos;s &amp;sentence under the picture</source>
        <translation>Der &amp;Satz jedes Schritts unter dem Bild</translation>
    </message>
    <message>
        <source>The runner&apos;s &amp;walk after the search, 25 frames a second</source>
        <translation>Der &amp;Lauf der Figur nach der Suche, 25 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Pace:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>&amp;Vergrößerung:</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Mit:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Only one maze file can be opened.</source>
        <translation>Es kann nur eine Labyrinthdatei geöffnet werden.</translation>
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
        <translation>Aufruf: wendmark [--help] [--version] [Labyrinthdatei]

Zeigt, wie eine Tiefensuche ihren Weg durch ein Labyrinth findet.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.
  --classroom    Mit eingeschalteter Unterrichtsansicht starten.

Argumente:
  Labyrinthdatei Labyrinth-Textdatei, beim Start geöffnet wie mit Datei, Öffnen.
</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Depth-first</source>
        <translation>Tiefensuche</translation>
    </message>
    <message>
        <source>Depth-first, loop elimination</source>
        <translation>Tiefensuche, Schleifenentfernung</translation>
    </message>
    <message>
        <source>Apriori</source>
        <translation>A-priori-Wissen</translation>
    </message>
    <message>
        <source>Apriori, loop elimination</source>
        <translation>A-priori-Wissen, Schleifenentfernung</translation>
    </message>
    <message>
        <source>Shortest (breadth-first)</source>
        <translation>Kürzester Weg (Breitensuche)</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Betreten</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Sackgassen</translation>
    </message>
    <message>
        <source>Deepest</source>
        <translation>Größte Tiefe</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Route before loop elimination</source>
        <translation>Weg vor Schleifenentfernung</translation>
    </message>
    <message>
        <source>Compare the settings</source>
        <translation>Einstellungen vergleichen</translation>
    </message>
    <message>
        <source>The maze has changed</source>
        <translation>Das Labyrinth wurde geändert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the table as tab-separated text</source>
        <translation>Kopiert die Tabelle als tabulatorgetrennten Text</translation>
    </message>
    <message>
        <source>Comparison of the settings</source>
        <translation>Vergleich der Einstellungen</translation>
    </message>
    <message>
        <source>From column %1, row %2 to column %3, row %4</source>
        <translation>Von Spalte %1, Zeile %2 nach Spalte %3, Zeile %4</translation>
    </message>
    <message>
        <source>Current setting: %1</source>
        <translation>Aktuelle Einstellung: %1</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>kein Weg</translation>
    </message>
    <message>
        <source>%1 (current)</source>
        <translation>%1 (aktuell)</translation>
    </message>
    <message>
        <source>The maze has changed since these numbers were counted.</source>
        <translation>Das Labyrinth wurde geändert, seit diese Zahlen ermittelt wurden.</translation>
    </message>
    <message>
        <source>For each setting of the search, and for the shortest route: the cells entered, the dead ends, the deepest step and the route&apos;s length in steps.</source>
        <translation>Für jede Einstellung der Suche und für den kürzesten Weg: die betretenen Felder, die Sackgassen, die größte Tiefe und die Länge des Weges in Schritten.</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation>In die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>A*</source>
        <translation>A*</translation>
    </message>
    <message>
        <source>Cells taken</source>
        <translation>Entnommene Felder</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>The path to the destination does not exist.</source>
        <translation>Es gibt keinen Weg zum Ziel.</translation>
    </message>
    <message>
        <source>The path length to the destination = %1</source>
        <translation>Die Länge des Weges zum Ziel = %1</translation>
    </message>
    <message>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation>Fehler: Die Weglänge hat 16384 überschritten (Größe des Speicherarrays).</translation>
    </message>
    <message>
        <source>Error: incorrect MaxDouble value</source>
        <translation>Fehler: ungültiger MaxDouble-Wert</translation>
    </message>
    <message>
        <source>Error: the maze file is empty; its first line must hold the maze size.</source>
        <translation>Fehler: Die Labyrinthdatei ist leer; ihre erste Zeile muss die Größe des Labyrinths enthalten.</translation>
    </message>
    <message>
        <source>Error: the maze file&apos;s first line must hold the maze size as two integers, &quot;columns,rows,&quot;, but it reads %1.</source>
        <translation>Fehler: Die erste Zeile der Labyrinthdatei muss die Größe des Labyrinths als zwei ganze Zahlen in der Form &quot;Spalten,Zeilen,&quot; enthalten, lautet aber %1.</translation>
    </message>
    <message>
        <source>Error: a maze of %1 x %2 cells cannot be loaded. Sizes must not be negative, and a maze may hold at most %3 cells (4096 x 4096).</source>
        <translation>Fehler: Ein Labyrinth aus %1&#xa0;×&#xa0;%2 Feldern kann nicht geladen werden. Die Größen dürfen nicht negativ sein, und ein Labyrinth darf höchstens %3 Felder haben (4096&#xa0;×&#xa0;4096).</translation>
    </message>
    <message>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation>Fehler: Die Labyrinthdatei ist beschädigt. Die Anzahl der Zeilen passt nicht zur Y-Größe des Labyrinths.</translation>
    </message>
    <message>
        <source>Error reading MAZE file.</source>
        <translation>Fehler beim Lesen der Labyrinthdatei.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be read.</source>
        <translation>
            <numerusform>%n Zeile konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Zeilen konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditCaptions</name>
    <message>
        <source>Draw walls</source>
        <translation>Wände zeichnen</translation>
    </message>
    <message>
        <source>Clear walls</source>
        <translation>Wände löschen</translation>
    </message>
    <message>
        <source>New maze</source>
        <translation>Neues Labyrinth</translation>
    </message>
    <message>
        <source>Open maze</source>
        <translation>Labyrinth öffnen</translation>
    </message>
    <message>
        <source>Generate maze</source>
        <translation>Labyrinth erzeugen</translation>
    </message>
    <message>
        <source>Maze size</source>
        <translation>Labyrinthgröße</translation>
    </message>
    <message>
        <source>Open example</source>
        <translation>Beispiel öffnen</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Comb of dead ends</source>
        <translation>Kamm aus Sackgassen</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>One way only: whatever the settings, every cell the search enters is on the 123-step route. Start: column 2, row 2; destination: column 6, row 9.</source>
        <translation>Nur ein Weg: Bei jeder Einstellung liegt jedes Feld, das die Suche betritt, auf dem Weg von 123 Schritten. Start: Spalte 2, Zeile 2; Ziel: Spalte 6, Zeile 9.</translation>
    </message>
    <message>
        <source>Two rooms, one door</source>
        <translation>Zwei Räume, eine Tür</translation>
    </message>
    <message>
        <source>The long way round</source>
        <translation>Der lange Umweg</translation>
    </message>
    <message>
        <source>Walled-off keep</source>
        <translation>Ummauerter Turm</translation>
    </message>
    <message>
        <source>The keep has no door: the search enters all 125 cells it can reach and finds no route; show the search to see them. Start: column 2, row 2; destination: column 11, row 7.</source>
        <translation>Der Turm hat keine Tür: Die Suche betritt alle 125 Felder, die sie erreichen kann, und findet keinen Weg; mit „Suche zeigen“ sehen Sie sie. Start: Spalte 2, Zeile 2; Ziel: Spalte 11, Zeile 7.</translation>
    </message>
    <message>
        <source>Straight into a trap</source>
        <translation>Geradewegs in die Falle</translation>
    </message>
    <message>
        <source>Apriori knowledge is now off (Program settings): the search climbs all nine teeth and backs out again, 120 cells for a 20-step route. Start: column 1, row 13; destination: column 21, row 13.</source>
        <translation>A-priori-Wissen ist jetzt ausgeschaltet (Programmeinstellungen): Die Suche steigt in alle neun Zinken hinauf und wieder zurück, 120 Felder für einen Weg von 20 Schritten. Start: Spalte 1, Zeile 13; Ziel: Spalte 21, Zeile 13.</translation>
    </message>
    <message>
        <source>Apriori knowledge and loop elimination are now off: the route meanders for 96 steps. Loop elimination makes it 20, apriori knowledge 16. Start: column 3, row 7; destination: column 19, row 7.</source>
        <translation>A-priori-Wissen und Schleifenentfernung sind jetzt ausgeschaltet: Der Weg schlängelt sich über 96 Schritte. Die Schleifenentfernung kürzt ihn auf 20, das A-priori-Wissen auf 16. Start: Spalte 3, Zeile 7; Ziel: Spalte 19, Zeile 7.</translation>
    </message>
    <message>
        <source>Apriori knowledge and loop elimination are now off: the search takes the winding way over the top, 102 steps; 76 after loop elimination. The corridor below is 18. Start: column 4, row 13; destination: column 18, row 13.</source>
        <translation>A-priori-Wissen und Schleifenentfernung sind jetzt ausgeschaltet: Die Suche nimmt den gewundenen Weg oben herum, 102 Schritte; 76 nach der Schleifenentfernung. Unten durch den Gang sind es 18. Start: Spalte 4, Zeile 13; Ziel: Spalte 18, Zeile 13.</translation>
    </message>
    <message>
        <source>Apriori knowledge is now on: the search heads straight into a closed wedge, 93 cells entered, against 29 with it off. Start: column 2, row 7; destination: column 20, row 7.</source>
        <translation>A-priori-Wissen ist jetzt eingeschaltet: Die Suche läuft geradewegs in einen geschlossenen Keil, 93 betretene Felder, gegenüber 29 ohne. Start: Spalte 2, Zeile 7; Ziel: Spalte 20, Zeile 7.</translation>
    </message>
</context>
<context>
    <name>ExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation>Neue Übung</translation>
    </message>
    <message>
        <source>The same seed gives the same exercise on every computer</source>
        <translation>Derselbe Startwert ergibt auf jedem Rechner dieselbe Übung</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>Picks another seed at random</source>
        <translation>Wählt zufällig einen anderen Startwert</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Apriori knowledge</source>
        <translation>A-priori-Wissen</translation>
    </message>
    <message>
        <source>Elimination of small loops</source>
        <translation>Entfernen kleiner Schleifen</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>The search&apos;s two switches; Any takes them from the seed</source>
        <translation>Die beiden Schalter der Suche; „Beliebig“ nimmt sie aus dem Startwert</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>S&amp;palten:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>S&amp;etting:</source>
        <translation>&amp;Einstellung:</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Depth-first search, apriori knowledge off, loop elimination off</source>
        <translation>Tiefensuche, A-priori-Wissen aus, Schleifenentfernung aus</translation>
    </message>
    <message>
        <source>Depth-first search, apriori knowledge off, loop elimination on</source>
        <translation>Tiefensuche, A-priori-Wissen aus, Schleifenentfernung an</translation>
    </message>
    <message>
        <source>Depth-first search, apriori knowledge on, loop elimination off</source>
        <translation>Tiefensuche, A-priori-Wissen an, Schleifenentfernung aus</translation>
    </message>
    <message>
        <source>Depth-first search, apriori knowledge on, loop elimination on</source>
        <translation>Tiefensuche, A-priori-Wissen an, Schleifenentfernung an</translation>
    </message>
    <message>
        <source>Export figures</source>
        <translation>Zahlen exportieren</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Tabellendateien (*.csv)</translation>
    </message>
    <message>
        <source>The figures could not be written to %1: %2</source>
        <translation>Die Zahlen konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Worksheet: trace the search</source>
        <translation>Arbeitsblatt: Verfolgen Sie die Suche</translation>
    </message>
    <message>
        <source>Worksheet: the answer</source>
        <translation>Arbeitsblatt: die Lösung</translation>
    </message>
    <message>
        <source>Number the cells in the order the depth-first search enters them. Cross out the dead ends.</source>
        <translation>Nummerieren Sie die Felder in der Reihenfolge, in der die Tiefensuche sie betritt. Streichen Sie die Sackgassen durch.</translation>
    </message>
    <message>
        <source>Breadth-first search</source>
        <translation>Breitensuche</translation>
    </message>
    <message>
        <source>Number the cells in the order the breadth-first search takes them from the queue.</source>
        <translation>Nummerieren Sie die Felder in der Reihenfolge, in der die Breitensuche sie aus der Warteschlange nimmt.</translation>
    </message>
    <message>
        <source>A* search</source>
        <translation>A*-Suche</translation>
    </message>
    <message>
        <source>Number the cells in the order the A* search takes them from the queue.</source>
        <translation>Nummerieren Sie die Felder in der Reihenfolge, in der die A*-Suche sie aus der Warteschlange nimmt.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>dead end</source>
        <translation>Sackgasse</translation>
    </message>
    <message>
        <source>cut from the route</source>
        <translation>aus dem Weg entfernt</translation>
    </message>
    <message>
        <source>route</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>The searched area is too large for a worksheet: on this paper its cells would be smaller than %L1 mm, too small for their numbers.</source>
        <translation>Der Suchbereich ist zu groß für ein Arbeitsblatt: Auf diesem Papier wären seine Felder kleiner als %L1 mm, zu klein für ihre Nummern.</translation>
    </message>
    <message>
        <source>Wendmark worksheet</source>
        <translation>Wendmark-Arbeitsblatt</translation>
    </message>
    <message>
        <source>Export replay as animation</source>
        <translation>Wiedergabe als Animation exportieren</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <source>WebP animations (*.webp)</source>
        <translation>WebP-Animationen (*.webp)</translation>
    </message>
    <message>
        <source>Writing the animation…</source>
        <translation>Die Animation wird geschrieben …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The animation could not be written to %1: %2</source>
        <translation>Die Animation konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>the picture would be larger than %L1 pixels a side</source>
        <translation>das Bild wäre breiter oder höher als %L1 Pixel</translation>
    </message>
    <message>
        <source>The picture could not be written to %1: %2</source>
        <translation>Das Bild konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ExportDialogs</name>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Every picture pixel becomes a square of this many pixels</source>
        <translation>Jedes Bildpixel wird ein Quadrat aus so vielen Pixeln</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>A picture may be at most %1 pixels a side: choose a smaller scale or the search area.</source>
        <translation>Ein Bild darf höchstens %1 Pixel breit und hoch sein: Wählen Sie eine kleinere Vergrößerung oder den Suchbereich.</translation>
    </message>
</context>
<context>
    <name>ForkQuestions</name>
    <message>
        <source>Where does the search go next?</source>
        <translation>Wohin geht die Suche als Nächstes?</translation>
    </message>
    <message>
        <source>Right: from column %1, row %2 the search goes %3.</source>
        <translation>Richtig: Von Spalte %1, Zeile %2 aus geht die Suche %3.</translation>
    </message>
    <message>
        <source>Not so: from column %1, row %2 the search goes %3.</source>
        <translation>Nicht ganz: Von Spalte %1, Zeile %2 aus geht die Suche %3.</translation>
    </message>
</context>
<context>
    <name>GenerateMazeDialog</name>
    <message>
        <source>Generate maze</source>
        <translation>Labyrinth erzeugen</translation>
    </message>
    <message>
        <source>Depth-first carving</source>
        <translation>Tiefensuche (Gänge graben)</translation>
    </message>
    <message>
        <source>Randomized Prim</source>
        <translation>Randomisierter Prim-Algorithmus</translation>
    </message>
    <message>
        <source>Recursive division</source>
        <translation>Rekursive Teilung</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>Picks another seed at random</source>
        <translation>Wählt zufällig einen anderen Startwert</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The share of the walls between two rooms that are opened after carving, which gives the maze loops</source>
        <translation>Der Anteil der Wände zwischen zwei Räumen, die nach dem Graben geöffnet werden; so erhält das Labyrinth Schleifen</translation>
    </message>
    <message>
        <source>&amp;Algorithm:</source>
        <translation>&amp;Algorithmus:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>S&amp;palten:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>&amp;Openings:</source>
        <translation>&amp;Durchbrüche:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Wendmark Help</source>
        <translation>Wendmark-Hilfe</translation>
    </message>
    <message>
        <source>Wendmark shows how a depth-first search with backtracking finds its way through a maze: it goes as deep as it can, backs out of dead ends, and reports the route it found, which is a route, not always the shortest.</source>
        <translation>Wendmark zeigt, wie eine Tiefensuche mit Rücksetzen (Backtracking) ihren Weg durch ein Labyrinth findet: Sie geht so tief wie möglich, kehrt aus Sackgassen zurück und meldet den Weg, den sie gefunden hat – einen Weg, nicht immer den kürzesten.</translation>
    </message>
    <message>
        <source>The modes</source>
        <translation>Die Modi</translation>
    </message>
    <message>
        <source>Map editor (Mode, Map editor): a click flips a cell between wall and pathway; dragging draws or clears a whole stroke. The program starts in this mode.</source>
        <translation>Karteneditor (Modus, Karteneditor): Ein Klick macht aus einem Feld eine Wand oder wieder Boden; mit gedrückter Maustaste zeichnen oder löschen Sie einen ganzen Strich. Das Programm startet in diesem Modus.</translation>
    </message>
    <message>
        <source>Wendmark (Mode, Wendmark): click a pathway cell for the start, then one for the destination. The search runs and reports the route&apos;s length; the runner walks the route to the chili pepper, and the route is drawn in red. The search only ever enters the top-left 21 by 14 cells.</source>
        <translation>Wendmark (Modus, Wendmark): Klicken Sie auf ein Bodenfeld als Startpunkt und dann auf eines als Ziel. Die Suche läuft und meldet die Länge des Weges; die Figur läuft den Weg bis zur Chilischote, und der Weg wird rot gezeichnet. Die Suche betritt nur die 21&#xa0;×&#xa0;14 Felder oben links.</translation>
    </message>
    <message>
        <source>The two switches</source>
        <translation>Die beiden Schalter</translation>
    </message>
    <message>
        <source>Apriori knowledge (Options, Program settings): from each cell the search tries first the neighbour nearest to the destination as the crow flies. It often explores far less, but a straight-line guess can lead it into a long dead end.</source>
        <translation>A-priori-Wissen (Optionen, Programmeinstellungen): Von jedem Feld aus versucht die Suche zuerst den Nachbarn, der dem Ziel in Luftlinie am nächsten liegt. Oft muss sie so weit weniger erkunden, doch die Schätzung nach der Luftlinie kann sie auch in eine lange Sackgasse führen.</translation>
    </message>
    <message>
        <source>Elimination of small loops: once a route is found, detours are cut out of it wherever the route later passes right next to a cell it has already been on.</source>
        <translation>Entfernen kleiner Schleifen: Sobald ein Weg gefunden ist, werden Umwege aus ihm herausgeschnitten, wo immer der Weg später direkt an einem Feld vorbeiführt, auf dem er schon war.</translation>
    </message>
    <message>
        <source>Watching the search</source>
        <translation>Der Suche zusehen</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Ctrl+N, Ctrl+O, Ctrl+S</source>
        <translation>Strg+N, Strg+O, Strg+S</translation>
    </message>
    <message>
        <source>New, Open, Save</source>
        <translation>Neu, Öffnen, Speichern</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+Shift+Z</source>
        <translation>Strg+Z, Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>Undo, Redo</source>
        <translation>Rückgängig, Wiederherstellen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Moves the focus to the maze picture, which then shows a cell cursor</source>
        <translation>Setzt den Fokus auf das Labyrinthbild, das dann einen Feldcursor zeigt</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the cell cursor</source>
        <translation>Bewegen den Feldcursor</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabetaste</translation>
    </message>
    <message>
        <source>Act on the cursor&apos;s cell as a click does</source>
        <translation>Wirken auf das Feld unter dem Cursor wie ein Klick</translation>
    </message>
    <message>
        <source>Space, Right, Left, End</source>
        <translation>Leertaste, Rechts, Links, Ende</translation>
    </message>
    <message>
        <source>While a replay runs: pause or continue, step, step back, show the result</source>
        <translation>Während einer Vorführung: anhalten oder fortsetzen, Schritt, Schritt zurück, Ergebnis zeigen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>The maze file</source>
        <translation>Die Labyrinthdatei</translation>
    </message>
    <message>
        <source>A maze is a text file: a first line with the number of columns and rows, then one line for each row with one code for each column, every number followed by a comma. 0 is pathway, 1 is wall; any other number is kept, drawn as pathway and never entered by the search.</source>
        <translation>Ein Labyrinth wird als Textdatei gespeichert: zuerst eine Zeile mit der Anzahl der Spalten und Zeilen, dann für jede Labyrinthzeile eine Zeile mit einem Code für jede Spalte; auf jede Zahl folgt ein Komma. 0 ist Boden, 1 ist Wand; jede andere Zahl bleibt erhalten, wird als Boden gezeichnet und von der Suche nie betreten.</translation>
    </message>
    <message>
        <source>Save always writes a .txt name. A maze may hold at most 16,777,216 cells, and files larger than 256 MB are not opened.</source>
        <translation>Beim Speichern endet der Dateiname immer auf .txt. Ein Labyrinth darf höchstens 16.777.216 Felder haben, und Dateien über 256 MB werden nicht geöffnet.</translation>
    </message>
    <message>
        <source>With Search, Show the search checked, the search is replayed step by step before the runner sets off. Cells on the current route get a blue wash with a dot, dead ends a dark wash with a cross, cells cut by loop elimination an orange wash with a bar; the cell the step&apos;s sentence is about is framed. The status bar tells each step in a sentence, and its legend names every mark, the red route and the dashed shortest route included.</source>
        <translation>Ist im Menü Suche „Suche zeigen“ abgehakt, wird die Suche Schritt für Schritt vorgeführt, bevor die Figur losläuft. Felder auf dem aktuellen Weg werden blau getönt und mit einem Punkt markiert, Sackgassen dunkel mit einem Kreuz, von der Schleifenentfernung herausgeschnittene Felder orange mit einem Balken; das Feld, von dem der Satz des Schritts handelt, ist umrahmt. Die Statusleiste beschreibt jeden Schritt in einem Satz, und ihre Legende nennt jede Markierung, auch den roten und den gestrichelten kürzesten Weg.</translation>
    </message>
    <message>
        <source>While the replay is in progress, a bar below the maze holds its controls: Step back, Pause or Continue, Step and Show the result, the same as in the Search menu; a slider that shows the step and jumps to any step when dragged, which pauses the replay; and the pace, from 0.5 to 50 steps a second, starting at 2. The pace stays for later replays. &quot;Paused&quot; shows while the replay is paused. The Animation speed slider paces the runner&apos;s walk only. A replay waits while a dialog of the program is open, and goes on when it closes.</source>
        <translation>Während der Vorführung hält eine Leiste unter dem Labyrinth ihre Bedienelemente: „Schritt zurück“, „Pause“ oder „Fortsetzen“, „Schritt“ und „Ergebnis zeigen“, wie im Menü Suche; einen Schieberegler, der den Schritt zeigt und beim Ziehen zu jedem Schritt springt, wobei die Vorführung anhält; und das Tempo, von 0,5 bis 50 Schritten pro Sekunde, anfangs 2. Das Tempo bleibt für spätere Vorführungen. „Angehalten“ steht dort, solange die Vorführung angehalten ist. Der Regler Animationstempo bestimmt nur das Tempo der laufenden Figur. Solange ein Dialog des Programms offen ist, wartet die Vorführung; sie läuft weiter, wenn er sich schließt.</translation>
    </message>
    <message>
        <source>After every search the status bar gives the figures: the cells entered, the dead ends, the deepest depth reached and the route&apos;s length. Search, Skip the walk (End) brings the runner to the destination at once.</source>
        <translation>Nach jeder Suche nennt die Statusleiste die Zahlen: die betretenen Felder, die Sackgassen, die größte erreichte Tiefe und die Länge des Weges. „Lauf überspringen“ im Menü Suche (Ende) bringt die Figur sofort ans Ziel.</translation>
    </message>
    <message>
        <source>Show the shortest route draws the shortest route, found breadth-first, as a dashed line. Search again repeats the last search with the settings as they are now. Compare the settings shows the four settings and the shortest route side by side. Checked after a search, the two Show items act on that search at once.</source>
        <translation>„Kürzesten Weg zeigen“ zeichnet den kürzesten Weg, den eine Breitensuche findet, als gestrichelte Linie. „Erneut suchen“ wiederholt die letzte Suche mit den Einstellungen, wie sie jetzt sind. „Einstellungen vergleichen“ stellt die vier Einstellungen und den kürzesten Weg nebeneinander. Nach einer Suche abgehakt, wirken die beiden Zeigen-Einträge sofort auf diese Suche.</translation>
    </message>
    <message>
        <source>The classroom view</source>
        <translation>Die Unterrichtsansicht</translation>
    </message>
    <message>
        <source>View, Classroom view (or wendmark --classroom) is made for teaching in front of a class. Every message appears in a strip above the maze in large type instead of a box, the result in bold, and stays until the next command; the prompts for the start and the destination are instructions there. Each search starts on a freshly drawn maze. Switching it on checks Show the search, Show the shortest route and Fit to Window; the strip offers Skip the walk while the runner walks. Questions that need an answer and the file dialogs stay dialogs.</source>
        <translation>„Unterrichtsansicht“ im Menü Ansicht (oder wendmark --classroom) ist für den Unterricht vor einer Klasse gedacht. Jede Meldung erscheint in großer Schrift in einem Streifen über dem Labyrinth statt in einem Fenster, das Ergebnis fett, und bleibt bis zum nächsten Befehl; die Aufforderungen, Start und Ziel zu wählen, stehen dort als Anweisungen. Jede Suche beginnt auf einem frisch gezeichneten Labyrinth. Beim Einschalten werden „Suche zeigen“, „Kürzesten Weg zeigen“ und „An Fenster anpassen“ abgehakt; solange die Figur läuft, bietet der Streifen „Lauf überspringen“ an. Fragen, die eine Antwort brauchen, und die Dateidialoge bleiben Dialoge.</translation>
    </message>
    <message>
        <source>Edit, Undo and Redo take back strokes, new, opened and generated mazes and size changes. Generate maze makes a maze from an algorithm and a seed; openings give it loops. File, Open Example offers small mazes that each show one lesson; an example sets the settings its lesson is about, and the lesson stays above the status bar&apos;s sentence until the maze changes.</source>
        <translation>„Rückgängig“ und „Wiederherstellen“ im Menü Bearbeiten nehmen Striche, neue, geöffnete und erzeugte Labyrinthe und Größenänderungen zurück und stellen sie wieder her. „Labyrinth erzeugen“ baut ein Labyrinth aus einem Algorithmus und einem Startwert; Durchbrüche sorgen für Schleifen. „Beispiel öffnen“ im Menü Datei bietet kleine Labyrinthe, die jeweils eine Lektion zeigen; ein Beispiel stellt die Einstellungen ein, um die es in seiner Lektion geht, und die Lektion bleibt über dem Satz der Statusleiste stehen, bis sich das Labyrinth ändert.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>While the runner walks: skip the walk</source>
        <translation>Während die Figur läuft: den Lauf überspringen</translation>
    </message>
    <message>
        <source>Seeing the maze</source>
        <translation>Das Labyrinth ansehen</translation>
    </message>
    <message>
        <source>View, Zoom In and Zoom Out make the maze larger or smaller in steps from 25 % to 800 %; Ctrl and the mouse wheel do the same about the pointer, and the wheel alone scrolls. Actual Size goes back to 100 %. Fit to Window shows all the cells of the picture at once, and goes on doing so as the window changes, until another zoom is chosen. Full Screen gives the window the whole screen. Show Coordinates numbers the columns and rows along the top and left edges, counted as the status bar counts them.</source>
        <translation>Ansicht, Vergrößern und Verkleinern zeigen das Labyrinth in Stufen von 25&#xa0;% bis 800&#xa0;% größer oder kleiner; Strg und das Mausrad tun dasselbe um den Mauszeiger herum, das Mausrad allein rollt das Bild. Originalgröße kehrt zu 100&#xa0;% zurück. An Fenster anpassen zeigt alle Felder des Bildes auf einmal und bleibt dabei, wenn sich das Fenster ändert, bis eine andere Größe gewählt wird. Vollbild gibt dem Fenster den ganzen Bildschirm. Koordinaten zeigen nummeriert die Spalten und Zeilen am oberen und linken Rand, gezählt wie in der Statusleiste.</translation>
    </message>
    <message>
        <source>Search, Use the whole maze: the searches, from the next one on, may enter every cell of the maze, not only the top-left 21 by 14, and the view shows and scrolls over the whole maze. Far zoomed out, each cell is drawn in one colour.</source>
        <translation>Suche, Das ganze Labyrinth verwenden: Ab der nächsten Suche darf die Suche jedes Feld des Labyrinths betreten, nicht nur die 21&#xa0;×&#xa0;14 oben links, und die Ansicht zeigt das ganze Labyrinth und rollt darüber. Weit verkleinert wird jedes Feld in einer einzigen Farbe gezeichnet.</translation>
    </message>
    <message>
        <source>Ctrl++ or Ctrl+=, Ctrl+-</source>
        <translation>Strg++ oder Strg+=, Strg+-</translation>
    </message>
    <message>
        <source>Zoom in, zoom out</source>
        <translation>Vergrößern, verkleinern</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Strg+0</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zoom about the pointer</source>
        <translation>Um den Mauszeiger herum vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen; Esc or F11 leaves it</source>
        <translation>Vollbild; Esc oder F11 verlässt es</translation>
    </message>
    <message>
        <source>Tracing the search yourself</source>
        <translation>Die Suche selbst nachvollziehen</translation>
    </message>
    <message>
        <source>Search, Trace it yourself (Ctrl+T) lets you carry out the search. It starts from the last search&apos;s start and destination, or asks for them first. Click the cell the search enters next, or press Space or Enter on the cell cursor; choose Back up (or press Backspace) when the search backs out of a dead end. With loop elimination on, once the destination is reached, click for each cut the later route cell the route jumps to, or let the program cut.</source>
        <translation>Suche, Selbst nachvollziehen (Strg+T) lässt Sie die Suche selbst ausführen. Sie beginnt beim Start und Ziel der letzten Suche oder fragt zuerst danach. Klicken Sie auf das Feld, das die Suche als Nächstes betritt, oder drücken Sie Leertaste oder Eingabetaste auf dem Feldcursor; wählen Sie „Zurück“ (oder drücken Sie die Rücktaste), wenn die Suche aus einer Sackgasse zurückgeht. Ist die Schleifenentfernung eingeschaltet, klicken Sie nach dem Erreichen des Ziels für jeden Schnitt auf das spätere Wegfeld, zu dem der Weg springt, oder lassen Sie das Programm kürzen.</translation>
    </message>
    <message>
        <source>Search, Check my trace chooses how your moves are checked. Tell me at once refuses a wrong move and says which rule it breaks; after a second wrong try the program makes the move. Check at the end takes every open move and every back-up, and at the end, or at Finish, shows the first step that differs from the search and why. The score can be copied. The trace then becomes a paused replay, in which a step with a mistake is explained again.</source>
        <translation>Suche, Meine Spur prüfen wählt, wie Ihre Züge geprüft werden. „Sofort sagen“ weist einen falschen Zug zurück und nennt die Regel, die er verletzt; nach einem zweiten falschen Versuch macht das Programm den Zug. „Am Ende prüfen“ nimmt jeden freien Zug und jedes Zurückgehen an und zeigt am Ende oder bei „Beenden“ den ersten Schritt, der von der Suche abweicht, und warum. Das Ergebnis lässt sich kopieren. Danach wird die Spur zu einer angehaltenen Vorführung, in der ein Schritt mit einem Fehler noch einmal erklärt wird.</translation>
    </message>
    <message>
        <source>Search, New exercise makes a maze from a seed, with a start, a destination and a setting on which the search meets at least two dead ends, and starts a trace on it. The same seed gives the same exercise on every computer, so a whole class can work on one.</source>
        <translation>Suche, Neue Übung erzeugt aus einem Startwert ein Labyrinth mit Start, Ziel und einer Einstellung, bei der die Suche mindestens zwei Sackgassen trifft, und beginnt darauf eine Spur. Derselbe Startwert ergibt auf jedem Rechner dieselbe Übung, so kann eine ganze Klasse an einer arbeiten.</translation>
    </message>
    <message>
        <source>Search, Ask me at each fork makes the replay of a search stop at every cell with two or more open directions and ask where the search goes next. Click the cell, or press Space or Enter on the cell cursor, to answer; Step, Continue and Show the result pass the question by.</source>
        <translation>Suche, An jeder Gabelung fragen lässt die Vorführung einer Suche an jedem Feld mit zwei oder mehr freien Richtungen anhalten und fragen, wohin die Suche als Nächstes geht. Klicken Sie auf das Feld oder drücken Sie Leertaste oder Eingabetaste auf dem Feldcursor, um zu antworten; Schritt, Fortsetzen und Ergebnis zeigen übergehen die Frage.</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>Trace it yourself</source>
        <translation>Selbst nachvollziehen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>While you trace the search: back up</source>
        <translation>Beim Nachvollziehen der Suche: zurückgehen</translation>
    </message>
    <message>
        <source>Breadth-first search and A*</source>
        <translation>Breitensuche und A*</translation>
    </message>
    <message>
        <source>Search, Search with chooses the search that the destination click and Search again run: Depth-first (the default), Breadth-first or A*. The two switches on the Settings page apply to the depth-first search only. All three enter the same cells.</source>
        <translation>Suche, Suchen mit wählt die Suche, die der Klick auf das Ziel und Erneut suchen ausführen: Tiefensuche (die Voreinstellung), Breitensuche oder A*. Die beiden Schalter auf der Seite Einstellungen gelten nur für die Tiefensuche. Alle drei betreten dieselben Felder.</translation>
    </message>
    <message>
        <source>Breadth-first search takes the cells from a queue in the order they were queued, and so finds a shortest route. A* takes first the cell with the least f = g + h, where g is the number of steps from the start and h the Manhattan distance to the destination, the steps left if there were no walls. Among equal f it takes the cell with the larger g, and among equal g the cell queued first. Both queue the neighbours left, up, right, down; a cell already taken is not queued again, and a waiting cell that A* reaches by a shorter way takes the shorter g and counts as queued anew.</source>
        <translation>Die Breitensuche nimmt die Felder in der Reihenfolge aus einer Warteschlange, in der sie eingereiht wurden, und findet so einen kürzesten Weg. A* nimmt zuerst das Feld mit dem kleinsten f = g + h; g ist die Zahl der Schritte vom Start, h die Manhattan-Entfernung zum Ziel, also die verbleibenden Schritte, gäbe es keine Wände. Bei gleichem f nimmt A* das Feld mit dem größeren g, bei gleichem g das zuerst eingereihte. Beide reihen die Nachbarn in der Folge links, oben, rechts, unten ein; ein schon entnommenes Feld wird nicht wieder eingereiht, und ein wartendes Feld, das A* auf kürzerem Weg erreicht, erhält das kürzere g und gilt als neu eingereiht.</translation>
    </message>
    <message>
        <source>In their replay a cell waiting in the queue has a green wash with a ring, a cell taken a violet wash with a square and, while a cell is drawn at least 24 pixels wide, its distance from the start, and the route traced back from the destination a blue wash with a dot. Each step takes one cell; the last step traces the route back. The figures give the cells taken, the most cells waiting in the queue at once and the route&apos;s length.</source>
        <translation>In ihrer Vorführung hat ein Feld, das in der Warteschlange wartet, einen grünen Schleier mit einem Ring, ein entnommenes Feld einen violetten Schleier mit einem Quadrat und, solange ein Feld mindestens 24 Pixel breit gezeichnet ist, seiner Entfernung vom Start, und der vom Ziel aus zurückverfolgte Weg einen blauen Schleier mit einem Punkt. Jeder Schritt nimmt ein Feld; der letzte Schritt verfolgt den Weg zurück. Die Kennzahlen nennen die entnommenen Felder, die meisten zugleich wartenden Felder und die Länge des Weges.</translation>
    </message>
    <message>
        <source>Search, Compare side by side opens a window with two views of the maze. A list above each view chooses its search. Both replay from the last search&apos;s start and destination in step, one step of each at a time, under one replay bar, and again after every later search. A view whose search ends first says at which step it finished and waits. At the end each view shows its route in red. Compare the settings lists A* too, and the cells each search took.</source>
        <translation>Suche, Nebeneinander vergleichen öffnet ein Fenster mit zwei Ansichten des Labyrinths. Eine Liste über jeder Ansicht wählt ihre Suche. Beide führen vom Start und Ziel der letzten Suche aus im Gleichschritt vor, je ein Schritt zugleich, unter einer gemeinsamen Leiste, und nach jeder weiteren Suche von Neuem. Eine Ansicht, deren Suche zuerst endet, nennt den Schritt, bei dem sie fertig war, und wartet. Am Ende zeigt jede Ansicht ihren Weg in Rot. Einstellungen vergleichen führt auch A* auf und die Felder, die jede Suche entnommen hat.</translation>
    </message>
    <message>
        <source>Exporting and printing</source>
        <translation>Exportieren und Drucken</translation>
    </message>
    <message>
        <source>File, Export, Replay as animation writes the last search&apos;s replay as an animated GIF or WebP, one frame a step at the chosen pace, optionally with the step&apos;s sentence under the picture and the runner&apos;s walk after it. Cancel in its progress dialog leaves no file.</source>
        <translation>„Wiedergabe als Animation“ im Menü Datei, Exportieren schreibt die Wiedergabe der letzten Suche als animiertes GIF oder WebP, ein Bild je Schritt im gewählten Tempo, auf Wunsch mit dem Satz des Schritts unter dem Bild und dem Weg der Figur danach. „Abbrechen“ im Fortschrittsfenster hinterlässt keine Datei.</translation>
    </message>
    <message>
        <source>File, Export, Figures writes the table of Compare the settings for the last search as a CSV file that spreadsheet programs open in any language.</source>
        <translation>„Zahlen“ im Menü Datei, Exportieren schreibt die Tabelle von „Einstellungen vergleichen“ für die letzte Suche als CSV-Datei, die Tabellenkalkulationen in jeder Sprache öffnen.</translation>
    </message>
    <message>
        <source>File, Print Worksheet prints two pages for the last search: the maze with its start and destination, for pupils to number the cells in the order the search enters them (a breadth-first or A* search, in the order it takes them from the queue), and the answer, with every cell numbered, a depth-first search&apos;s dead ends crossed and the route drawn. Every cell needs at least 5 mm on paper; a larger area is not printed. Choose Print to File in the print dialog for a PDF.</source>
        <translation>„Arbeitsblatt drucken“ im Menü Datei druckt zwei Seiten zur letzten Suche: das Labyrinth mit Start und Ziel, auf dem Schülerinnen und Schüler die Felder in der Reihenfolge nummerieren, in der die Suche sie betritt (bei einer Breitensuche oder A*-Suche: in der sie sie aus der Warteschlange nimmt), und die Lösung, mit jedem Feld nummeriert, den Sackgassen einer Tiefensuche durchgestrichen und dem Weg eingezeichnet. Jedes Feld braucht auf Papier mindestens 5 mm; ein größerer Bereich wird nicht gedruckt. Für ein PDF wählen Sie im Druckdialog „In Datei drucken“.</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Strg+P</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>File, Export, Picture writes the maze as it is shown now, as PNG or SVG, at 1x to 4x with every pixel a crisp square. Its dialog chooses what to include (routes, marks, sprites, coordinates, legend) and which cells (the search area or the whole maze), and shows the picture&apos;s size; a picture is at most 16,384 pixels a side. An SVG keeps routes and marks as shapes that stay sharp at any size.</source>
        <translation>„Bild“ im Menü Datei, Exportieren schreibt das Labyrinth, wie es gerade zu sehen ist, als PNG oder SVG, ein- bis vierfach vergrößert, jedes Pixel ein scharfes Quadrat. Sein Dialog wählt, was hineinkommt (Wege, Markierungen, Figuren, Koordinaten, Legende) und welche Felder (der Suchbereich oder das ganze Labyrinth), und zeigt die Größe des Bildes; ein Bild ist höchstens 16.384 Pixel breit und hoch. Ein SVG behält Wege und Markierungen als Formen, die in jeder Größe scharf bleiben.</translation>
    </message>
</context>
<context>
    <name>MazeDialogs</name>
    <message>
        <source>A maze may hold at most %1 cells.</source>
        <translation>Ein Labyrinth darf höchstens %1 Felder haben.</translation>
    </message>
    <message>
        <source>A maze needs at least 1 column and 1 row.</source>
        <translation>Ein Labyrinth braucht mindestens 1 Spalte und 1 Zeile.</translation>
    </message>
</context>
<context>
    <name>MazeFiles</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error: the maze file &quot;%1&quot; is larger than Wendmark opens (256 MB).</source>
        <translation>Fehler: Die Labyrinthdatei „%1“ ist zu groß; Wendmark öffnet Dateien bis 256 MB.</translation>
    </message>
    <message>
        <source>Error: the maze file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Fehler: Die Labyrinthdatei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Error: the maze file &quot;%1&quot; is not a regular file.</source>
        <translation>Fehler: Die Labyrinthdatei „%1“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Opening the maze…</source>
        <translation>Das Labyrinth wird geöffnet …</translation>
    </message>
    <message>
        <source>Error: the maze file &quot;%1&quot; could not be read: %2.</source>
        <translation>Fehler: Die Labyrinthdatei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Saving the maze…</source>
        <translation>Das Labyrinth wird gespeichert …</translation>
    </message>
    <message>
        <source>Error: the maze could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Fehler: Das Labyrinth konnte nicht unter „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Maze TXT Files</source>
        <translation>Labyrinth-Textdateien</translation>
    </message>
</context>
<context>
    <name>MazeGenerating</name>
    <message>
        <source>Generating the maze…</source>
        <translation>Das Labyrinth wird erzeugt …</translation>
    </message>
</context>
<context>
    <name>MazeSizeDialog</name>
    <message>
        <source>Maze size</source>
        <translation>Labyrinthgröße</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>Cells that stay keep what they hold; new cells are pathway.</source>
        <translation>Felder, die bleiben, behalten ihren Inhalt; neue Felder sind Boden.</translation>
    </message>
</context>
<context>
    <name>MessageStrip</name>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>PictureExportDialog</name>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing, routes and marks as shapes</source>
        <translation>SVG-Zeichnung, Wege und Markierungen als Formen</translation>
    </message>
    <message>
        <source>The searched area</source>
        <translation>Der Suchbereich</translation>
    </message>
    <message>
        <source>The whole maze</source>
        <translation>Das ganze Labyrinth</translation>
    </message>
    <message>
        <source>&amp;Routes</source>
        <translation>&amp;Wege</translation>
    </message>
    <message>
        <source>&amp;Marks of the search</source>
        <translation>&amp;Markierungen der Suche</translation>
    </message>
    <message>
        <source>The runner and the &amp;destination marker</source>
        <translation>Die Figur und die &amp;Zielmarke</translation>
    </message>
    <message>
        <source>C&amp;oordinates</source>
        <translation>&amp;Koordinaten</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Vergrößerung:</translation>
    </message>
    <message>
        <source>&amp;Area:</source>
        <translation>&amp;Bereich:</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Mit:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
</context>
<context>
    <name>ReplayBar</name>
    <message>
        <source>%1 steps/s</source>
        <translation>%1 Schritte/s</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Vorführung</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Shows the step before; the replay pauses</source>
        <translation>Zeigt den Schritt davor; die Vorführung hält an</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pauses the replay, or lets it go on</source>
        <translation>Hält die Vorführung an oder setzt sie fort</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Shows the next step; the replay pauses</source>
        <translation>Zeigt den nächsten Schritt; die Vorführung hält an</translation>
    </message>
    <message>
        <source>Show the result</source>
        <translation>Ergebnis zeigen</translation>
    </message>
    <message>
        <source>Shows every step at once and ends the replay</source>
        <translation>Zeigt alle Schritte auf einmal und beendet die Vorführung</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Replay position</source>
        <translation>Stelle der Vorführung</translation>
    </message>
    <message>
        <source>The step shown; moving it pauses the replay and shows that step</source>
        <translation>Der gezeigte Schritt; wird er verschoben, hält die Vorführung an und zeigt diesen Schritt</translation>
    </message>
    <message>
        <source>Replay pace</source>
        <translation>Tempo der Vorführung</translation>
    </message>
    <message>
        <source>How many steps a second the replay shows</source>
        <translation>Wie viele Schritte die Vorführung pro Sekunde zeigt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>SearchNarration</name>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>left is a wall</source>
        <translation>links ist eine Wand</translation>
    </message>
    <message>
        <source>left is blocked</source>
        <translation>links ist gesperrt</translation>
    </message>
    <message>
        <source>left was visited</source>
        <translation>links wurde schon besucht</translation>
    </message>
    <message>
        <source>left is out of bounds</source>
        <translation>links ist der Rand</translation>
    </message>
    <message>
        <source>up is a wall</source>
        <translation>oben ist eine Wand</translation>
    </message>
    <message>
        <source>up is blocked</source>
        <translation>oben ist gesperrt</translation>
    </message>
    <message>
        <source>up was visited</source>
        <translation>oben wurde schon besucht</translation>
    </message>
    <message>
        <source>up is out of bounds</source>
        <translation>oben ist der Rand</translation>
    </message>
    <message>
        <source>right is a wall</source>
        <translation>rechts ist eine Wand</translation>
    </message>
    <message>
        <source>right is blocked</source>
        <translation>rechts ist gesperrt</translation>
    </message>
    <message>
        <source>right was visited</source>
        <translation>rechts wurde schon besucht</translation>
    </message>
    <message>
        <source>right is out of bounds</source>
        <translation>rechts ist der Rand</translation>
    </message>
    <message>
        <source>down is a wall</source>
        <translation>unten ist eine Wand</translation>
    </message>
    <message>
        <source>down is blocked</source>
        <translation>unten ist gesperrt</translation>
    </message>
    <message>
        <source>down was visited</source>
        <translation>unten wurde schon besucht</translation>
    </message>
    <message>
        <source>down is out of bounds</source>
        <translation>unten ist der Rand</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Step %1: the search starts at column %2, row %3.</source>
        <translation>Schritt %1: Die Suche beginnt in Spalte %2, Zeile %3.</translation>
    </message>
    <message>
        <source>Step %1: at column %2, row %3, depth %4. Going %5.</source>
        <translation>Schritt %1: in Spalte %2, Zeile %3, Tiefe %4. Weiter %5.</translation>
    </message>
    <message>
        <source>Step %1: at column %2, row %3, depth %4. %5; going %6.</source>
        <translation>Schritt %1: in Spalte %2, Zeile %3, Tiefe %4. %5; weiter %6.</translation>
    </message>
    <message>
        <source>Step %1: column %2, row %3 is a dead end; backing up to column %4, row %5.</source>
        <translation>Schritt %1: Spalte %2, Zeile %3 ist eine Sackgasse; zurück zu Spalte %4, Zeile %5.</translation>
    </message>
    <message>
        <source>Step %1: %2. Column %3, row %4 is a dead end; backing up to column %5, row %6.</source>
        <translation>Schritt %1: %2. Spalte %3, Zeile %4 ist eine Sackgasse; zurück zu Spalte %5, Zeile %6.</translation>
    </message>
    <message>
        <source>Step %1: reached the destination at depth %2.</source>
        <translation>Schritt %1: Das Ziel ist in Tiefe %2 erreicht.</translation>
    </message>
    <message>
        <source>Step %1: the route is full at depth %2; the search goes no deeper.</source>
        <translation>Schritt %1: Der Weg hat in Tiefe %2 seine Höchstlänge erreicht; die Suche geht nicht tiefer.</translation>
    </message>
    <message>
        <source>Step %1: nothing is left to try; there is no route.</source>
        <translation>Schritt %1: Es bleibt nichts mehr zu versuchen; es gibt keinen Weg.</translation>
    </message>
    <message>
        <source>Step %1: %2. Nothing is left to try; there is no route.</source>
        <translation>Schritt %1: %2. Es bleibt nichts mehr zu versuchen; es gibt keinen Weg.</translation>
    </message>
    <message>
        <source>Loop elimination, pass %1: nothing is left to cut.</source>
        <translation>Schleifenentfernung, Durchgang %1: Es bleibt nichts mehr zu entfernen.</translation>
    </message>
    <message numerus="yes">
        <source>Loop elimination, pass %1: cut %n cell(s).</source>
        <translation>
            <numerusform>Schleifenentfernung, Durchgang %1: %n Feld entfernt.</numerusform>
            <numerusform>Schleifenentfernung, Durchgang %1: %n Felder entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, no route.</source>
        <translation>Betretene Felder: %1, Sackgassen: %2, größte Tiefe: %3, kein Weg.</translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, route %4 (%5 before loop elimination), shortest %6.</source>
        <translation>Betretene Felder: %1, Sackgassen: %2, größte Tiefe: %3, Weg: %4 (%5 vor der Schleifenentfernung), kürzester Weg: %6.</translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, route %4, shortest %5.</source>
        <translation>Betretene Felder: %1, Sackgassen: %2, größte Tiefe: %3, Weg: %4, kürzester Weg: %5.</translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, route %4 (%5 before loop elimination).</source>
        <translation>Betretene Felder: %1, Sackgassen: %2, größte Tiefe: %3, Weg: %4 (%5 vor der Schleifenentfernung).</translation>
    </message>
    <message>
        <source>Entered %1, dead ends %2, deepest %3, route %4.</source>
        <translation>Betretene Felder: %1, Sackgassen: %2, größte Tiefe: %3, Weg: %4.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 by a shorter way</source>
        <translation>%1 auf kürzerem Weg</translation>
    </message>
    <message>
        <source>adds nothing</source>
        <translation>reiht nichts ein</translation>
    </message>
    <message>
        <source>adds %1</source>
        <translation>reiht %1 ein</translation>
    </message>
    <message>
        <source>%1; %2 was already queued</source>
        <translation>%1; %2 war schon eingereiht</translation>
    </message>
    <message>
        <source>%1; %2 were already queued</source>
        <translation>%1; %2 waren schon eingereiht</translation>
    </message>
    <message>
        <source>Step %1: takes column %2, row %3, the destination (f = %4: g %5 + h %6).</source>
        <translation>Schritt %1: nimmt Spalte %2, Zeile %3, das Ziel (f = %4: g %5 + h %6).</translation>
    </message>
    <message>
        <source>Step %1: takes column %2, row %3 (f = %4: g %5 + h %6); %7.</source>
        <translation>Schritt %1: nimmt Spalte %2, Zeile %3 (f = %4: g %5 + h %6); %7.</translation>
    </message>
    <message>
        <source>Step %1: takes column %2, row %3, the destination (distance %4).</source>
        <translation>Schritt %1: nimmt Spalte %2, Zeile %3, das Ziel (Entfernung %4).</translation>
    </message>
    <message>
        <source>Step %1: takes column %2, row %3 from the queue (distance %4); %5.</source>
        <translation>Schritt %1: nimmt Spalte %2, Zeile %3 aus der Warteschlange (Entfernung %4); %5.</translation>
    </message>
    <message>
        <source>Step %1: the queue is empty; there is no route.</source>
        <translation>Schritt %1: Die Warteschlange ist leer; es gibt keinen Weg.</translation>
    </message>
    <message numerus="yes">
        <source>Step %1: the route is traced back from the destination: %n step(s).</source>
        <translation>
            <numerusform>Schritt %1: Der Weg wird vom Ziel aus zurückverfolgt: %n Schritt.</numerusform>
            <numerusform>Schritt %1: Der Weg wird vom Ziel aus zurückverfolgt: %n Schritte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taken %1, queued at most %2, no route.</source>
        <translation>Entnommen: %1, höchstens eingereiht: %2, kein Weg.</translation>
    </message>
    <message>
        <source>Taken %1, queued at most %2, route %3.</source>
        <translation>Entnommen: %1, höchstens eingereiht: %2, Weg: %3.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>route</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>dead end</source>
        <translation>Sackgasse</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>route found</source>
        <translation>gefundener Weg</translation>
    </message>
    <message>
        <source>shortest route</source>
        <translation>kürzester Weg</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>eingereiht</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>entnommen</translation>
    </message>
</context>
<context>
    <name>TWendmarkMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Please choose the starting position.</source>
        <translation>Bitte wählen Sie den Startpunkt.</translation>
    </message>
    <message>
        <source>Open maze</source>
        <translation>Labyrinth öffnen</translation>
    </message>
    <message>
        <source>Save maze</source>
        <translation>Labyrinth speichern</translation>
    </message>
    <message>
        <source>Please choose the final destination.</source>
        <translation>Bitte wählen Sie das Ziel.</translation>
    </message>
    <message>
        <source>Column %1, row %2 lies outside the searched area (columns 1–%3, rows 1–%4).</source>
        <translation>Spalte %1, Zeile %2 liegt außerhalb des Suchbereichs (Spalten 1–%3, Zeilen 1–%4).</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Wall texture: %1</source>
        <translation>Wandtextur: %1</translation>
    </message>
    <message>
        <source>Pathway texture: %1</source>
        <translation>Bodentextur: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Generate maze…</source>
        <translation>Labyrinth &amp;erzeugen …</translation>
    </message>
    <message>
        <source>Maze si&amp;ze…</source>
        <translation>&amp;Labyrinthgröße …</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>pathway</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>%1, the start</source>
        <translation>%1, Startpunkt</translation>
    </message>
    <message>
        <source>%1, the destination</source>
        <translation>%1, Ziel</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Example</source>
        <translation>B&amp;eispiel öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Wendmark</source>
        <translation>&amp;Wendmark</translation>
    </message>
    <message>
        <source>&amp;Map editor</source>
        <translation>&amp;Karteneditor</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Program settings</source>
        <translation>&amp;Programmeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Texture settings</source>
        <translation>&amp;Textureinstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Wendmark &amp;Help</source>
        <translation>Wendmark-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Wendmark</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Maze map</source>
        <translation>Labyrinthkarte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts or stops the animation</source>
        <translation>Startet oder hält die Animation an</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Use apriori knowledge about final destination point</source>
        <translation>A-priori-Wissen über das Ziel nutzen</translation>
    </message>
    <message>
        <source>The search tries the neighbours of each cell nearest to the destination first</source>
        <translation>Die Suche versucht von jedem Feld aus zuerst die Nachbarn, die dem Ziel am nächsten liegen</translation>
    </message>
    <message>
        <source>Use elimination of small loops in the path</source>
        <translation>Kleine Schleifen aus dem Weg entfernen</translation>
    </message>
    <message>
        <source>Detours are cut out of the route the search found</source>
        <translation>Umwege werden aus dem gefundenen Weg herausgeschnitten</translation>
    </message>
    <message>
        <source>Movement speed</source>
        <translation>Lauftempo</translation>
    </message>
    <message>
        <source>How many pixels the runner moves each animation step</source>
        <translation>Um wie viele Pixel sich die Figur in jedem Animationsschritt bewegt</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>How often the animation takes a step, from slow to fast</source>
        <translation>Wie oft die Animation einen Schritt macht, von langsam bis schnell</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Texture kinds</source>
        <translation>Texturarten</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Pathway</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Wall texture %1: %2</source>
        <translation>Wandtextur %1: %2</translation>
    </message>
    <message>
        <source>Pathway texture %1: %2</source>
        <translation>Bodentextur %1: %2</translation>
    </message>
    <message>
        <source>Chooses this texture; OK applies it to the maze</source>
        <translation>Wählt diese Textur; OK wendet sie auf das Labyrinth an</translation>
    </message>
    <message>
        <source>Pathway texture</source>
        <translation>Bodentextur</translation>
    </message>
    <message>
        <source>Wall texture</source>
        <translation>Wandtextur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies the chosen textures to the maze</source>
        <translation>Wendet die gewählten Texturen auf das Labyrinth an</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Wendmark</source>
        <translation>Über Wendmark</translation>
    </message>
    <message>
        <source>Running Wendmark runner</source>
        <translation>Laufende Wendmark-Figur</translation>
    </message>
    <message>
        <source>Wendmark v. %1</source>
        <translation>Wendmark v. %1</translation>
    </message>
    <message>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation>Algorithmen zur Wegfindung werden für die Navigation von Robotern, die Optimierung von Routen und in anderen Anwendungen eingesetzt.</translation>
    </message>
    <message>
        <source>This program demonstrates how a path can be found through a maze.</source>
        <translation>Dieses Programm zeigt, wie ein Weg durch ein Labyrinth gefunden werden kann.</translation>
    </message>
    <message>
        <source>It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: 1) Least Square Method for direction estimation at every search tree node and 2) elimination of small loops.</source>
        <translation>Es verwendet den Algorithmus der Tiefensuche mit Backtracking und bietet zwei zuschaltbare heuristische Optimierungen: 1) die Methode der kleinsten Quadrate zur Richtungsschätzung an jedem Knoten des Suchbaums und 2) das Entfernen kleiner Schleifen.</translation>
    </message>
    <message>
        <source>For latest version and more information please visit:</source>
        <translation>Die neueste Version und weitere Informationen finden Sie unter:</translation>
    </message>
    <message>
        <source>Wendmark compiled for %1, compilation date: %2, time: %3</source>
        <translation>Wendmark, kompiliert für %1, Kompilierdatum: %2, Uhrzeit: %3</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Show the &amp;search</source>
        <translation>&amp;Suche zeigen</translation>
    </message>
    <message>
        <source>Show the s&amp;hortest route</source>
        <translation>&amp;Kürzesten Weg zeigen</translation>
    </message>
    <message>
        <source>Search &amp;again</source>
        <translation>Erneut s&amp;uchen</translation>
    </message>
    <message>
        <source>&amp;Compare the settings…</source>
        <translation>Einstellungen &amp;vergleichen …</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Schri&amp;tt</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Show the &amp;result</source>
        <translation>&amp;Ergebnis zeigen</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message numerus="yes">
        <source>Showing the search: %n step(s).</source>
        <translation>
            <numerusform>Vorführung der Suche: %n Schritt.</numerusform>
            <numerusform>Vorführung der Suche: %n Schritte.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>%1 %2-bit</source>
        <translation>%1 %2-Bit</translation>
    </message>
    <message>
        <source>S&amp;kip the walk</source>
        <translation>Lauf ü&amp;berspringen</translation>
    </message>
    <message>
        <source>Skip the walk</source>
        <translation>Lauf überspringen</translation>
    </message>
    <message>
        <source>Brings the runner to the destination at once</source>
        <translation>Bringt die Figur sofort ans Ziel</translation>
    </message>
    <message>
        <source>C&amp;lassroom view</source>
        <translation>&amp;Unterrichtsansicht</translation>
    </message>
    <message>
        <source>This search is too long to replay, so its result is shown at once.</source>
        <translation>Diese Suche ist zu lang zum Abspielen, daher wird ihr Ergebnis sofort gezeigt.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Full &amp;Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Show &amp;Coordinates</source>
        <translation>Koor&amp;dinaten zeigen</translation>
    </message>
    <message>
        <source>Use the &amp;whole maze</source>
        <translation>Das &amp;ganze Labyrinth verwenden</translation>
    </message>
    <message>
        <source>Only the top-left %1 × %2 cells of this %3 × %4 maze are searched. Search → Use the whole maze searches and shows all of it.</source>
        <translation>Durchsucht werden nur die %1&#xa0;×&#xa0;%2 Felder oben links dieses %3&#xa0;×&#xa0;%4 Felder großen Labyrinths. Suche → Das ganze Labyrinth verwenden durchsucht und zeigt es ganz.</translation>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation>Neue Ü&amp;bung …</translation>
    </message>
    <message>
        <source>Check &amp;my trace</source>
        <translation>&amp;Meine Spur prüfen</translation>
    </message>
    <message>
        <source>Tell me at &amp;once</source>
        <translation>&amp;Sofort sagen</translation>
    </message>
    <message>
        <source>Check at the &amp;end</source>
        <translation>Am &amp;Ende prüfen</translation>
    </message>
    <message>
        <source>Trace it &amp;yourself</source>
        <translation>Selbst &amp;nachvollziehen</translation>
    </message>
    <message>
        <source>Ask me at each &amp;fork</source>
        <translation>An jeder &amp;Gabelung fragen</translation>
    </message>
    <message>
        <source>Compare si&amp;de by side…</source>
        <translation>&amp;Nebeneinander vergleichen …</translation>
    </message>
    <message>
        <source>Search w&amp;ith</source>
        <translation>Suchen &amp;mit</translation>
    </message>
    <message>
        <source>&amp;Depth-first</source>
        <translation>&amp;Tiefensuche</translation>
    </message>
    <message>
        <source>&amp;Breadth-first</source>
        <translation>&amp;Breitensuche</translation>
    </message>
    <message>
        <source>&amp;A*</source>
        <translation>&amp;A*</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Figures…</source>
        <translation>&amp;Zahlen …</translation>
    </message>
    <message>
        <source>&amp;Print Worksheet…</source>
        <translation>Arbeitsblatt &amp;drucken …</translation>
    </message>
    <message>
        <source>&amp;Replay as animation…</source>
        <translation>&amp;Wiedergabe als Animation …</translation>
    </message>
    <message>
        <source>&amp;Picture…</source>
        <translation>&amp;Bild …</translation>
    </message>
</context>
<context>
    <name>Textures</name>
    <message>
        <source>road</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>dungeon</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>hills</source>
        <translation>Hügel</translation>
    </message>
    <message>
        <source>jungle</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <source>mountain</source>
        <translation>Gebirge</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>grassland 1</source>
        <translation>Grasland 1</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>grassland 2</source>
        <translation>Grasland 2</translation>
    </message>
    <message>
        <source>grassland 3</source>
        <translation>Grasland 3</translation>
    </message>
    <message>
        <source>grassland 4</source>
        <translation>Grasland 4</translation>
    </message>
    <message>
        <source>grassland 5</source>
        <translation>Grasland 5</translation>
    </message>
    <message>
        <source>grassland 6</source>
        <translation>Grasland 6</translation>
    </message>
    <message>
        <source>grassland 7</source>
        <translation>Grasland 7</translation>
    </message>
    <message>
        <source>grassland 8</source>
        <translation>Grasland 8</translation>
    </message>
</context>
<context>
    <name>TraceController</name>
    <message>
        <source>Back up</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Backs the search out of the current cell (Backspace)</source>
        <translation>Setzt die Suche aus dem aktuellen Feld zurück (Rücktaste)</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ends the trace here and compares it with the search</source>
        <translation>Beendet die Spur hier und vergleicht sie mit der Suche</translation>
    </message>
    <message>
        <source>Let the program cut</source>
        <translation>Das Programm kürzen lassen</translation>
    </message>
    <message>
        <source>Makes the remaining cuts of loop elimination</source>
        <translation>Macht die übrigen Schnitte der Schleifenentfernung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Puts the score on the clipboard</source>
        <translation>Legt das Ergebnis in die Zwischenablage</translation>
    </message>
    <message>
        <source>This search is too long to replay, so it cannot be traced.</source>
        <translation>Diese Suche ist zu lang für eine Vorführung, daher kann sie nicht nachvollzogen werden.</translation>
    </message>
    <message>
        <source>Trace the search: click the cell it enters next, or choose Back up.</source>
        <translation>Vollziehen Sie die Suche nach: Klicken Sie auf das Feld, das sie als Nächstes betritt, oder wählen Sie „Zurück“.</translation>
    </message>
</context>
<context>
    <name>TraceSentences</name>
    <message>
        <source>From column %1, row %2 the search tries left, up, right, down, in that order. %3 is open, so it goes %4 before %5.</source>
        <translation>Von Spalte %1, Zeile %2 aus versucht die Suche links, oben, rechts, unten, in dieser Reihenfolge. %3 ist frei, also geht sie zuerst %4 und nicht %5.</translation>
    </message>
    <message>
        <source>From column %1, row %2 the search tries left, up, right, down, in that order. %3 and %4 is open, so it goes %4 before %5.</source>
        <translation>Von Spalte %1, Zeile %2 aus versucht die Suche links, oben, rechts, unten, in dieser Reihenfolge. %3, und %4 ist frei, also geht sie zuerst %4 und nicht %5.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>With apriori knowledge the search tries the neighbour nearest the destination first: %1 and %2 are both %3 away; on a tie the later of left, up, right, down comes first.</source>
        <translation>Mit A-priori-Wissen versucht die Suche zuerst den Nachbarn, der dem Ziel am nächsten liegt: %1 und %2 sind beide %3 entfernt; bei Gleichstand kommt von links, oben, rechts, unten die spätere Richtung zuerst.</translation>
    </message>
    <message>
        <source>With apriori knowledge the search tries the neighbour nearest the destination first: %1 is %2 cells away, %3 is %4.</source>
        <translation>Mit A-priori-Wissen versucht die Suche zuerst den Nachbarn, der dem Ziel am nächsten liegt: %1 sind es %2 Felder, %3 %4.</translation>
    </message>
    <message>
        <source>%1 in the order of directions</source>
        <translation>%1 in der Reihenfolge der Richtungen</translation>
    </message>
    <message>
        <source>%1 in the order by distance</source>
        <translation>%1 in der Reihenfolge nach Entfernung</translation>
    </message>
    <message>
        <source>%1 on walls</source>
        <translation>%1 auf Wänden</translation>
    </message>
    <message>
        <source>%1 on visited cells</source>
        <translation>%1 auf besuchten Feldern</translation>
    </message>
    <message>
        <source>%1 at dead ends</source>
        <translation>%1 an Sackgassen</translation>
    </message>
    <message>
        <source>%1 not next to the current cell</source>
        <translation>%1 nicht neben dem aktuellen Feld</translation>
    </message>
    <message>
        <source>%1 outside the searched area</source>
        <translation>%1 außerhalb des durchsuchten Bereichs</translation>
    </message>
    <message>
        <source>%1 in loop elimination</source>
        <translation>%1 bei der Schleifenentfernung</translation>
    </message>
    <message>
        <source>Column %1, row %2 is blocked. The search enters only pathway cells.</source>
        <translation>Spalte %1, Zeile %2 ist gesperrt. Die Suche betritt nur Bodenfelder.</translation>
    </message>
    <message>
        <source>Column %1, row %2 is a wall. The search enters only pathway cells.</source>
        <translation>Spalte %1, Zeile %2 ist eine Wand. Die Suche betritt nur Bodenfelder.</translation>
    </message>
    <message>
        <source>Column %1, row %2 has been visited already. The search never enters a cell twice.</source>
        <translation>Spalte %1, Zeile %2 wurde schon besucht. Die Suche betritt kein Feld zweimal.</translation>
    </message>
    <message>
        <source>%1 is still open from here. The search backs up only when every direction is refused.</source>
        <translation>%1 ist von hier aus noch frei. Die Suche geht erst zurück, wenn jede Richtung abgewiesen ist.</translation>
    </message>
    <message>
        <source>Every direction from here is refused, so this is a dead end. The search backs up to column %1, row %2.</source>
        <translation>Jede Richtung von hier ist abgewiesen, also ist dies eine Sackgasse. Die Suche geht zurück nach Spalte %1, Zeile %2.</translation>
    </message>
    <message>
        <source>The search moves to a neighbouring cell only.</source>
        <translation>Die Suche geht nur auf ein Nachbarfeld.</translation>
    </message>
    <message>
        <source>Column %1, row %2 lies outside the searched area.</source>
        <translation>Spalte %1, Zeile %2 liegt außerhalb des durchsuchten Bereichs.</translation>
    </message>
    <message>
        <source>The next cut jumps from column %1, row %2 to the first later route cell next to it: column %3, row %4.</source>
        <translation>Der nächste Schnitt springt von Spalte %1, Zeile %2 zum ersten späteren Wegfeld daneben: Spalte %3, Zeile %4.</translation>
    </message>
    <message>
        <source>Step %1: into column %2, row %3.</source>
        <translation>Schritt %1: nach Spalte %2, Zeile %3.</translation>
    </message>
    <message>
        <source>Step %1: backing up out of the start; there is no route.</source>
        <translation>Schritt %1: zurück aus dem Start; es gibt keinen Weg.</translation>
    </message>
    <message>
        <source>Step %1: backing up from column %2, row %3 to column %4, row %5.</source>
        <translation>Schritt %1: zurück von Spalte %2, Zeile %3 nach Spalte %4, Zeile %5.</translation>
    </message>
    <message>
        <source>Cut: from column %1, row %2 the route jumps to column %3, row %4.</source>
        <translation>Schnitt: Von Spalte %1, Zeile %2 springt der Weg nach Spalte %3, Zeile %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>Traced %1: all match the search.</source>
        <translation>%1 nachvollzogen: Alle stimmen mit der Suche überein.</translation>
    </message>
    <message>
        <source>Traced %1: step 1 differs: %2</source>
        <translation>%1 nachvollzogen: Schritt 1 weicht ab: %2</translation>
    </message>
    <message>
        <source>Traced %1: the first %2 match the search. Step %3 differs: %4</source>
        <translation>%1 nachvollzogen: Die ersten %2 stimmen mit der Suche überein. Schritt %3 weicht ab: %4</translation>
    </message>
    <message>
        <source>Traced %1: all right at the first try.</source>
        <translation>%1 nachvollzogen: alle beim ersten Versuch richtig.</translation>
    </message>
    <message>
        <source>Traced %1: %2 right at the first try; %3 (%4).</source>
        <translation>%1 nachvollzogen: %2 beim ersten Versuch richtig; %3 (%4).</translation>
    </message>
    <message numerus="yes">
        <source>%n mistake(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Mistakes in the order of directions</source>
        <translation>Fehler in der Reihenfolge der Richtungen</translation>
    </message>
    <message>
        <source>Mistakes in the order by distance</source>
        <translation>Fehler in der Reihenfolge nach Entfernung</translation>
    </message>
    <message>
        <source>Mistakes on walls</source>
        <translation>Fehler auf Wänden</translation>
    </message>
    <message>
        <source>Mistakes on visited cells</source>
        <translation>Fehler auf besuchten Feldern</translation>
    </message>
    <message>
        <source>Mistakes at dead ends</source>
        <translation>Fehler an Sackgassen</translation>
    </message>
    <message>
        <source>Mistakes not next to the current cell</source>
        <translation>Fehler nicht neben dem aktuellen Feld</translation>
    </message>
    <message>
        <source>Mistakes outside the searched area</source>
        <translation>Fehler außerhalb des durchsuchten Bereichs</translation>
    </message>
    <message>
        <source>Mistakes in loop elimination</source>
        <translation>Fehler bei der Schleifenentfernung</translation>
    </message>
    <message>
        <source>First step that differs</source>
        <translation>Erster abweichender Schritt</translation>
    </message>
</context>
<context>
    <name>SideBySideWindow</name>
    <message>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>The maze has changed</source>
        <translation>Das Labyrinth wurde geändert</translation>
    </message>
    <message>
        <source>Depth-first</source>
        <translation>Tiefensuche</translation>
    </message>
    <message>
        <source>Breadth-first</source>
        <translation>Breitensuche</translation>
    </message>
    <message>
        <source>A*</source>
        <translation>A*</translation>
    </message>
    <message>
        <source>Left search</source>
        <translation>Linke Suche</translation>
    </message>
    <message>
        <source>Right search</source>
        <translation>Rechte Suche</translation>
    </message>
    <message>
        <source>This search is too long to replay.</source>
        <translation>Diese Suche ist zu lang, um sie vorzuführen.</translation>
    </message>
    <message>
        <source>Finished at step %1.</source>
        <translation>Bei Schritt %1 fertig.</translation>
    </message>
    <message numerus="yes">
        <source>Showing the search: %n step(s).</source>
        <translation>
            <numerusform>Vorführung der Suche: %n Schritt.</numerusform>
            <numerusform>Vorführung der Suche: %n Schritte.</numerusform>
        </translation>
    </message>
</context>
</TS>
