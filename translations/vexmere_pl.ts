<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>labirynt sześciokątny ma nieparzystą liczbę kolumn od 3 do %1 i od 2 do %2 wierszy</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>labirynt kwadratowy ma od 2 do %1 kolumn i od 2 do %2 wierszy</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>kod labiryntu to litera stylu H lub S, liczba kolumn, x, liczba wierszy, myślnik i osiem cyfr licznika, jak w H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>To okno jest za małe!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Rozwiąż labirynt klawiszami Home, strzałka w górę, PgUp, End, strzałka w dół i PgDn.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Rozwiąż labirynt klawiszami strzałek.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Gratulacje! Labirynt przebyty w %n sekundę.</numerusform>
            <numerusform>Gratulacje! Labirynt przebyty w %n sekundy.</numerusform>
            <numerusform>Gratulacje! Labirynt przebyty w %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>Labirynt został rozwiązany.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>Pauza: labirynt jest ukryty. Naciśnij P lub klawisz ruchu, aby grać dalej.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>„%1” nie jest kodem labiryntu: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 ma więcej komnat, niż może pokazać obraz: mieści on teraz co najwyżej %2 i %3. Większe okno mieści więcej.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n kolumnę</numerusform>
            <numerusform>%n kolumny</numerusform>
            <numerusform>%n kolumn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 jest za wąski na ściany o wysokości %2 długości ściany: obniż ściany w Opcje &gt; Parametry albo otwórz szerszy labirynt.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standardowe (zielony, żółty, czerwony)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Dla daltonistów (niebieski, żółty, cynobrowy)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Wysoki kontrast (niebieski, żółty, czerwony)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>w górę w lewo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>w górę w prawo</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>w dół w lewo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>w dół w prawo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Przebyto w %n sekundę, bez zapisu: widziano rozwiązanie.</numerusform>
            <numerusform>Przebyto w %n sekundy, bez zapisu: widziano rozwiązanie.</numerusform>
            <numerusform>Przebyto w %n sekund, bez zapisu: widziano rozwiązanie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Przebyto w %n sekundę, bez zapisu: użyto podpowiedzi.</numerusform>
            <numerusform>Przebyto w %n sekundy, bez zapisu: użyto podpowiedzi.</numerusform>
            <numerusform>Przebyto w %n sekund, bez zapisu: użyto podpowiedzi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Labirynt jest rysowany.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>Pauza: labirynt jest ukryty.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Labirynt przebyty: jesteś za wyjściem.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>Rozwiązanie jest pokazane; wyczyść ślad, aby znów chodzić.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Kolumna %1, wiersz %2. Otwarte kierunki: %3. Przebyte komnaty: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Opuszczone labirynty nie są zapisywane: brak katalogu na dane gry.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>Opuszczone labirynty nie są zapisywane: %1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Inna gra zapisuje właśnie opuszczone labirynty do %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>Nie można zablokować opuszczonych labiryntów do zapisu: nie można utworzyć %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Plik opuszczonych labiryntów %1 był uszkodzony i nie udało się go odłożyć; opuszczone labirynty nie są zapisywane.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Nie udało się ani odczytać, ani odłożyć pliku opuszczonych labiryntów %1; opuszczone labirynty nie są zapisywane.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>Plik opuszczonych labiryntów był uszkodzony. Zachowano go jako %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Nie udało się odczytać pliku opuszczonych labiryntów. Zachowano go jako %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>Nie udało się zapisać opuszczonych labiryntów do %1.</translation>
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
            <numerusform>%n kolumna</numerusform>
            <numerusform>%n kolumny</numerusform>
            <numerusform>%n kolumn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n komnata</numerusform>
            <numerusform>%n komnaty</numerusform>
            <numerusform>%n komnat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Sam labirynt</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>Labirynt, a potem jego rozwiązanie</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Labirynt Vexmere %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>nie udało się go narysować</translation>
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
        <translation>Czasu %1 s nie można zapisać jako najlepszego czasu.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Najlepsze czasy nie są zapisywane: brak katalogu na dane gry.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>Najlepsze czasy nie są zapisywane: %1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Inna gra zapisuje właśnie najlepsze czasy do %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>Nie można zablokować najlepszych czasów do zapisu: nie można utworzyć %1.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Ten czas zostaje zachowany i zapisany razem z kolejnym najlepszym czasem lub po zakończeniu gry.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>Plik najlepszych czasów %1 był uszkodzony i nie udało się go odłożyć; najlepsze czasy nie są zapisywane.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>Nie udało się ani odczytać, ani odłożyć pliku najlepszych czasów %1; najlepsze czasy nie są zapisywane.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>Plik najlepszych czasów był uszkodzony. Zachowano go jako %1 i rozpoczęto nowy.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Nie udało się odczytać pliku najlepszych czasów. Zachowano go jako %1 i rozpoczęto nowy.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>Nie udało się zapisać najlepszych czasów do %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>nowy labirynt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>wyczyszczenie</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>zmianę rozmiaru</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>zmianę stylu</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>otwarcie kodu labiryntu</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>ponowną grę</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>zmianę długości ściany</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>zakończenie</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Labirynt Vexmere</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere na bieżąco projektuje wymagające i emocjonujące trójwymiarowe labirynty. Za trudne? Na życzenie program sam rozwiąże każdy labirynt.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>O programie Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>wersja %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Napisz do: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informacje o &amp;systemie...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Pokaż informacje o systemie</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Pokaż umowę licencyjną</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Zaprojektowali i napisali twórcy Vexmere. Napisz do nas:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 twórcy Vexmere. Ten program jest dostarczany w obecnej postaci, bez jakiejkolwiek gwarancji. Możesz go używać, kopiować, zmieniać i udostępniać na warunkach umowy licencyjnej.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Komnaty sześciokątne, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Komnaty kwadratowe, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (labirynt na ekranie)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (najnowszy)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Zagraj ponownie</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Brak jeszcze najlepszych czasów dla labiryntów tego stylu i rozmiaru. Przejdź jeden do wyjścia bez „Rozwiąż”, aby ustanowić czas.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>&amp;Kopiuj kod labiryntu</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>&amp;Otwórz kod labiryntu…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>Naj&amp;lepsze czasy…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Zagraj ponownie</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Eksportuj plan</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>plan zapisuje się jako .pdf, .svg lub .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>obraz zapisuje się jako .png lub .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>&amp;Plan labiryntu do wydruku (PDF, SVG lub PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>Z &amp;rozwiązaniem</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>&amp;Obraz taki, jak na ekranie (PNG lub SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere nie może zapisać „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Pomoc programu Vexmere</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_pl.html</translation>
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
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Rozwiąż</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Utwórz nowy labirynt</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Rozwiąż bieżący labirynt</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Wyczyść ślady w bieżącym labiryncie</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>Komnaty &amp;sześciokątne</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>Komnaty &amp;kwadratowe</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Komnaty sześciokątne</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Komnaty kwadratowe</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Parametry…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Konfiguruj labirynt</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>&amp;Rysuj od razu</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>&amp;Kolory śladów…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>&amp;Większe wyzwanie…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;O programie…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Styl</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Jak utrudnić Vexmere</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Aby utrudnić Vexmere, zmaksymalizuj okno, a labirynt będzie większy.
Możesz też przejść do parametrów programu i zmienić „Bezwzględną długość ściany”.</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Nie ma jeszcze labiryntu: powiększ okno, aby go zbudować.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;auza</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Podpow&amp;iedź</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pauza przy &amp;nieobecności</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>Widok pokazuje labirynt z góry pod kątem %1°, w zakresie od 30° do 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Pochyl bardziej stromo</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Pochyl bardziej płasko</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Pomoc programu Vexmere</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Nachylenie</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirynt</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Podpowiedź oznacza rezygnację z najlepszego czasu tego labiryntu: po przejściu nie zostanie zapisany żaden czas, jak po „Rozwiąż”, nawet po „Wyczyść”. Pokazać dalszą drogę?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Otwórz kod labiryntu</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Kod labiryntu wskazuje jeden labirynt: styl komnat (H – sześciokątne, S – kwadratowe), liczbę kolumn i wierszy komnat oraz osiem cyfr, z których jest zbudowany, jak w H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>&amp;Kod labiryntu:</translation>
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
        <translation>Bezwzględna długość ściany:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Względna grubość ścian:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Względna wysokość ścian:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 cala</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 długości ściany</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 długości ściany</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Wolne oprogramowanie</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Oto</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>od twórców Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Twórcy Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 twórcy Vexmere. Wolne oprogramowanie na licencji MIT.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>Ślad &amp;naprzód:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Próbka śladu naprzód</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Kolor śladu naprzód</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>Ślad &amp;wycofania:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Próbka śladu wycofania</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Kolor śladu wycofania</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>R&amp;ozwiązanie:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Próbka rozwiązania</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Kolor rozwiązania</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Kolory śladów</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Zestaw:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Przywróć %1</translation>
    </message>
</context>
</TS>
