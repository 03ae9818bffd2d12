<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>um labirinto hexagonal tem um número ímpar de colunas de 3 a %1 e de 2 a %2 linhas</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>um labirinto quadrado tem de 2 a %1 colunas e de 2 a %2 linhas</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>um código de labirinto é a letra do estilo H ou S, as colunas, x, as linhas, um hífen e os oito dígitos do contador, como em H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>Esta janela é pequena demais!</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Resolva o labirinto com Home, Seta para cima, PgUp, End, Seta para baixo e PgDn.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Resolva o labirinto com as teclas de seta.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Parabéns! Você completou o labirinto em %n segundo.</numerusform>
            <numerusform>Parabéns! Você completou o labirinto em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>O labirinto foi resolvido.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>Pausado: o labirinto está oculto. Pressione P ou uma tecla de movimento para continuar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>“%1” não é um código de labirinto: %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 tem mais salas do que a imagem pode mostrar: agora ela comporta no máximo %2 e %3. Uma janela maior comporta mais.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n coluna</numerusform>
            <numerusform>%n colunas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 é estreito demais para paredes com %2 comprimentos de parede de altura: abaixe as paredes em Opções &gt; Parâmetros ou abra um labirinto mais largo.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Padrão (verde, amarelo, vermelho)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Seguro para daltônicos (azul, amarelo, vermelhão)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Alto contraste (azul, amarelo, vermelho)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>acima à esquerda</translation>
    </message>
    <message>
        <source>up</source>
        <translation>acima</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>acima à direita</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>abaixo à esquerda</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abaixo</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>abaixo à direita</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à direita</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Concluído em %n segundo, sem registro: você viu a solução.</numerusform>
            <numerusform>Concluído em %n segundos, sem registro: você viu a solução.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Concluído em %n segundo, sem registro: você usou uma dica.</numerusform>
            <numerusform>Concluído em %n segundos, sem registro: você usou uma dica.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>O labirinto está sendo desenhado.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>Pausado: o labirinto está oculto.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Você saiu do labirinto pela saída.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>A solução está sendo mostrada; limpe os rastros para andar de novo.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Coluna %1, linha %2. Passagens abertas: %3. Salas percorridas: %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Os labirintos que você deixou não são guardados: não há uma pasta para os dados do jogo.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>Os labirintos que você deixou não são guardados: %1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Outra partida está gravando os labirintos deixados em %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>Não é possível bloquear os labirintos que você deixou para gravação: não é possível criar %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>O arquivo dos labirintos que você deixou, %1, estava danificado e não pôde ser posto de lado; os labirintos que você deixar não são guardados.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>O arquivo dos labirintos que você deixou, %1, não pôde ser lido nem posto de lado; os labirintos que você deixar não são guardados.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>O arquivo dos labirintos que você deixou estava danificado. Ele foi mantido como %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Não foi possível ler o arquivo dos labirintos que você deixou. Ele foi mantido como %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>Não foi possível gravar os labirintos que você deixou em %1.</translation>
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
            <numerusform>%n coluna</numerusform>
            <numerusform>%n colunas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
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
        <translation>Só o labirinto</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>O labirinto e depois a solução</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Labirinto do Vexmere %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>não foi possível desenhá-lo</translation>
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
        <translation>Um tempo de %1 segundos não pode ser guardado como melhor tempo.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Os melhores tempos não são guardados: não há uma pasta para os dados do jogo.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>Os melhores tempos não são guardados: %1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Outra partida está gravando os melhores tempos em %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>Não é possível bloquear os melhores tempos para gravação: não é possível criar %1.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Este tempo é mantido e será gravado com o próximo melhor tempo ou quando o jogo terminar.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>O arquivo de melhores tempos %1 estava danificado e não pôde ser posto de lado; nenhum melhor tempo é guardado.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>O arquivo de melhores tempos %1 não pôde ser lido nem posto de lado; nenhum melhor tempo é guardado.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>O arquivo de melhores tempos estava danificado. Ele foi mantido como %1 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Não foi possível ler o arquivo de melhores tempos. Ele foi mantido como %1 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>Não foi possível gravar os melhores tempos em %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>novo labirinto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>limpeza</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>redimensionamento</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>mudança de estilo</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>abertura de código de labirinto</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>repetição do labirinto</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>mudança do comprimento das paredes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>encerramento do jogo</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Labirinto do Vexmere</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>O Vexmere cria na hora labirintos tridimensionais desafiadores e emocionantes. Acha difícil demais? O programa pode até resolver cada labirinto quando você pedir.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>Sobre o Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versão %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Escrever para %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. do &amp;sistema...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Ver informações do sistema</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Ver o contrato de licença</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Projetado e escrito pelos desenvolvedores do Vexmere. Escreva para nós:</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 os desenvolvedores do Vexmere. Este programa é fornecido como está, sem garantia de qualquer tipo. Você pode usá-lo, copiá-lo, alterá-lo e compartilhá-lo nos termos do contrato de licença.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Salas hexagonais, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Salas quadradas, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (o labirinto na tela)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (o mais recente)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Jogar de novo</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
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
        <translation>Concluído em</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Ainda não há melhores tempos para labirintos deste estilo e tamanho. Percorra um até a saída sem “Resolver” para marcar um.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>&amp;Copiar código do labirinto</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>&amp;Abrir código de labirinto…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>&amp;Melhores tempos…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jogar de novo</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Exportar a planta</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Exportar a imagem</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>uma planta é gravada como .pdf, .svg ou .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>a imagem é gravada como .png ou .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>A &amp;planta do labirinto, para imprimir (PDF, SVG ou PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>Com a &amp;solução</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>A &amp;imagem como é mostrada (PNG ou SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>O Vexmere não conseguiu gravar “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Ajuda do Vexmere</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_pt_BR.html</translation>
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
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Gerar um novo labirinto</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Resolver o labirinto atual</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Limpar os rastros do labirinto atual</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>Salas &amp;hexagonais</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>Salas &amp;quadradas</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Salas hexagonais</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Salas quadradas</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Parâmetros…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Configurar o labirinto</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>&amp;Desenhar de uma vez</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>&amp;Cores dos rastros…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>&amp;Mais difícil…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Sobre…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Estilo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Como deixar o Vexmere mais difícil</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Para deixar o Vexmere mais difícil, tente maximizar a janela para aumentar o labirinto.
Ou vá aos parâmetros do programa e mude o “Comprimento absoluto das paredes”.</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Ainda não há labirinto: aumente a janela para construir um.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pausar quando &amp;ausente</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>A vista olha o labirinto de cima em um ângulo de %1°, de 30° a 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Vista mais de cima</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Vista mais rasante</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Ajuda do Vexmere</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirinto</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Com uma dica, este labirinto perde o melhor tempo: ao sair, nenhum tempo é registrado, como depois de “Resolver”, nem mesmo depois de “Limpar”. Mostrar o caminho a seguir?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Abrir código de labirinto</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Um código de labirinto identifica um único labirinto: o estilo das salas (H para hexagonal, S para quadrado), as colunas e linhas de salas e os oito dígitos a partir dos quais ele é construído, como em H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>Código do &amp;labirinto:</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Comprimento absoluto das paredes:</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Espessura relativa das paredes:</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Altura relativa das paredes:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 polegada</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 do comprimento de uma parede</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 comprimentos de parede</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Software livre</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Aqui está o</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>pelos desenvolvedores do Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Os desenvolvedores do Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 os desenvolvedores do Vexmere. Software livre sob a licença MIT.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>Rastro de &amp;ida:</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Amostra do rastro de ida</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Cor do rastro de ida</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>Rastro de &amp;volta:</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Amostra do rastro de volta</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Cor do rastro de volta</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>S&amp;olução:</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Amostra da solução</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Cor da solução</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Cores dos rastros</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinição:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;fazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Refa&amp;zer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Des&amp;fazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Refa&amp;zer %1</translation>
    </message>
</context>
</TS>
