<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>een zeshoekig doolhof heeft een oneven aantal kolommen van 3 tot %1 en van 2 tot %2 rijen</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>een vierkant doolhof heeft van 2 tot %1 kolommen en van 2 tot %2 rijen</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>een doolhofcode bestaat uit de stijlletter H of S, de kolommen, x, de rijen, een streepje en de acht cijfers van de teller, zoals in H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>Dit venster is te klein!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Los het doolhof op met Home, Pijl omhoog, PgUp, End, Pijl omlaag en PgDn.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Los het doolhof op met de pijltjestoetsen.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Gefeliciteerd! U hebt het doolhof in %n seconde voltooid.</numerusform>
            <numerusform>Gefeliciteerd! U hebt het doolhof in %n seconden voltooid.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>Het doolhof is opgelost.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>Gepauzeerd: het doolhof is verborgen. Druk op P of een looptoets om verder te spelen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>‘%1’ is geen doolhofcode: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 heeft meer kamers dan de afbeelding kan tonen: er passen nu hoogstens %2 en %3 in. Een groter venster biedt meer ruimte.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n kolom</numerusform>
            <numerusform>%n kolommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n rij</numerusform>
            <numerusform>%n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 is te smal voor muren van %2 muurlengtes hoog: verlaag de muren via Opties &gt; Parameters, of open een breder doolhof.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standaard (groen, geel, rood)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Geschikt voor kleurenblinden (blauw, geel, vermiljoen)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Hoog contrast (blauw, geel, rood)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>up</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>down</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>rechtsonder</translation>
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
        <translation>geen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Voltooid in %n seconde, niet bewaard: u zag de oplossing.</numerusform>
            <numerusform>Voltooid in %n seconden, niet bewaard: u zag de oplossing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Voltooid in %n seconde, niet bewaard: u nam een tip.</numerusform>
            <numerusform>Voltooid in %n seconden, niet bewaard: u nam een tip.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Het doolhof wordt getekend.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>Gepauzeerd: het doolhof is verborgen.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>U bent door de uitgang naar buiten gelopen.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>De oplossing wordt getoond; wis het spoor om weer te lopen.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Kolom %1, rij %2. Open: %3. Gelopen kamers: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Verlaten doolhoven worden niet bewaard: er is geen map voor de gegevens van het spel.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>Verlaten doolhoven worden niet bewaard: %1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Een ander spel schrijft de verlaten doolhoven naar %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>De verlaten doolhoven kunnen niet worden vergrendeld om te schrijven: %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Het bestand met verlaten doolhoven %1 was beschadigd en kon niet apart worden gezet; er worden geen verlaten doolhoven bewaard.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Het bestand met verlaten doolhoven %1 kon niet worden gelezen en niet apart worden gezet; er worden geen verlaten doolhoven bewaard.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>Het bestand met verlaten doolhoven was beschadigd. Het is bewaard als %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Het bestand met verlaten doolhoven kon niet worden gelezen. Het is bewaard als %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>De verlaten doolhoven konden niet naar %1 worden geschreven.</translation>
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
            <numerusform>%n kolom</numerusform>
            <numerusform>%n kolommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n rij</numerusform>
            <numerusform>%n rijen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n kamer</numerusform>
            <numerusform>%n kamers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Alleen het doolhof</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>Het doolhof, daarna de oplossing</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Vexmere-doolhof %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>het kon niet worden getekend</translation>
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
        <translation>Een tijd van %1 seconden kan niet als beste tijd worden bewaard.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Beste tijden worden niet bewaard: er is geen map voor de gegevens van het spel.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>Beste tijden worden niet bewaard: %1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Een ander spel schrijft de beste tijden naar %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>De beste tijden kunnen niet worden vergrendeld om te schrijven: %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Deze tijd wordt bewaard en samen met de volgende beste tijd of bij het einde van het spel geschreven.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>Het bestand met beste tijden %1 was beschadigd en kon niet apart worden gezet; er worden geen beste tijden bewaard.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>Het bestand met beste tijden %1 kon niet worden gelezen en niet apart worden gezet; er worden geen beste tijden bewaard.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>Het bestand met beste tijden was beschadigd. Het is bewaard als %1 en er is een nieuw begonnen.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Het bestand met beste tijden kon niet worden gelezen. Het is bewaard als %1 en er is een nieuw begonnen.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>De beste tijden konden niet naar %1 worden geschreven.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>Nieuw doolhof</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>Doolhofcode openen</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Opnieuw spelen</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>Muurlengte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Vexmere-doolhof</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere ontwerpt ter plekke uitdagende en spannende driedimensionale doolhoven. Te moeilijk? Op verzoek lost het programma elk doolhof zelfs op.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>Over Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versie %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Schrijf naar %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Systeeminformatie bekijken</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Licentieovereenkomst bekijken</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Ontworpen en geschreven door de ontwikkelaars van Vexmere. Schrijf ons:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 de ontwikkelaars van Vexmere. Dit programma wordt geleverd zoals het is, zonder enige garantie. U mag het gebruiken, kopiëren, wijzigen en delen volgens de voorwaarden van de licentieovereenkomst.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Zeshoekige kamers, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Vierkante kamers, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (het doolhof op het scherm)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (nieuwste)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Opnieuw spelen</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid op</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Nog geen beste tijden voor doolhoven van deze stijl en grootte. Loop er een tot de uitgang zonder ‘Oplossen’ om er een neer te zetten.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>Doolhofcode &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>Doolhofcode &amp;openen…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>&amp;Beste tijden…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Opnieuw spelen</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>De plattegrond exporteren</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>De afbeelding exporteren</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>een plattegrond wordt geschreven als .pdf, .svg of .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>de afbeelding wordt geschreven als .png of .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>De &amp;plattegrond van het doolhof, om af te drukken (PDF, SVG of PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>Met de &amp;oplossing</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>De &amp;afbeelding zoals getoond (PNG of SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere kon ‘%1’ niet schrijven: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Vexmere-hulp</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_nl.html</translation>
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
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporteren…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Op&amp;lossen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Nieuw doolhof maken</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Huidig doolhof oplossen</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Sporen in het huidige doolhof wissen</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>&amp;Zeshoekige kamers</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>&amp;Vierkante kamers</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Zeshoekige kamers</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Vierkante kamers</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Parameters…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Doolhof instellen</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>In één keer &amp;tekenen</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>&amp;Kleuren van de sporen…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>&amp;Meer uitdaging…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Over…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Stijl</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Vexmere uitdagender maken</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Maak Vexmere uitdagender door het venster te maximaliseren, zodat het doolhof groter wordt.
Of ga naar de parameters van het programma en wijzig de ‘Absolute muurlengte’.</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Er is nog geen doolhof: maak het venster groter om er een te bouwen.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pauzeren bij &amp;afwezigheid</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>Het beeld kijkt onder %1° op het doolhof neer, van 30° tot 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Steiler kantelen</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Vlakker kantelen</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Vexmere-hulp</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Kanteling</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Doolhof</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Een tip kost de beste tijd van dit doolhof: net als na ‘Oplossen’ wordt bij de uitgang geen tijd bewaard, ook niet na ‘Wissen’. De weg verder tonen?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Doolhofcode openen</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Een doolhofcode benoemt één doolhof: de kamerstijl (H voor zeshoekig, S voor vierkant), de kolommen en rijen kamers, en de acht cijfers waaruit het wordt gebouwd, zoals in H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>&amp;Doolhofcode:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Absolute muurlengte:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Relatieve dikte van de muren:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Relatieve hoogte van de muren:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 inch</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 van een muurlengte</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 muurlengtes</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Vrije software</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Hier is het</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>door de ontwikkelaars van Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>De ontwikkelaars van Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 de ontwikkelaars van Vexmere. Vrije software onder de MIT-licentie.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>Spoor &amp;heen:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Voorbeeld van het spoor heen</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Kleur van het spoor heen</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>Spoor &amp;terug:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Voorbeeld van het spoor terug</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Kleur van het spoor terug</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>&amp;Oplossing:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Voorbeeld van de oplossing</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Kleur van de oplossing</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Kleuren van de sporen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Voorinstelling:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Ongedaan &amp;maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Opnieuw &amp;uitvoeren: %1</translation>
    </message>
</context>
</TS>
