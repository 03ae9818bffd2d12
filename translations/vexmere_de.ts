<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>ein sechseckiges Labyrinth hat eine ungerade Zahl von 3 bis %1 Spalten und 2 bis %2 Zeilen</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>ein quadratisches Labyrinth hat 2 bis %1 Spalten und 2 bis %2 Zeilen</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>ein Labyrinth-Code besteht aus dem Buchstaben H oder S für die Raumform, den Spalten, x, den Zeilen, einem Bindestrich und den acht Ziffern des Zählers, wie in H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>Dieses Fenster ist zu klein!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Lösen Sie das Labyrinth mit Pos1, Pfeil hoch, Bild auf, Ende, Pfeil runter und Bild ab.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Lösen Sie das Labyrinth mit den Pfeiltasten.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Glückwunsch! Sie haben das Labyrinth in %n Sekunde geschafft.</numerusform>
            <numerusform>Glückwunsch! Sie haben das Labyrinth in %n Sekunden geschafft.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>Das Labyrinth wurde gelöst.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>Pause: Das Labyrinth ist verborgen. Mit P oder einer Lauftaste geht es weiter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>„%1“ ist kein Labyrinth-Code: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 hat mehr Räume, als das Bild zeigen kann: Es fasst jetzt höchstens %2 und %3. Ein größeres Fenster fasst mehr.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 ist zu schmal für Wände von %2 Wandlängen Höhe: Senken Sie die Wände unter Optionen &gt; Parameter, oder öffnen Sie ein breiteres Labyrinth.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standard (grün, gelb, rot)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Für Farbenblinde (blau, gelb, zinnoberrot)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Hoher Kontrast (blau, gelb, rot)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>In %n Sekunde geschafft, nicht gewertet: Sie sahen die Lösung.</numerusform>
            <numerusform>In %n Sekunden geschafft, nicht gewertet: Sie sahen die Lösung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>In %n Sekunde geschafft, nicht gewertet: Sie nutzten einen Hinweis.</numerusform>
            <numerusform>In %n Sekunden geschafft, nicht gewertet: Sie nutzten einen Hinweis.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Das Labyrinth wird gezeichnet.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>Pause: Das Labyrinth ist verborgen.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Sie haben das Labyrinth durch den Ausgang verlassen.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>Die Lösung wird gezeigt; leeren Sie die Spur, um wieder zu laufen.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Spalte %1, Zeile %2. Offen: %3. Durchlaufene Räume: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Verlassene Labyrinthe werden nicht gespeichert: Es gibt keinen Ordner für die Daten des Spiels.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>Verlassene Labyrinthe werden nicht gespeichert: %1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Ein anderes Spiel schreibt gerade die verlassenen Labyrinthe in %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>Die verlassenen Labyrinthe können nicht zum Schreiben gesperrt werden: %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Die Datei der verlassenen Labyrinthe, %1, war beschädigt und konnte nicht beiseitegelegt werden; es werden keine verlassenen Labyrinthe gespeichert.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Die Datei der verlassenen Labyrinthe, %1, konnte weder gelesen noch beiseitegelegt werden; es werden keine verlassenen Labyrinthe gespeichert.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>Die Datei der verlassenen Labyrinthe war beschädigt. Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Die Datei der verlassenen Labyrinthe konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>Die verlassenen Labyrinthe konnten nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>MazePlan</name>
    <message>
        <source>%1    %2, %3, %4</source>
        <translation>%1    %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n Raum</numerusform>
            <numerusform>%n Räume</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Nur das Labyrinth</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>Das Labyrinth, dann seine Lösung</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Vexmere-Labyrinth %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>es konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not a text the player reads: &quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;. Qt lays the windows out in that direction.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>A time of %1 seconds cannot be kept as a best time.</source>
        <translation>Eine Zeit von %1 Sekunden kann nicht als Bestzeit gespeichert werden.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Bestzeiten werden nicht gespeichert: Es gibt keinen Ordner für die Daten des Spiels.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>Bestzeiten werden nicht gespeichert: %1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Ein anderes Spiel schreibt gerade die Bestzeiten in %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>Die Bestzeiten können nicht zum Schreiben gesperrt werden: %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Diese Zeit bleibt erhalten und wird mit der nächsten Bestzeit oder am Ende des Spiels geschrieben.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>Die Bestzeiten-Datei %1 war beschädigt und konnte nicht beiseitegelegt werden; es werden keine Bestzeiten gespeichert.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>Die Bestzeiten-Datei %1 konnte weder gelesen noch beiseitegelegt werden; es werden keine Bestzeiten gespeichert.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>Die Bestzeiten-Datei war beschädigt. Sie wurde als %1 aufbewahrt und eine neue begonnen.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Die Bestzeiten-Datei konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt und eine neue begonnen.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>Die Bestzeiten konnten nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>Neues Labyrinth</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größenänderung</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Raumform</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>Labyrinth-Code öffnen</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal spielen</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>Wandlänge</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Vexmere-Labyrinth</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere entwirft im Handumdrehen anspruchsvolle und spannende dreidimensionale Labyrinthe. Zu schwierig? Auf Wunsch löst das Programm jedes Labyrinth sogar selbst.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>Über Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>An %1 schreiben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Systeminformationen anzeigen</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Lizenzvereinbarung anzeigen</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Entworfen und geschrieben von den Vexmere-Entwicklern. Schreiben Sie uns:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 die Vexmere-Entwickler. Dieses Programm wird ohne jede Gewährleistung bereitgestellt, so wie es ist. Sie dürfen es nach den Bedingungen der Lizenzvereinbarung benutzen, kopieren, ändern und weitergeben.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Sechseckige Räume, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Quadratische Räume, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (das Labyrinth auf dem Bildschirm)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (neueste)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Nochmal spielen</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet am</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Noch keine Bestzeiten für Labyrinthe dieser Form und Größe. Laufen Sie ohne „Lösen“ bis zum Ausgang, um eine aufzustellen.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>Labyrinth-Code kop&amp;ieren</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>Labyrinth-Code ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>Bes&amp;tzeiten…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal spielen</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Den Plan exportieren</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Das Bild exportieren</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>ein Plan wird als .pdf, .svg oder .png geschrieben</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>das Bild wird als .png oder .svg geschrieben</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>Der &amp;Plan des Labyrinths, zum Drucken (PDF, SVG oder PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>Mit der &amp;Lösung</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>Das &amp;Bild, wie es zu sehen ist (PNG oder SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere konnte „%1“ nicht schreiben: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Vexmere-Hilfe</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_de.html</translation>
    </message>
</context>
<context>
    <name>vexmere::MainWindow</name>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Neues Labyrinth erzeugen</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Aktuelles Labyrinth lösen</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Spuren im aktuellen Labyrinth löschen</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>&amp;Sechseckige Räume</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>&amp;Quadratische Räume</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Sechseckige Räume</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Quadratische Räume</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Parameter…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Labyrinth einstellen</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>Sofort &amp;zeichnen</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>Spur&amp;farben…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>&amp;Mehr Herausforderung…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>Ü&amp;ber…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Raumform</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Wie Vexmere schwieriger wird</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Um Vexmere schwieriger zu machen, maximieren Sie das Fenster, damit das Labyrinth größer wird.
Oder ändern Sie in den Parametern des Programms die „Absolute Wandlänge“.</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Noch gibt es kein Labyrinth: Vergrößern Sie das Fenster, damit eines gebaut wird.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pause bei &amp;Abwesenheit</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>Die Ansicht blickt unter %1° auf das Labyrinth herab, von 30° bis 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Steiler neigen</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Flacher neigen</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Vexmere-Hilfe</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Ein Hinweis kostet die Bestzeit dieses Labyrinths: Wie nach „Lösen“ wird am Ausgang keine Zeit gespeichert, auch nicht nach „Leeren“. Den weiteren Weg zeigen?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Labyrinth-Code öffnen</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Ein Labyrinth-Code benennt genau ein Labyrinth: die Raumform (H für sechseckig, S für quadratisch), die Spalten und Zeilen der Räume und die acht Ziffern, aus denen es gebaut wird, wie in H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>&amp;Labyrinth-Code:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Absolute Wandlänge:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Relative Wandstärke:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Relative Wandhöhe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 der Wandlänge</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 Wandlängen</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Freie Software</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Hier ist das</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>von den Vexmere-Entwicklern</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Die Vexmere-Entwickler</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 die Vexmere-Entwickler. Freie Software unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>&amp;Vorwärtsspur:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Muster der Vorwärtsspur</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Farbe der Vorwärtsspur</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>&amp;Rückzugsspur:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Muster der Rückzugsspur</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Farbe der Rückzugsspur</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>L&amp;ösung:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Muster der Lösung</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Farbe der Lösung</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Spurfarben</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>V&amp;orgabe:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Rüc&amp;kgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Rüc&amp;kgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
</TS>
