<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>šestiúhelníkové bludiště má lichý počet sloupců od 3 do %1 a od 2 do %2 řádků</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>čtvercové bludiště má od 2 do %1 sloupců a od 2 do %2 řádků</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>kód bludiště tvoří písmeno stylu H nebo S, počet sloupců, x, počet řádků, pomlčka a osm číslic počítadla, jako v H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>Toto okno je příliš malé!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Bludiště vyřešte klávesami Home, šipka nahoru, PgUp, End, šipka dolů a PgDn.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Bludiště vyřešte klávesami se šipkami.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Gratulujeme! Bludiště jste zvládli za %n sekundu.</numerusform>
            <numerusform>Gratulujeme! Bludiště jste zvládli za %n sekundy.</numerusform>
            <numerusform>Gratulujeme! Bludiště jste zvládli za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>Bludiště bylo vyřešeno.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>Pozastaveno: bludiště je skryté. Hrajte dál klávesou P nebo klávesou pohybu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>„%1“ není kód bludiště: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 má více místností, než může obrázek ukázat: nyní pojme nejvýše %2 a %3. Větší okno pojme více.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n sloupec</numerusform>
            <numerusform>%n sloupce</numerusform>
            <numerusform>%n sloupců</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n řádek</numerusform>
            <numerusform>%n řádky</numerusform>
            <numerusform>%n řádků</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 je příliš úzké pro zdi vysoké %2 délek zdi: snižte zdi v Možnosti &gt; Parametry, nebo otevřete širší bludiště.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standardní (zelená, žlutá, červená)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Pro barvoslepé (modrá, žlutá, rumělková)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Vysoký kontrast (modrá, žlutá, červená)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>nahoru vlevo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nahoru</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>nahoru vpravo</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>dolů vlevo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>dolů</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>dolů vpravo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Dokončeno za %n sekundu, bez záznamu: viděli jste řešení.</numerusform>
            <numerusform>Dokončeno za %n sekundy, bez záznamu: viděli jste řešení.</numerusform>
            <numerusform>Dokončeno za %n sekund, bez záznamu: viděli jste řešení.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Dokončeno za %n sekundu, bez záznamu: použili jste radu.</numerusform>
            <numerusform>Dokončeno za %n sekundy, bez záznamu: použili jste radu.</numerusform>
            <numerusform>Dokončeno za %n sekund, bez záznamu: použili jste radu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Bludiště se kreslí.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>Pozastaveno: bludiště je skryté.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Vyšli jste z bludiště východem.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>Řešení je zobrazeno; chcete-li jít znovu, vymažte stopu.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Sloupec %1, řádek %2. Volné směry: %3. Prošlé místnosti: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Opuštěná bludiště se neuchovávají: pro data hry neexistuje žádná složka.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>Opuštěná bludiště se neuchovávají: %1 není běžný soubor.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Jiná hra právě zapisuje opuštěná bludiště do %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>Opuštěná bludiště nelze uzamknout pro zápis: %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Soubor opuštěných bludišť %1 byl poškozen a nepodařilo se jej odložit; opuštěná bludiště se neuchovávají.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Soubor opuštěných bludišť %1 se nepodařilo přečíst ani odložit; opuštěná bludiště se neuchovávají.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>Soubor opuštěných bludišť byl poškozen. Byl uchován jako %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Soubor opuštěných bludišť se nepodařilo přečíst. Byl uchován jako %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>Opuštěná bludiště se nepodařilo zapsat do %1.</translation>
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
            <numerusform>%n sloupec</numerusform>
            <numerusform>%n sloupce</numerusform>
            <numerusform>%n sloupců</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n řádek</numerusform>
            <numerusform>%n řádky</numerusform>
            <numerusform>%n řádků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n místnost</numerusform>
            <numerusform>%n místnosti</numerusform>
            <numerusform>%n místností</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Jen bludiště</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>Bludiště a potom jeho řešení</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Bludiště Vexmere %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>nepodařilo se jej nakreslit</translation>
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
        <translation>Čas %1 s nelze uchovat jako nejlepší čas.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Nejlepší časy se neuchovávají: pro data hry neexistuje žádná složka.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>Nejlepší časy se neuchovávají: %1 není běžný soubor.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Jiná hra právě zapisuje nejlepší časy do %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>Nejlepší časy nelze uzamknout pro zápis: %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Tento čas zůstává uchován a zapíše se s příštím nejlepším časem nebo při ukončení hry.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>Soubor nejlepších časů %1 byl poškozen a nepodařilo se jej odložit; nejlepší časy se neuchovávají.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>Soubor nejlepších časů %1 se nepodařilo přečíst ani odložit; nejlepší časy se neuchovávají.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>Soubor nejlepších časů byl poškozen. Byl uchován jako %1 a byl založen nový.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Soubor nejlepších časů se nepodařilo přečíst. Byl uchován jako %1 a byl založen nový.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>Nejlepší časy se nepodařilo zapsat do %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>nové bludiště</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>vymazání</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>změna velikosti</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>změna stylu</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>otevření kódu bludiště</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>opakovaná hra</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>změna délky zdi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ukončení</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Bludiště Vexmere</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere za běhu navrhuje náročná a napínavá trojrozměrná bludiště. Jsou na vás příliš těžká? Program umí na požádání každé bludiště i vyřešit.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>O aplikaci Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>verze %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Napsat: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informace o &amp;systému...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Zobrazit informace o systému</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Zobrazit licenční smlouvu</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informace o systému nejsou v tuto chvíli k dispozici</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Navrhli a napsali vývojáři Vexmere. Napište nám:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 vývojáři Vexmere. Tento program se poskytuje tak, jak je, bez jakékoli záruky. Smíte jej používat, kopírovat, měnit a sdílet za podmínek licenční smlouvy.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Šestiúhelníkové místnosti, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Čtvercové místnosti, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (bludiště na obrazovce)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (nejnovější)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Hrát znovu</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Nejlepší časy</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Pro bludiště tohoto stylu a velikosti zatím nejsou žádné nejlepší časy. Projděte jedno až k východu bez „Vyřešit“ a nějaký vytvořte.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>&amp;Kopírovat kód bludiště</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>&amp;Otevřít kód bludiště…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>Nejlepší č&amp;asy…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Nejlepší časy</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Hrát znovu</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Exportovat plán</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Exportovat obrázek</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>plán se zapisuje jako .pdf, .svg nebo .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>obrázek se zapisuje jako .png nebo .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>&amp;Plán bludiště pro tisk (PDF, SVG nebo PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>S ř&amp;ešením</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>&amp;Obrázek, jak je zobrazen (PNG nebo SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere nemohl zapsat „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Nápověda k Vexmere</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_cs.html</translation>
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
        <translation>&amp;Tisk…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportovat…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Vyřešit</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Vy&amp;mazat</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Vytvořit nové bludiště</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Vyřešit aktuální bludiště</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Vymazat stopy v aktuálním bludišti</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>&amp;Šestiúhelníkové místnosti</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>&amp;Čtvercové místnosti</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Šestiúhelníkové místnosti</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Čtvercové místnosti</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Parametry…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Nastavit bludiště</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>&amp;Kreslit najednou</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>&amp;Barvy stop…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>&amp;Větší výzva…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;O aplikaci…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Styl</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Jak Vexmere ztížit</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Chcete-li Vexmere ztížit, zkuste okno maximalizovat, aby bylo bludiště větší.
Nebo v parametrech programu změňte „Absolutní délku zdi“.</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Zatím tu není žádné bludiště: zvětšete okno, aby se nějaké postavilo.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>Poza&amp;stavit</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Rada</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pozastavit při &amp;odchodu</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>Pohled shlíží na bludiště pod úhlem %1°, v rozsahu od 30° do 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Naklonit strměji</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Naklonit plošeji</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Nápověda k Vexmere</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Náklon</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Bludiště</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Rada stojí nejlepší čas tohoto bludiště: po projití se nezaznamená žádný čas, stejně jako po „Vyřešit“, a to ani po „Vymazat“. Ukázat cestu dál?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Otevřít kód bludiště</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Kód bludiště určuje jedno bludiště: styl místností (H pro šestiúhelníkové, S pro čtvercové), sloupce a řádky místností a osm číslic, ze kterých se staví, jako v H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>&amp;Kód bludiště:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Absolutní délka zdi:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Relativní tloušťka zdí:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Relativní výška zdí:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 palce</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 délky zdi</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 délky zdi</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Svobodný software</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Představujeme</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>od vývojářů Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Vývojáři Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 vývojáři Vexmere. Svobodný software pod licencí MIT.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>Stopa &amp;vpřed:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Ukázka stopy vpřed</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Barva stopy vpřed</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>Stopa &amp;ústupu:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Ukázka stopy ústupu</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Barva stopy ústupu</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>Ř&amp;ešení:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Ukázka řešení</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Barva řešení</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Barvy stop</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Sada:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Z&amp;pět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Z&amp;pět: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Znovu: %1</translation>
    </message>
</context>
</TS>
