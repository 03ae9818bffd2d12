<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>у шестиугольного лабиринта нечётное число столбцов от 3 до %1 и от 2 до %2 строк</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>у квадратного лабиринта от 2 до %1 столбцов и от 2 до %2 строк</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>код лабиринта — это буква стиля H или S, число столбцов, x, число строк, дефис и восемь цифр счётчика, например H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>Это окно слишком маленькое!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Проходите лабиринт клавишами Home, стрелка вверх, PgUp, End, стрелка вниз и PgDn.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Проходите лабиринт клавишами со стрелками.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Поздравляем! Лабиринт пройден за %n секунду.</numerusform>
            <numerusform>Поздравляем! Лабиринт пройден за %n секунды.</numerusform>
            <numerusform>Поздравляем! Лабиринт пройден за %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>Лабиринт решён.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>Пауза: лабиринт скрыт. Нажмите P или клавишу хода, чтобы продолжить.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>«%1» — не код лабиринта: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>В %1 больше комнат, чем может показать изображение: сейчас в нём помещается максимум %2 и %3. В большем окне поместится больше.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n столбец</numerusform>
            <numerusform>%n столбца</numerusform>
            <numerusform>%n столбцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 слишком узок для стен высотой %2 длины стены: понизьте стены в меню Настройки &gt; Параметры или откройте более широкий лабиринт.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Стандартные (зелёный, жёлтый, красный)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Для дальтоников (синий, жёлтый, киноварь)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Высокий контраст (синий, жёлтый, красный)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>вверх влево</translation>
    </message>
    <message>
        <source>up</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>вверх вправо</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>вниз влево</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>вниз вправо</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Пройдено за %n секунду, без записи: вы видели решение.</numerusform>
            <numerusform>Пройдено за %n секунды, без записи: вы видели решение.</numerusform>
            <numerusform>Пройдено за %n секунд, без записи: вы видели решение.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Пройдено за %n секунду, без записи: вы взяли подсказку.</numerusform>
            <numerusform>Пройдено за %n секунды, без записи: вы взяли подсказку.</numerusform>
            <numerusform>Пройдено за %n секунд, без записи: вы взяли подсказку.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Лабиринт рисуется.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>Пауза: лабиринт скрыт.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Вы покинули лабиринт через выход.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>Показано решение; очистите след, чтобы пройти заново.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Столбец %1, строка %2. Проходы: %3. Пройдено комнат: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Оставленные лабиринты не сохраняются: нет папки для данных игры.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>Оставленные лабиринты не сохраняются: %1 — не обычный файл.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Другая игра сейчас записывает оставленные лабиринты в %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>Не удаётся заблокировать оставленные лабиринты для записи: невозможно создать %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Файл оставленных лабиринтов %1 повреждён, и его не удалось отложить; оставленные лабиринты не сохраняются.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Файл оставленных лабиринтов %1 не удалось ни прочитать, ни отложить; оставленные лабиринты не сохраняются.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>Файл оставленных лабиринтов был повреждён. Он сохранён как %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Файл оставленных лабиринтов не удалось прочитать. Он сохранён как %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>Не удалось записать оставленные лабиринты в %1.</translation>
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
            <numerusform>%n столбец</numerusform>
            <numerusform>%n столбца</numerusform>
            <numerusform>%n столбцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n комната</numerusform>
            <numerusform>%n комнаты</numerusform>
            <numerusform>%n комнат</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Только лабиринт</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>Лабиринт, затем его решение</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Лабиринт Vexmere %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>его не удалось нарисовать</translation>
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
        <translation>Время %1 с нельзя сохранить как лучшее.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Лучшее время не сохраняется: нет папки для данных игры.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>Лучшее время не сохраняется: %1 — не обычный файл.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Другая игра сейчас записывает лучшее время в %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>Не удаётся заблокировать лучшее время для записи: невозможно создать %1.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Это время сохранено и будет записано вместе со следующим лучшим временем или по окончании игры.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>Файл лучшего времени %1 повреждён, и его не удалось отложить; лучшее время не сохраняется.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>Файл лучшего времени %1 не удалось ни прочитать, ни отложить; лучшее время не сохраняется.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>Файл лучшего времени был повреждён. Он сохранён как %1, начат новый.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Файл лучшего времени не удалось прочитать. Он сохранён как %1, начат новый.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>Не удалось записать лучшее время в %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>новый лабиринт</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>очистку</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>изменение размера</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>смену стиля</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>открытие кода лабиринта</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>повторную игру</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>изменение длины стены</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>выход</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Лабиринт Vexmere</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere на лету создаёт сложные и увлекательные трёхмерные лабиринты. Слишком трудно? По вашей просьбе программа даже решит любой лабиринт.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>О программе Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Написать: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Сведения о &amp;системе...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Показать сведения о системе</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Показать лицензионное соглашение</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Придумано и написано разработчиками Vexmere. Пишите нам:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>© 2026 Разработчики Vexmere. Программа предоставляется «как есть», без каких-либо гарантий. Вы можете использовать, копировать, изменять и распространять её на условиях лицензионного соглашения.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Шестиугольные комнаты, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Квадратные комнаты, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (лабиринт на экране)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (новейший)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Сыграть снова</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Пройден</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Для лабиринтов этого стиля и размера лучшего времени пока нет. Пройдите один до выхода без «Решить», чтобы его установить.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>&amp;Копировать код лабиринта</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>О&amp;ткрыть код лабиринта…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>&amp;Лучшее время…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Сыграть снова</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Экспорт плана</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>план записывается как .pdf, .svg или .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>изображение записывается как .png или .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>&amp;План лабиринта для печати (PDF, SVG или PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>С &amp;решением</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>&amp;Изображение как на экране (PNG или SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere не удалось записать «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Справка по Vexmere</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_ru.html</translation>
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
        <translation>Пе&amp;чать…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Решить</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Создать новый лабиринт</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Решить текущий лабиринт</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Стереть следы в текущем лабиринте</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>&amp;Шестиугольные комнаты</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>&amp;Квадратные комнаты</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Шестиугольные комнаты</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Квадратные комнаты</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Параметры…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Настроить лабиринт</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>&amp;Рисовать сразу</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>&amp;Цвета следов…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>Как &amp;усложнить…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;О программе…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Стиль</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Как усложнить Vexmere</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Чтобы усложнить Vexmere, разверните окно во весь экран — лабиринт станет больше.
Или откройте параметры программы и измените «Абсолютную длину стены».</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Лабиринта пока нет: увеличьте окно, чтобы он был построен.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Пауза при &amp;отлучке</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>Вид на лабиринт сверху под углом %1°, в пределах от 30° до 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Наклонить круче</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Наклонить положе</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Во весь экран</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Справка по Vexmere</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Лабиринт</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Подсказка лишает этот лабиринт лучшего времени: после прохождения время не записывается, как после «Решить», даже после «Очистить». Показать путь дальше?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Открыть код лабиринта</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Код лабиринта обозначает один лабиринт: стиль комнат (H — шестиугольные, S — квадратные), число столбцов и строк комнат и восемь цифр, из которых он строится, например H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>&amp;Код лабиринта:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Абсолютная длина стены:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Относительная толщина стен:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Относительная высота стен:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 дюйма</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 длины стены</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 длины стены</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Свободная программа</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Представляем</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>от разработчиков Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Разработчики Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>© 2026 Разработчики Vexmere. Свободная программа под лицензией MIT.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>След &amp;вперёд:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Образец следа вперёд</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Цвет следа вперёд</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>След &amp;отступления:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Образец следа отступления</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Цвет следа отступления</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>Р&amp;ешение:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Образец решения</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Цвет решения</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Цвета следов</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Набор:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>От&amp;менить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>От&amp;менить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
</context>
</TS>
