<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>un laberinto hexagonal tiene un número impar de columnas de 3 a %1 y de 2 a %2 filas</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>un laberinto cuadrado tiene de 2 a %1 columnas y de 2 a %2 filas</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>un código de laberinto consta de la letra de estilo H o S, las columnas, x, las filas, un guion y los ocho dígitos del contador, como en H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>¡Esta ventana es demasiado pequeña!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Resuelva el laberinto con Inicio, Flecha arriba, RePág, Fin, Flecha abajo y AvPág.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Resuelva el laberinto con las teclas de flecha.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>¡Enhorabuena! Ha completado el laberinto en %n segundo.</numerusform>
            <numerusform>¡Enhorabuena! Ha completado el laberinto en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>El laberinto se ha resuelto.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>En pausa: el laberinto está oculto. Pulse P o una tecla de movimiento para seguir jugando.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>«%1» no es un código de laberinto: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 tiene más salas de las que la imagen puede mostrar: ahora caben como máximo %2 y %3. En una ventana más grande caben más.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 es demasiado estrecho para muros de %2 longitudes de muro de alto: baje los muros en Opciones &gt; Parámetros o abra un laberinto más ancho.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Estándar (verde, amarillo, rojo)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Apto para daltónicos (azul, amarillo, bermellón)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Alto contraste (azul, amarillo, rojo)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Completado en %n segundo, no registrado: ha visto la solución.</numerusform>
            <numerusform>Completado en %n segundos, no registrado: ha visto la solución.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Completado en %n segundo, no registrado: ha usado una pista.</numerusform>
            <numerusform>Completado en %n segundos, no registrado: ha usado una pista.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Se está dibujando el laberinto.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>En pausa: el laberinto está oculto.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Ha abandonado el laberinto por la salida.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>Se muestra la solución; borre las huellas para volver a caminar.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Columna %1, fila %2. Caminos abiertos: %3. Salas recorridas: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>No se guardan los laberintos que dejó: no hay ninguna carpeta para los datos del juego.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>No se guardan los laberintos que dejó: %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Otra partida está escribiendo los laberintos dejados en %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>No se pueden bloquear los laberintos que dejó para escribirlos: no se puede crear %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>El archivo de los laberintos que dejó, %1, estaba dañado y no se pudo apartar; no se guardan los laberintos que deje.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>El archivo de los laberintos que dejó, %1, no se pudo leer ni apartar; no se guardan los laberintos que deje.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>El archivo de los laberintos que dejó estaba dañado. Se ha conservado como %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>No se pudo leer el archivo de los laberintos que dejó. Se ha conservado como %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>No se pudieron escribir los laberintos que dejó en %1.</translation>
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
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n sala</numerusform>
            <numerusform>%n salas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Solo el laberinto</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>El laberinto y después su solución</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Laberinto de Vexmere %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>no se pudo dibujar</translation>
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
        <translation>Un tiempo de %1 segundos no se puede guardar como mejor tiempo.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>No se guardan los mejores tiempos: no hay ninguna carpeta para los datos del juego.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>No se guardan los mejores tiempos: %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Otra partida está escribiendo los mejores tiempos en %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>No se pueden bloquear los mejores tiempos para escribirlos: no se puede crear %1.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Este tiempo se conserva y se escribirá con el próximo mejor tiempo o al terminar el juego.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>El archivo de mejores tiempos %1 estaba dañado y no se pudo apartar; no se guardan mejores tiempos.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>El archivo de mejores tiempos %1 no se pudo leer ni apartar; no se guardan mejores tiempos.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>El archivo de mejores tiempos estaba dañado. Se ha conservado como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>No se pudo leer el archivo de mejores tiempos. Se ha conservado como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>No se pudieron escribir los mejores tiempos en %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>el nuevo laberinto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>el borrado</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>el cambio de tamaño</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>el cambio de estilo</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>la apertura de un código de laberinto</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>la repetición del laberinto</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>el cambio de longitud de los muros</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>el cierre del juego</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Laberinto de Vexmere</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere diseña al instante laberintos tridimensionales exigentes y emocionantes. ¿Le parecen demasiado difíciles? El programa incluso puede resolver cada laberinto si se lo pide.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>Acerca de Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Escribir a %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. del &amp;sistema...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Ver la información del sistema</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Ver el acuerdo de licencia</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Diseñado y escrito por los desarrolladores de Vexmere. Escríbanos:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 los desarrolladores de Vexmere. Este programa se ofrece tal cual, sin garantía de ningún tipo. Puede usarlo, copiarlo, modificarlo y compartirlo según los términos del acuerdo de licencia.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Salas hexagonales, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Salas cuadradas, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (el laberinto en pantalla)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (el más reciente)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Volver a jugar</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Aún no hay mejores tiempos para laberintos de este estilo y tamaño. Recorra uno hasta la salida sin «Resolver» para establecer uno.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>Copiar código de &amp;laberinto</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>&amp;Abrir código de laberinto…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>&amp;Mejores tiempos…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Volver a jugar</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Exportar el plano</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Exportar la imagen</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>un plano se escribe como .pdf, .svg o .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>la imagen se escribe como .png o .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>El &amp;plano del laberinto, para imprimir (PDF, SVG o PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>Con la &amp;solución</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>La &amp;imagen tal como se ve (PNG o SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere no pudo escribir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Ayuda de Vexmere</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_es.html</translation>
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
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Generar un laberinto nuevo</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Resolver el laberinto actual</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Borrar las huellas del laberinto actual</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>Salas &amp;hexagonales</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>Salas &amp;cuadradas</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Salas hexagonales</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Salas cuadradas</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Parámetros…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Configurar el laberinto</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>&amp;Dibujar de una vez</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>&amp;Colores de las huellas…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>&amp;Más difícil…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Estilo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Cómo hacer Vexmere más difícil</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Para hacer Vexmere más difícil, pruebe a maximizar la ventana para que el laberinto sea más grande.
O bien, vaya a los parámetros del programa y cambie la «Longitud absoluta de los muros».</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Todavía no hay ningún laberinto: agrande la ventana para construir uno.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Pis&amp;ta</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pausa en &amp;ausencia</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>La vista mira el laberinto desde arriba con un ángulo de %1°, entre 30° y 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Vista más cenital</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Vista más rasante</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pan&amp;talla completa</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>Ayuda de &amp;Vexmere</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Laberinto</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Con una pista, este laberinto pierde su mejor tiempo: al salir no se registra ningún tiempo, como después de «Resolver», ni siquiera tras «Borrar». ¿Mostrar el camino a seguir?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Abrir código de laberinto</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Un código de laberinto identifica un único laberinto: el estilo de las salas (H para hexagonal, S para cuadrado), las columnas y filas de salas y los ocho dígitos a partir de los que se construye, como en H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>Código de &amp;laberinto:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Longitud absoluta de los muros:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Grosor relativo de los muros:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Altura relativa de los muros:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 pulgadas</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 de la longitud de un muro</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 longitudes de muro</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Software libre</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Aquí está el</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>por los desarrolladores de Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Los desarrolladores de Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 los desarrolladores de Vexmere. Software libre bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>Huella de &amp;avance:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Muestra de la huella de avance</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Color de la huella de avance</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>Huella de &amp;retroceso:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Muestra de la huella de retroceso</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Color de la huella de retroceso</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>S&amp;olución:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Muestra de la solución</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Color de la solución</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Colores de las huellas</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinido:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Re&amp;hacer %1</translation>
    </message>
</context>
</TS>
