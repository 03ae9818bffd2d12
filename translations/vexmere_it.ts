<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>un labirinto esagonale ha un numero dispari di colonne da 3 a %1 e da 2 a %2 righe</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>un labirinto quadrato ha da 2 a %1 colonne e da 2 a %2 righe</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>un codice di labirinto è formato dalla lettera dello stile H o S, dalle colonne, da x, dalle righe, da un trattino e dalle otto cifre del contatore, come in H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>Questa finestra è troppo piccola!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Risolvi il labirinto con Home, Freccia su, Pag su, Fine, Freccia giù e Pag giù.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Risolvi il labirinto con i tasti freccia.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Complimenti! Hai completato il labirinto in %n secondo.</numerusform>
            <numerusform>Complimenti! Hai completato il labirinto in %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>Il labirinto è stato risolto.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>In pausa: il labirinto è nascosto. Premi P o un tasto di movimento per continuare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>«%1» non è un codice di labirinto: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 ha più stanze di quante l’immagine ne possa mostrare: ora ne contiene al massimo %2 e %3. Una finestra più grande ne contiene di più.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n colonna</numerusform>
            <numerusform>%n colonne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 è troppo stretto per muri alti %2 lunghezze di muro: abbassa i muri in Opzioni &gt; Parametri, oppure apri un labirinto più largo.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Predefinito (verde, giallo, rosso)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Adatto ai daltonici (blu, giallo, vermiglio)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Contrasto elevato (blu, giallo, rosso)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <source>up</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <source>down</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Completato in %n secondo, non registrato: hai visto la soluzione.</numerusform>
            <numerusform>Completato in %n secondi, non registrato: hai visto la soluzione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Completato in %n secondo, non registrato: hai usato un suggerimento.</numerusform>
            <numerusform>Completato in %n secondi, non registrato: hai usato un suggerimento.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Disegno del labirinto in corso.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>In pausa: il labirinto è nascosto.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Sei uscito dal labirinto attraverso l’uscita.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>La soluzione è visibile; cancella le tracce per camminare di nuovo.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Colonna %1, riga %2. Passaggi aperti: %3. Stanze percorse: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>I labirinti che hai lasciato non vengono conservati: non c’è una cartella per i dati del gioco.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>I labirinti che hai lasciato non vengono conservati: %1 non è un file normale.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Un’altra partita sta scrivendo i labirinti lasciati in %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>Impossibile bloccare i labirinti che hai lasciato per la scrittura: impossibile creare %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Il file dei labirinti che hai lasciato, %1, era danneggiato e non è stato possibile metterlo da parte; i labirinti che lasci non vengono conservati.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Non è stato possibile né leggere né mettere da parte il file dei labirinti che hai lasciato, %1; i labirinti che lasci non vengono conservati.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>Il file dei labirinti che hai lasciato era danneggiato. È stato conservato come %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Non è stato possibile leggere il file dei labirinti che hai lasciato. È stato conservato come %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>Impossibile scrivere i labirinti che hai lasciato in %1.</translation>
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
            <numerusform>%n colonna</numerusform>
            <numerusform>%n colonne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n stanza</numerusform>
            <numerusform>%n stanze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Solo il labirinto</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>Il labirinto, poi la sua soluzione</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Labirinto Vexmere %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>non è stato possibile disegnarlo</translation>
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
        <translation>Un tempo di %1 secondi non può essere conservato come miglior tempo.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>I migliori tempi non vengono conservati: non c’è una cartella per i dati del gioco.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>I migliori tempi non vengono conservati: %1 non è un file normale.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Un’altra partita sta scrivendo i migliori tempi in %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>Impossibile bloccare i migliori tempi per la scrittura: impossibile creare %1.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Questo tempo viene conservato e scritto con il prossimo miglior tempo o alla fine del gioco.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>Il file dei migliori tempi %1 era danneggiato e non è stato possibile metterlo da parte; i migliori tempi non vengono conservati.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>Non è stato possibile né leggere né mettere da parte il file dei migliori tempi %1; i migliori tempi non vengono conservati.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>Il file dei migliori tempi era danneggiato. È stato conservato come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Non è stato possibile leggere il file dei migliori tempi. È stato conservato come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>Impossibile scrivere i migliori tempi in %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>nuovo labirinto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>cancellazione</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>ridimensionamento</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>cambio di stile</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>apertura del codice di labirinto</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>ripetizione del labirinto</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>cambio di lunghezza dei muri</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>chiusura del gioco</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Labirinto Vexmere</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere crea al volo labirinti tridimensionali impegnativi ed emozionanti. Troppo difficili? Su richiesta il programma può persino risolvere ogni labirinto.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>Informazioni su Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versione %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Scrivi a %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Mostra le informazioni di sistema</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Mostra il contratto di licenza</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Progettato e scritto dagli sviluppatori di Vexmere. Scrivici:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 gli sviluppatori di Vexmere. Questo programma è fornito così com’è, senza garanzie di alcun tipo. Puoi usarlo, copiarlo, modificarlo e condividerlo secondo i termini del contratto di licenza.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Stanze esagonali, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Stanze quadrate, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (il labirinto sullo schermo)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (il più recente)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Gioca ancora</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completato il</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Ancora nessun miglior tempo per labirinti di questo stile e di queste dimensioni. Percorrine uno fino all’uscita senza «Risolvi» per stabilirne uno.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>Copia codice del &amp;labirinto</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>&amp;Apri codice di labirinto…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>&amp;Migliori tempi…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Gioca ancora</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Esporta la pianta</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Esporta l’immagine</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>una pianta viene scritta come .pdf, .svg o .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>l’immagine viene scritta come .png o .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>La &amp;pianta del labirinto, da stampare (PDF, SVG o PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>Con la &amp;soluzione</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>L’&amp;immagine così come appare (PNG o SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere non ha potuto scrivere «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Guida di Vexmere</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_it.html</translation>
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
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Risolvi</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Genera un nuovo labirinto</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Risolvi il labirinto attuale</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Cancella le tracce del labirinto attuale</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>Stanze &amp;esagonali</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>Stanze &amp;quadrate</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Stanze esagonali</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Stanze quadrate</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Parametri…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Configura il labirinto</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>&amp;Disegna subito</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>Colori delle &amp;tracce…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>Più &amp;difficile…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Stile</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Come rendere Vexmere più difficile</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Per rendere Vexmere più difficile prova a massimizzare la finestra per ingrandire il labirinto.
Oppure vai nei parametri del programma e modifica la «Lunghezza assoluta dei muri».</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Non c’è ancora un labirinto: ingrandisci la finestra per costruirne uno.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pausa in &amp;assenza</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>La vista guarda il labirinto dall’alto con un angolo di %1°, da 30° a 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Vista più dall’alto</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Vista più radente</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;uono</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Guida di Vexmere</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirinto</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Con un suggerimento questo labirinto perde il miglior tempo: all’uscita non viene registrato alcun tempo, come dopo «Risolvi», nemmeno dopo «Cancella». Mostrare il seguito del percorso?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Apri codice di labirinto</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Un codice di labirinto indica un solo labirinto: lo stile delle stanze (H per esagonale, S per quadrato), le colonne e le righe di stanze e le otto cifre da cui è costruito, come in H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>Codice del &amp;labirinto:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Lunghezza assoluta dei muri:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Spessore relativo dei muri:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Altezza relativa dei muri:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 pollici</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 della lunghezza di un muro</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 lunghezze di muro</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Software libero</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Ecco a voi</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>degli sviluppatori di Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Gli sviluppatori di Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 gli sviluppatori di Vexmere. Software libero con licenza MIT.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>Traccia di &amp;andata:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Campione della traccia di andata</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Colore della traccia di andata</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>Traccia di &amp;ritorno:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Campione della traccia di ritorno</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Colore della traccia di ritorno</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>S&amp;oluzione:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Campione della soluzione</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Colore della soluzione</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Colori delle tracce</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Schema:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ripe&amp;ti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Ann&amp;ulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Ripe&amp;ti %1</translation>
    </message>
</context>
</TS>
