<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>במבוך משושה יש מספר אי־זוגי של עמודות, מ־3 עד %1, ומ־2 עד %2 שורות</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>במבוך ריבועי יש מ־2 עד %1 עמודות ומ־2 עד %2 שורות</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>קוד מבוך מורכב מאות הסגנון H או S, מספר העמודות, x, מספר השורות, מקף ושמונה ספרות המונה, כמו H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>החלון הזה קטן מדי!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>פתרו את המבוך בעזרת Home, חץ למעלה, PgUp, End, חץ למטה ו־PgDn.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>פתרו את המבוך בעזרת מקשי החצים.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>כל הכבוד! השלמת את המבוך תוך שנייה אחת.</numerusform>
            <numerusform>כל הכבוד! השלמת את המבוך תוך %n שניות.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>המבוך נפתר.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>מושהה: המבוך מוסתר. לחצו על P או על מקש הליכה כדי להמשיך לשחק.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>‏„%1” אינו קוד מבוך: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>ב־%1 יש יותר חדרים ממה שהתמונה יכולה להציג: כרגע היא מכילה לכל היותר %2 ו־%3. חלון גדול יותר מכיל יותר.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>עמודה אחת</numerusform>
            <numerusform>%n עמודות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>שורה אחת</numerusform>
            <numerusform>%n שורות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>‏%1 צר מדי לקירות בגובה %2 אורכי קיר: הנמיכו את הקירות ב„אפשרויות &gt; פרמטרים”, או פתחו מבוך רחב יותר.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>רגיל (ירוק, צהוב, אדום)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>מתאים לעיוורי צבעים (כחול, צהוב, ורמיליון)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>ניגודיות גבוהה (כחול, צהוב, אדום)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>למעלה שמאלה</translation>
    </message>
    <message>
        <source>up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>למעלה ימינה</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>למטה שמאלה</translation>
    </message>
    <message>
        <source>down</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>למטה ימינה</translation>
    </message>
    <message>
        <source>left</source>
        <translation>שמאלה</translation>
    </message>
    <message>
        <source>right</source>
        <translation>ימינה</translation>
    </message>
    <message>
        <source>none</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>הושלם תוך שנייה אחת, לא נרשם: הפתרון הוצג.</numerusform>
            <numerusform>הושלם תוך %n שניות, לא נרשם: הפתרון הוצג.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>הושלם תוך שנייה אחת, לא נרשם: התקבל רמז.</numerusform>
            <numerusform>הושלם תוך %n שניות, לא נרשם: התקבל רמז.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>המבוך מצויר כעת.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>מושהה: המבוך מוסתר.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>יצאת מהמבוך דרך היציאה.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>הפתרון מוצג; נקו את העקבות כדי ללכת שוב.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>עמודה %1, שורה %2. דרכים פתוחות: %3. חדרים שעברת: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>המבוכים שעזבת אינם נשמרים: אין תיקייה לנתוני המשחק.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>המבוכים שעזבת אינם נשמרים: %1 אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>משחק אחר כותב כעת את המבוכים שנעזבו אל %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>לא ניתן לנעול את המבוכים שעזבת לכתיבה: לא ניתן ליצור את %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>קובץ המבוכים שעזבת, %1, היה פגום ולא ניתן היה להעבירו הצידה; מבוכים שנעזבים אינם נשמרים.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>לא ניתן היה לקרוא את קובץ המבוכים שעזבת, %1, וגם לא להעבירו הצידה; מבוכים שנעזבים אינם נשמרים.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>קובץ המבוכים שעזבת היה פגום. הוא נשמר בשם %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>לא ניתן היה לקרוא את קובץ המבוכים שעזבת. הוא נשמר בשם %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>לא ניתן היה לכתוב את המבוכים שעזבת אל %1.</translation>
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
            <numerusform>עמודה אחת</numerusform>
            <numerusform>%n עמודות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>שורה אחת</numerusform>
            <numerusform>%n שורות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>חדר אחד</numerusform>
            <numerusform>%n חדרים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>המבוך בלבד</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>המבוך, ואחריו הפתרון</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>מבוך Vexmere %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>זה אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>לא ניתן היה לצייר אותו</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not a text the player reads: &quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;. Qt lays the windows out in that direction.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>A time of %1 seconds cannot be kept as a best time.</source>
        <translation>לא ניתן לשמור זמן של %1 שניות כזמן שיא.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>זמני השיא אינם נשמרים: אין תיקייה לנתוני המשחק.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>זמני השיא אינם נשמרים: %1 אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>משחק אחר כותב כעת את זמני השיא אל %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>לא ניתן לנעול את זמני השיא לכתיבה: לא ניתן ליצור את %1.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>הזמן הזה נשמר, והוא ייכתב עם זמן השיא הבא או בסיום המשחק.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>קובץ זמני השיא %1 היה פגום ולא ניתן היה להעבירו הצידה; זמני שיא אינם נשמרים.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>לא ניתן היה לקרוא את קובץ זמני השיא %1 וגם לא להעבירו הצידה; זמני שיא אינם נשמרים.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>קובץ זמני השיא היה פגום. הוא נשמר בשם %1 ונפתח קובץ חדש.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>לא ניתן היה לקרוא את קובץ זמני השיא. הוא נשמר בשם %1 ונפתח קובץ חדש.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>לא ניתן היה לכתוב את זמני השיא אל %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>מבוך חדש</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>שינוי גודל</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>החלפת סגנון</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>פתיחת קוד מבוך</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>משחק חוזר</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>שינוי אורך הקיר</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>מבוך Vexmere</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>‏Vexmere מתכנן במקום מבוכים תלת־ממדיים מאתגרים ומרגשים. קשים מדי? התוכנה אפילו יכולה לפתור כל מבוך לפי בקשה.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>על אודות Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>כתיבה אל %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>פרטי &amp;מערכת...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>הצגת פרטי המערכת</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>הסכם הרישיון</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>הצגת הסכם הרישיון</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>פרטי המערכת אינם זמינים כרגע</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>תוכנן ונכתב בידי מפתחי Vexmere. כתבו לנו:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>זכויות יוצרים © 2026 מפתחי Vexmere. התוכנה מסופקת כמות שהיא, ללא אחריות מכל סוג. מותר להשתמש בה, להעתיק, לשנות ולשתף אותה לפי תנאי הסכם הרישיון.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>חדרים משושים, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>חדרים ריבועיים, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (המבוך שעל המסך)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (החדש ביותר)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;שחקו שוב</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>זמני שיא</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>מקום</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>קוד</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>הושלם</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>עדיין אין זמני שיא למבוכים בסגנון ובגודל הזה. הגיעו ליציאה בלי „פתרון” כדי לקבוע זמן שיא.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>ה&amp;עתקת קוד המבוך</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>פ&amp;תיחת קוד מבוך…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>&amp;זמני שיא…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>זמני שיא</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>שחקו שוב</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>ייצוא התרשים</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>ייצוא התמונה</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>תרשים נכתב כ־‎.pdf, ‎.svg או ‎.png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>התמונה נכתבת כ־‎.png או ‎.svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>&amp;תרשים המבוך, להדפסה (PDF‏, SVG או PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>עם ה&amp;פתרון</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>ה&amp;תמונה כפי שהיא מוצגת (PNG או SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>‏Vexmere לא הצליח לכתוב את „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>עזרה של Vexmere</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_he.html</translation>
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
        <translation>ה&amp;דפסה…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;ייצוא…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;פתרון</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;ניקוי</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>יצירת מבוך חדש</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>פתרון המבוך הנוכחי</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>ניקוי העקבות מהמבוך הנוכחי</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>חדרים &amp;משושים</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>חדרים &amp;ריבועיים</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>חדרים משושים</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>חדרים ריבועיים</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;פרמטרים…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>הגדרת המבוך</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>&amp;ציור מיידי</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>צבעי &amp;עקבות…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>&amp;יותר אתגר…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>על &amp;אודות…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;סגנון</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>איך להפוך את Vexmere למאתגר יותר</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>כדי להפוך את Vexmere למאתגר יותר, נסו להגדיל את החלון למרב כדי שהמבוך יגדל.
או היכנסו לפרמטרים של התוכנה ושנו את „אורך הקיר המוחלט”.</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>עדיין אין מבוך: הגדילו את החלון כדי לבנות אחד.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;השהיה</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;רמז</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>&amp;השהיה בהיעדרות</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>המבט משקיף על המבוך בזווית של %1°, בטווח שבין 30° ל־60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>הטיה תלולה יותר</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>הטיה שטוחה יותר</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;מסך מלא</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>צ&amp;ליל</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;עזרה של Vexmere</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>הטיה</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>מבוך</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>רמז</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>רמז מוותר על זמן השיא של המבוך הזה: ביציאה ממנו לא יירשם זמן, כמו אחרי „פתרון”, וגם אחרי „ניקוי”. להראות את המשך הדרך?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>פתיחת קוד מבוך</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>קוד מבוך מציין מבוך אחד: סגנון החדרים (H למשושים, S לריבועיים), עמודות ושורות החדרים ושמונה הספרות שמהן הוא נבנה, כמו H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>&amp;קוד מבוך:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>פרמטרים</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>אורך הקיר המוחלט:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>עובי הקירות היחסי:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>גובה הקירות היחסי:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>ברירות מחדל</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 אינץ׳</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 מאורך קיר</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 אורכי קיר</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>תוכנה חופשית</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>הנה לפניכם</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>מאת מפתחי Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>מפתחי Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>זכויות יוצרים © 2026 מפתחי Vexmere. תוכנה חופשית ברישיון MIT.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>עקבות &amp;קדימה:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>דוגמת העקבות קדימה</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>צבע העקבות קדימה</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>עקבות &amp;נסיגה:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>דוגמת עקבות הנסיגה</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>צבע עקבות הנסיגה</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>פ&amp;תרון:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>דוגמת הפתרון</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>צבע הפתרון</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>צבעי עקבות</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;ערכה:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>בחירה…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ביטול פעולה</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ביצוע &amp;מחדש</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע מחדש</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;ביטול %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>ביצוע &amp;מחדש של %1</translation>
    </message>
</context>
</TS>
