<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>六角形の迷路の列数は 3 から %1 までの奇数、行数は 2 から %2 までです</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>正方形の迷路の列数は 2 から %1、行数は 2 から %2 までです</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>迷路コードはスタイルの文字 H または S、列数、x、行数、ハイフン、カウンターの 8 桁の数字からなります (例: H51x23-36470322)</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>ウィンドウが小さすぎます!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Home、↑、PgUp、End、↓、PgDn キーで迷路を解いてください。</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>矢印キーで迷路を解いてください。</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>おめでとうございます! %n 秒で迷路を抜けました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>迷路が解かれました。</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>一時停止中: 迷路は隠れています。P か移動キーを押すと再開します。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>「%1」は迷路コードではありません: %2。</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 は画像に表示できるより多くの部屋があります: 現在表示できるのは最大 %2、%3 です。ウィンドウを大きくすると増えます。</translation>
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
        <translation>%1 は壁の長さの %2 倍の高さの壁には狭すぎます: オプション &gt; パラメーター で壁を低くするか、もっと幅の広い迷路を開いてください。</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>標準 (緑、黄、赤)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>色覚に配慮 (青、黄、朱)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>ハイコントラスト (青、黄、赤)</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>%n 秒で抜けましたが、解答を見たので記録されません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>%n 秒で抜けましたが、ヒントを使ったので記録されません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>迷路を描画しています。</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>一時停止中: 迷路は隠れています。</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>出口から迷路を抜けました。</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>解答が表示されています。もう一度歩くには足跡をクリアしてください。</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>%1 列目、%2 行目。通れる方向: %3。歩いた部屋: %4。</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>残してきた迷路は保存されません: ゲームのデータ用フォルダーがありません。</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>残してきた迷路は保存されません: %1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>別のゲームが %1 に、残してきた迷路を書き込んでいます。</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>残してきた迷路を書き込み用にロックできません: %1 を作成できません。</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>残してきた迷路のファイル %1 は壊れていて、退避できませんでした。これから残す迷路は保存されません。</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>残してきた迷路のファイル %1 は読み込みも退避もできませんでした。これから残す迷路は保存されません。</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>残してきた迷路のファイルが壊れていました。%1 として残しました。</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>残してきた迷路のファイルを読み込めませんでした。%1 として残しました。</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>残してきた迷路を %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>MazePlan</name>
    <message>
        <source>%1    %2, %3, %4</source>
        <translation>%1    %2、%3、%4</translation>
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
            <numerusform>%n 部屋</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>迷路のみ</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>迷路と、続けてその解答</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Vexmere の迷路 %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>描画できませんでした</translation>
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
        <translation>%1 秒のタイムはベストタイムとして保存できません。</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>ベストタイムは保存されません: ゲームのデータ用フォルダーがありません。</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>ベストタイムは保存されません: %1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>別のゲームが %1 にベストタイムを書き込んでいます。</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>ベストタイムを書き込み用にロックできません: %1 を作成できません。</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>このタイムは保持され、次のベストタイムと一緒に、またはゲーム終了時に書き込まれます。</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>ベストタイムのファイル %1 は壊れていて、退避できませんでした。ベストタイムは保存されません。</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>ベストタイムのファイル %1 は読み込みも退避もできませんでした。ベストタイムは保存されません。</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>ベストタイムのファイルが壊れていました。%1 として残し、新しいファイルを始めました。</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>ベストタイムのファイルを読み込めませんでした。%1 として残し、新しいファイルを始めました。</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>ベストタイムを %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>新しい迷路</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル変更</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>「迷路コードを開く」</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>「もう一度プレイ」</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>壁の長さの変更</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Vexmere の迷路</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere は手ごたえのあるわくわくする 3D 迷路をその場で作ります。難しすぎますか? 求めに応じて、どの迷路もプログラムが解いてくれます。</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>Vexmere について</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>%1 にメールを送る</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>システム情報を表示します</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>使用許諾契約を表示します</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在、システム情報は利用できません</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>設計と開発: Vexmere 開発者一同。ご連絡はこちらへ:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 Vexmere 開発者一同。このプログラムは現状のまま提供され、いかなる保証もありません。使用許諾契約の条件に従って、使用、複製、変更、共有することができます。</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>六角形の部屋、%1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>正方形の部屋、%1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (画面の迷路)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (最新)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>もう一度プレイ(&amp;P)</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>このスタイルとサイズの迷路のベストタイムはまだありません。「解く」を使わずに出口まで歩くと記録されます。</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>迷路コードをコピー(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>迷路コードを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>ベストタイム(&amp;B)…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>もう一度プレイ</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>見取り図のエクスポート</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>画像のエクスポート</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>見取り図は .pdf、.svg、.png のいずれかで書き出します</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>画像は .png か .svg で書き出します</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>印刷用の迷路の見取り図(&amp;P) (PDF、SVG、PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>解答付き(&amp;S)</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>表示されている画像(&amp;I) (PNG、SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere は「%1」を書き込めませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Vexmere ヘルプ</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_ja.html</translation>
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
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>解く(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>新しい迷路を作ります</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>現在の迷路を解きます</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>現在の迷路の足跡を消します</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>六角形の部屋(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>正方形の部屋(&amp;S)</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>六角形の部屋</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>正方形の部屋</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>パラメーター(&amp;P)…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>迷路を設定します</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>一度に描画(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>足跡の色(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>もっと難しくするには(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>Vexmere について(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>スタイル(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Vexmere をもっと難しくするには</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Vexmere をもっと難しくするには、ウィンドウを最大化して迷路を大きくしてみてください。
または、プログラムのパラメーターで「壁の絶対長」を変更してください。</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>まだ迷路がありません: ウィンドウを大きくすると迷路が作られます。</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>一時停止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>離席時に一時停止(&amp;W)</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>迷路を %1° の角度で見下ろしています (30° から 60° まで)。</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>傾きを急にする</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>傾きを緩やかにする</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>サウンド(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>Vexmere ヘルプ(&amp;V)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>傾き</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>迷路</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>ヒントを使うと、この迷路のベストタイムはあきらめることになります: 「解く」の後と同じく、出口まで歩いてもタイムは記録されません (「クリア」した後でも)。この先の道を表示しますか?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>迷路コードを開く</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>迷路コードは 1 つの迷路を表します: 部屋のスタイル (H は六角形、S は正方形)、部屋の列数と行数、迷路を作る 8 桁の数字です (例: H51x23-36470322)。</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>迷路コード(&amp;M):</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>壁の絶対長:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>壁の相対的な厚さ:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>壁の相対的な高さ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 インチ</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>壁の長さの %1 倍</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>壁の長さの %1 倍</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>フリーソフトウェア</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>Vexmere 開発者一同</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Vexmere 開発者一同</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 Vexmere 開発者一同。MIT ライセンスのフリーソフトウェアです。</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>進んだ足跡(&amp;F):</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>進んだ足跡の見本</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>進んだ足跡の色</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>引き返した足跡(&amp;B):</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>引き返した足跡の見本</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>引き返した足跡の色</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>解答(&amp;O):</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>解答の見本</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>解答の色</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>足跡の色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>プリセット(&amp;P):</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1をやり直す(&amp;R)</translation>
    </message>
</context>
</TS>
