<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>en sexkantig labyrint har ett udda antal kolumner från 3 till %1 och från 2 till %2 rader</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>en fyrkantig labyrint har från 2 till %1 kolumner och från 2 till %2 rader</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>en labyrintkod är stilbokstaven H eller S, kolumnerna, x, raderna, ett bindestreck och räknarens åtta siffror, som i H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>Det här fönstret är för litet!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Lös labyrinten med Home, Uppil, PgUp, End, Nedpil och PgDn.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Lös labyrinten med piltangenterna.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Grattis! Du tog dig igenom labyrinten på %n sekund.</numerusform>
            <numerusform>Grattis! Du tog dig igenom labyrinten på %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>Labyrinten har lösts.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>Pausat: labyrinten är dold. Tryck på P eller en gångtangent för att spela vidare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>”%1” är ingen labyrintkod: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 har fler rum än bilden kan visa: den rymmer nu högst %2 och %3. Ett större fönster rymmer fler.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n kolumn</numerusform>
            <numerusform>%n kolumner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n rad</numerusform>
            <numerusform>%n rader</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 är för smal för väggar som är %2 vägglängder höga: sänk väggarna under Alternativ &gt; Parametrar, eller öppna en bredare labyrint.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standard (grön, gul, röd)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>För färgblinda (blå, gul, cinnoberröd)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Hög kontrast (blå, gul, röd)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>upp till vänster</translation>
    </message>
    <message>
        <source>up</source>
        <translation>upp</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>upp till höger</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>ned till vänster</translation>
    </message>
    <message>
        <source>down</source>
        <translation>ned</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>ned till höger</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inget</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Klar på %n sekund, inte sparad: du såg lösningen.</numerusform>
            <numerusform>Klar på %n sekunder, inte sparad: du såg lösningen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Klar på %n sekund, inte sparad: du tog en ledtråd.</numerusform>
            <numerusform>Klar på %n sekunder, inte sparad: du tog en ledtråd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Labyrinten ritas.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>Pausat: labyrinten är dold.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Du har gått ut genom utgången.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>Lösningen visas; rensa spåret för att gå igen.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Kolumn %1, rad %2. Öppet: %3. Genomgångna rum: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Labyrinterna du lämnade sparas inte: det finns ingen mapp för spelets data.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>Labyrinterna du lämnade sparas inte: %1 är ingen vanlig fil.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Ett annat spel skriver just nu de lämnade labyrinterna till %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>Labyrinterna du lämnade kan inte låsas för skrivning: %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Filen med labyrinterna du lämnade, %1, var skadad och kunde inte läggas undan; labyrinterna du lämnar sparas inte.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Filen med labyrinterna du lämnade, %1, kunde varken läsas eller läggas undan; labyrinterna du lämnar sparas inte.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>Filen med labyrinterna du lämnade var skadad. Den behölls som %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Filen med labyrinterna du lämnade kunde inte läsas. Den behölls som %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>Labyrinterna du lämnade kunde inte skrivas till %1.</translation>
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
            <numerusform>%n kolumn</numerusform>
            <numerusform>%n kolumner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n rad</numerusform>
            <numerusform>%n rader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n rum</numerusform>
            <numerusform>%n rum</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Bara labyrinten</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>Labyrinten, sedan dess lösning</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Vexmere-labyrint %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>den kunde inte ritas</translation>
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
        <translation>En tid på %1 sekunder kan inte sparas som bästa tid.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Bästa tider sparas inte: det finns ingen mapp för spelets data.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>Bästa tider sparas inte: %1 är ingen vanlig fil.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Ett annat spel skriver just nu bästa tiderna till %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>Bästa tiderna kan inte låsas för skrivning: %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Den här tiden behålls och skrivs med nästa bästa tid eller när spelet avslutas.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>Filen med bästa tider %1 var skadad och kunde inte läggas undan; inga bästa tider sparas.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>Filen med bästa tider %1 kunde varken läsas eller läggas undan; inga bästa tider sparas.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>Filen med bästa tider var skadad. Den behölls som %1 och en ny påbörjades.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Filen med bästa tider kunde inte läsas. Den behölls som %1 och en ny påbörjades.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>Bästa tiderna kunde inte skrivas till %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>Ny labyrint</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Storleksändring</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>Öppna labyrintkod</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Spela igen</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>Vägglängd</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Vexmere-labyrint</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere skapar i farten utmanande och spännande tredimensionella labyrinter. För svåra? Programmet kan till och med lösa varje labyrint på begäran.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>Om Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Skriv till %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Visa systeminformation</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Visa licensavtalet</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformation är inte tillgänglig just nu</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Utformat och skrivet av Vexmere-utvecklarna. Skriv till oss:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 Vexmere-utvecklarna. Programmet tillhandahålls i befintligt skick, utan någon som helst garanti. Du får använda, kopiera, ändra och dela det enligt villkoren i licensavtalet.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Sexkantiga rum, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Fyrkantiga rum, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (labyrinten på skärmen)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (senaste)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>Spela &amp;igen</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bästa tider</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Inga bästa tider för labyrinter av den här stilen och storleken ännu. Gå igenom en till utgången utan ”Lös” för att sätta en.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>&amp;Kopiera labyrintkod</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>&amp;Öppna labyrintkod…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>&amp;Bästa tider…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bästa tider</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Spela igen</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Exportera planen</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Exportera bilden</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>en plan skrivs som .pdf, .svg eller .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>bilden skrivs som .png eller .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>Labyrintens &amp;plan, för utskrift (PDF, SVG eller PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>Med &amp;lösningen</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>&amp;Bilden som den visas (PNG eller SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere kunde inte skriva ”%1”: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Vexmere-hjälp</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_sv.html</translation>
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
        <translation>Skriv &amp;ut…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportera…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lös</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Skapa en ny labyrint</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Lös den aktuella labyrinten</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Rensa spåren i den aktuella labyrinten</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>&amp;Sexkantiga rum</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>&amp;Fyrkantiga rum</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Sexkantiga rum</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Fyrkantiga rum</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Parametrar…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Ställ in labyrinten</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>Rita &amp;direkt</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>Spår&amp;färger…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>&amp;Mer utmaning…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Om…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Al&amp;ternativ</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Stil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Så gör du Vexmere mer utmanande</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Gör Vexmere mer utmanande genom att maximera fönstret så att labyrinten blir större.
Eller gå till programmets parametrar och ändra ”Absolut vägglängd”.</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Det finns ingen labyrint än: gör fönstret större för att bygga en.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Le&amp;dtråd</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pausa &amp;vid frånvaro</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>Vyn ser ned på labyrinten i %1° vinkel, från 30° till 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Luta brantare</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Luta flackare</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Helskärm</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ljud</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Vexmere-hjälp</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Lutning</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrint</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Ledtråd</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>En ledtråd kostar labyrintens bästa tid: som efter ”Lös” sparas ingen tid vid utgången, inte heller efter ”Rensa”. Visa vägen vidare?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Öppna labyrintkod</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>En labyrintkod anger en enda labyrint: rummens stil (H för sexkantig, S för fyrkantig), kolumnerna och raderna av rum samt de åtta siffror den byggs av, som i H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>&amp;Labyrintkod:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Absolut vägglängd:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Relativ väggtjocklek:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Relativ vägghöjd:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardvärden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 tum</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 av en vägglängd</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 vägglängder</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Fri programvara</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Här är</translation>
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
        <translation>av Vexmere-utvecklarna</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Vexmere-utvecklarna</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 Vexmere-utvecklarna. Fri programvara under MIT-licensen.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>Spår &amp;framåt:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Prov på spåret framåt</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Färg på spåret framåt</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>Spår &amp;tillbaka:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Prov på spåret tillbaka</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Färg på spåret tillbaka</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>L&amp;ösning:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Prov på lösningen</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Färg på lösningen</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Spårfärger</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Förval:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Välj…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ångra: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Gör om: %1</translation>
    </message>
</context>
</TS>
