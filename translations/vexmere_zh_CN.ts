<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>六边形迷宫的列数为 3 到 %1 之间的奇数，行数为 2 到 %2</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>方形迷宫的列数为 2 到 %1，行数为 2 到 %2</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>迷宫代码由样式字母 H 或 S、列数、x、行数、连字符和计数器的八位数字组成，例如 H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>窗口太小了！</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>请用 Home、上箭头、PgUp、End、下箭头和 PgDn 键走出迷宫。</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>请用方向键走出迷宫。</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>恭喜！您用 %n 秒走出了迷宫。</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>迷宫已解开。</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>已暂停：迷宫已隐藏。按 P 或移动键继续游戏。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>“%1”不是迷宫代码：%2。</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 的房间多于画面所能显示的：画面目前最多容纳 %2、%3。更大的窗口能容纳更多。</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 太窄，容不下 %2 倍墙长高的墙：请在“选项 &gt; 参数”中降低墙高，或打开更宽的迷宫。</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>标准（绿、黄、红）</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>色盲友好（蓝、黄、朱红）</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>高对比度（蓝、黄、红）</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>用时 %n 秒，未记录：您看过答案。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>用时 %n 秒，未记录：您使用了提示。</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>正在绘制迷宫。</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>已暂停：迷宫已隐藏。</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>您已从出口走出迷宫。</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>答案已显示；清除足迹即可重新行走。</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>第 %1 列，第 %2 行。可走方向：%3。已走房间：%4。</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>您离开的迷宫不会保存：没有存放游戏数据的文件夹。</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>您离开的迷宫不会保存：%1 不是普通文件。</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>另一局游戏正在向 %1 写入离开的迷宫。</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>无法锁定您离开的迷宫以写入：无法创建 %1。</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>您离开的迷宫的文件 %1 已损坏且无法移开；不会保存您离开的迷宫。</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>您离开的迷宫的文件 %1 无法读取也无法移开；不会保存您离开的迷宫。</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>您离开的迷宫的文件已损坏。已将其保留为 %1。</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>无法读取您离开的迷宫的文件。已将其保留为 %1。</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>无法将您离开的迷宫写入 %1。</translation>
    </message>
</context>
<context>
    <name>MazePlan</name>
    <message>
        <source>%1    %2, %3, %4</source>
        <translation>%1    %2，%3，%4</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n 个房间</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>仅迷宫</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>迷宫，然后是答案</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Vexmere 迷宫 %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>无法绘制</translation>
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
        <translation>%1 秒的用时无法保存为最佳时间。</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>最佳时间不会保存：没有存放游戏数据的文件夹。</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>最佳时间不会保存：%1 不是普通文件。</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>另一局游戏正在向 %1 写入最佳时间。</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>无法锁定最佳时间以写入：无法创建 %1。</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>此用时已保留，将与下一个最佳时间一起写入，或在游戏结束时写入。</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>最佳时间文件 %1 已损坏且无法移开；不会保存任何最佳时间。</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>最佳时间文件 %1 无法读取也无法移开；不会保存任何最佳时间。</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>最佳时间文件已损坏。已将其保留为 %1，并新建了一个文件。</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>无法读取最佳时间文件。已将其保留为 %1，并新建了一个文件。</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>无法将最佳时间写入 %1。</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>新建迷宫</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>更改样式</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>打开迷宫代码</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>更改墙长</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Vexmere 迷宫</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere 可即时设计富有挑战、激动人心的三维迷宫。觉得太难？程序甚至可以应您的要求解开每个迷宫。</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>关于 Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>写信给 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>查看系统信息</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>查看许可协议</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前无法获取系统信息</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>由 Vexmere 开发者设计和编写。欢迎来信：</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 Vexmere 开发者。本程序按原样提供，不附带任何形式的担保。您可以按照许可协议的条款使用、复制、修改和分享它。</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>六边形房间，%1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>方形房间，%1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1（屏幕上的迷宫）</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  （最新）</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>再玩一次(&amp;P)</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成时间</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>此样式和大小的迷宫还没有最佳时间。不用“解开”走到出口即可创下一个。</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>复制迷宫代码(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>打开迷宫代码(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>最佳时间(&amp;B)…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>再玩一次</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>导出平面图</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>导出画面</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>平面图可写为 .pdf、.svg 或 .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>画面可写为 .png 或 .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>用于打印的迷宫平面图(&amp;P)（PDF、SVG 或 PNG）</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>附带答案(&amp;S)</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>当前显示的画面(&amp;I)（PNG 或 SVG）</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere 无法写入“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Vexmere 帮助</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_zh_CN.html</translation>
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
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>解开(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>生成新迷宫</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>解开当前迷宫</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>清除当前迷宫的足迹</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>六边形房间(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>方形房间(&amp;S)</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>六边形房间</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>方形房间</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>参数(&amp;P)…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>设置迷宫</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>立即绘制(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>足迹颜色(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>更具挑战(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>关于(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>样式(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>如何让 Vexmere 更具挑战</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>要让 Vexmere 更具挑战，可以尝试最大化窗口，让迷宫变大。
或者，进入程序参数，修改“绝对墙长”。</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>还没有迷宫：放大窗口即可生成一个。</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>暂停(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>离开时暂停(&amp;W)</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>视角以 %1° 俯视迷宫，范围为 30° 到 60°。</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>调陡视角</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>调平视角</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>声音(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>Vexmere 帮助(&amp;V)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>倾斜</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>迷宫</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>使用提示将放弃此迷宫的最佳时间：走出后不会记录用时，与“解开”之后一样，即使“清除”后也是如此。要显示前方的路吗？</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>打开迷宫代码</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>迷宫代码对应唯一的迷宫：房间样式（H 表示六边形，S 表示方形）、房间的列数和行数，以及生成它的八位数字，例如 H51x23-36470322。</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>迷宫代码(&amp;M)：</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>绝对墙长：</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>相对墙厚：</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>相对墙高：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 英寸</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>墙长的 %1</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 倍墙长</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>自由软件</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>隆重推出</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>Vexmere 开发者出品</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Vexmere 开发者</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 Vexmere 开发者。采用 MIT 许可证的自由软件。</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>前进足迹(&amp;F)：</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>前进足迹示例</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>前进足迹颜色</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>后退足迹(&amp;B)：</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>后退足迹示例</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>后退足迹颜色</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>答案(&amp;O)：</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>答案示例</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>答案颜色</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>足迹颜色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>预设(&amp;P)：</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销%1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做%1(&amp;R)</translation>
    </message>
</context>
</TS>
