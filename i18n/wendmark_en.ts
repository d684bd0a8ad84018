<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</context>
</TS>
