<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GameText</name>
    <message>
        <source>a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows</source>
        <translation>un labyrinthe hexagonal a un nombre impair de colonnes de 3 à %1 et de 2 à %2 rangées</translation>
    </message>
    <message>
        <source>a square maze has from 2 to %1 columns and from 2 to %2 rows</source>
        <translation>un labyrinthe carré a de 2 à %1 colonnes et de 2 à %2 rangées</translation>
    </message>
    <message>
        <source>a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the counter, as in H51x23-36470322</source>
        <translation>un code de labyrinthe se compose de la lettre de style H ou S, des colonnes, de x, des rangées, d’un tiret et des huit chiffres du compteur, comme dans H51x23-36470322</translation>
    </message>
    <message>
        <source>This Window is too Small!</source>
        <translation>Cette fenêtre est trop petite !</translation>
    </message>
    <message>
        <source>Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.</source>
        <translation>Résolvez le labyrinthe avec Début, Flèche haut, Page préc., Fin, Flèche bas et Page suiv.</translation>
    </message>
    <message>
        <source>Use the arrow keys to solve the maze.</source>
        <translation>Résolvez le labyrinthe avec les touches fléchées.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations! You have completed the maze in %n seconds.</source>
        <translation>
            <numerusform>Félicitations ! Vous avez terminé le labyrinthe en %n seconde.</numerusform>
            <numerusform>Félicitations ! Vous avez terminé le labyrinthe en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze has been solved.</source>
        <translation>Le labyrinthe a été résolu.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden. Press P or a walking key to play on.</source>
        <translation>En pause : le labyrinthe est masqué. Appuyez sur P ou une touche de marche pour continuer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no maze code: %2.</source>
        <translation>« %1 » n’est pas un code de labyrinthe : %2.</translation>
    </message>
    <message>
        <source>%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger window holds more.</source>
        <translation>%1 a plus de salles que l’image ne peut en montrer : elle contient au plus %2 et %3 pour l’instant. Une fenêtre plus grande en contient davantage.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n rangée</numerusform>
            <numerusform>%n rangées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is too narrow for walls %2 wall lengths high: lower the walls in Options &gt; Parameters, or open a wider maze.</source>
        <translation>%1 est trop étroit pour des murs hauts de %2 longueurs de mur : abaissez les murs dans Options &gt; Paramètres, ou ouvrez un labyrinthe plus large.</translation>
    </message>
    <message>
        <source>Standard (green, yellow, red)</source>
        <translation>Standard (vert, jaune, rouge)</translation>
    </message>
    <message>
        <source>Colour-blind safe (blue, yellow, vermillion)</source>
        <translation>Adapté aux daltoniens (bleu, jaune, vermillon)</translation>
    </message>
    <message>
        <source>High contrast (blue, yellow, red)</source>
        <translation>Contraste élevé (bleu, jaune, rouge)</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>up</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>down</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you saw the solution.</source>
        <translation>
            <numerusform>Terminé en %n seconde, non enregistré : vous avez vu la solution.</numerusform>
            <numerusform>Terminé en %n secondes, non enregistré : vous avez vu la solution.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed in %n seconds, not recorded: you took a hint.</source>
        <translation>
            <numerusform>Terminé en %n seconde, non enregistré : vous avez pris un indice.</numerusform>
            <numerusform>Terminé en %n secondes, non enregistré : vous avez pris un indice.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze is being drawn.</source>
        <translation>Le labyrinthe est en cours de dessin.</translation>
    </message>
    <message>
        <source>Paused: the maze is hidden.</source>
        <translation>En pause : le labyrinthe est masqué.</translation>
    </message>
    <message>
        <source>You have walked out through the exit.</source>
        <translation>Vous avez quitté le labyrinthe par la sortie.</translation>
    </message>
    <message>
        <source>The solution is shown; clear the track to walk again.</source>
        <translation>La solution est affichée ; effacez les traces pour marcher de nouveau.</translation>
    </message>
    <message>
        <source>Column %1, row %2. Open: %3. Rooms walked: %4.</source>
        <translation>Colonne %1, rangée %2. Passages ouverts : %3. Salles parcourues : %4.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>The mazes you left are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Les labyrinthes que vous avez quittés ne sont pas conservés : il n’y a pas de dossier pour les données du jeu.</translation>
    </message>
    <message>
        <source>The mazes you left are not kept: %1 is not a regular file.</source>
        <translation>Les labyrinthes que vous avez quittés ne sont pas conservés : %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Another game is writing the mazes left to %1.</source>
        <translation>Une autre partie écrit les labyrinthes quittés dans %1.</translation>
    </message>
    <message>
        <source>The mazes you left cannot be locked for writing: %1 cannot be made.</source>
        <translation>Les labyrinthes que vous avez quittés ne peuvent pas être verrouillés en écriture : impossible de créer %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Le fichier des labyrinthes que vous avez quittés, %1, était endommagé et n’a pas pu être mis de côté ; les labyrinthes que vous quittez ne sont pas conservés.</translation>
    </message>
    <message>
        <source>The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you leave are not kept.</source>
        <translation>Le fichier des labyrinthes que vous avez quittés, %1, n’a pu être ni lu ni mis de côté ; les labyrinthes que vous quittez ne sont pas conservés.</translation>
    </message>
    <message>
        <source>The file of the mazes you left was damaged. It was kept as %1.</source>
        <translation>Le fichier des labyrinthes que vous avez quittés était endommagé. Il a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>The file of the mazes you left could not be read. It was kept as %1.</source>
        <translation>Le fichier des labyrinthes que vous avez quittés n’a pas pu être lu. Il a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>The mazes you left could not be written to %1.</source>
        <translation>Les labyrinthes que vous avez quittés n’ont pas pu être écrits dans %1.</translation>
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
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n rangée</numerusform>
            <numerusform>%n rangées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms</source>
        <translation>
            <numerusform>%n salle</numerusform>
            <numerusform>%n salles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MazePrint</name>
    <message>
        <source>The maze alone</source>
        <translation>Le labyrinthe seul</translation>
    </message>
    <message>
        <source>The maze, then its solution</source>
        <translation>Le labyrinthe, puis sa solution</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Vexmere maze %1</source>
        <translation>Labyrinthe Vexmere %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>il n’a pas pu être dessiné</translation>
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
        <translation>Un temps de %1 secondes ne peut pas être conservé comme meilleur temps.</translation>
    </message>
    <message>
        <source>Best times are not kept: there is no folder for the game&apos;s data.</source>
        <translation>Les meilleurs temps ne sont pas conservés : il n’y a pas de dossier pour les données du jeu.</translation>
    </message>
    <message>
        <source>Best times are not kept: %1 is not a regular file.</source>
        <translation>Les meilleurs temps ne sont pas conservés : %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Another game is writing the best times to %1.</source>
        <translation>Une autre partie écrit les meilleurs temps dans %1.</translation>
    </message>
    <message>
        <source>The best times cannot be locked for writing: %1 cannot be made.</source>
        <translation>Les meilleurs temps ne peuvent pas être verrouillés en écriture : impossible de créer %1.</translation>
    </message>
    <message>
        <source>This time is kept, and written with the next best time or when the game ends.</source>
        <translation>Ce temps est conservé et sera écrit avec le prochain meilleur temps ou à la fin du jeu.</translation>
    </message>
    <message>
        <source>The best times file %1 was damaged and could not be set aside; no best times are kept.</source>
        <translation>Le fichier des meilleurs temps %1 était endommagé et n’a pas pu être mis de côté ; aucun meilleur temps n’est conservé.</translation>
    </message>
    <message>
        <source>The best times file %1 could not be read and could not be set aside; no best times are kept.</source>
        <translation>Le fichier des meilleurs temps %1 n’a pu être ni lu ni mis de côté ; aucun meilleur temps n’est conservé.</translation>
    </message>
    <message>
        <source>The best times file was damaged. It was kept as %1 and a new one started.</source>
        <translation>Le fichier des meilleurs temps était endommagé. Il a été conservé sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The best times file could not be read. It was kept as %1 and a new one started.</source>
        <translation>Le fichier des meilleurs temps n’a pas pu être lu. Il a été conservé sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The best times could not be written to %1.</source>
        <translation>Les meilleurs temps n’ont pas pu être écrits dans %1.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>New Maze</source>
        <translation>le nouveau labyrinthe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>l’effacement</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>le redimensionnement</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>le changement de style</translation>
    </message>
    <message>
        <source>Open Maze Code</source>
        <translation>l’ouverture d’un code de labyrinthe</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>le labyrinthe rejoué</translation>
    </message>
    <message>
        <source>Wall Length</source>
        <translation>le changement de longueur des murs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>la fermeture du jeu</translation>
    </message>
</context>
<context>
    <name>VectorCanvas</name>
    <message>
        <source>Vexmere maze</source>
        <translation>Labyrinthe Vexmere</translation>
    </message>
</context>
<context>
    <name>vexmere::AboutWindow</name>
    <message>
        <source>Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? The program can even solve each maze upon request.</source>
        <translation>Vexmere conçoit à la volée des labyrinthes en trois dimensions exigeants et passionnants. Trop difficiles ? Le programme peut même résoudre chaque labyrinthe sur demande.</translation>
    </message>
    <message>
        <source>About Vexmere</source>
        <translation>À propos de Vexmere</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Écrire à %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>View System Information</source>
        <translation>Afficher les informations système</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Afficher le contrat de licence</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>Designed and written by the Vexmere developers. Write to us:</source>
        <translation>Conçu et écrit par les développeurs de Vexmere. Écrivez-nous :</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. This program is provided as is, without warranty of any kind. You may use, copy, change and share it under the terms of the licence agreement.</source>
        <translation>Copyright © 2026 les développeurs de Vexmere. Ce programme est fourni tel quel, sans aucune garantie. Vous pouvez l’utiliser, le copier, le modifier et le partager selon les termes du contrat de licence.</translation>
    </message>
</context>
<context>
    <name>vexmere::BestTimesDialog</name>
    <message>
        <source>Hexagonal rooms, %1 × %2</source>
        <translation>Salles hexagonales, %1 × %2</translation>
    </message>
    <message>
        <source>Square rooms, %1 × %2</source>
        <translation>Salles carrées, %1 × %2</translation>
    </message>
    <message>
        <source>%1 (the maze on screen)</source>
        <translation>%1 (le labyrinthe à l’écran)</translation>
    </message>
    <message>
        <source>%1  (newest)</source>
        <translation>%1  (le plus récent)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé le</translation>
    </message>
    <message>
        <source>No best times for mazes of this style and size yet. Walk one to the exit without Solve to set one.</source>
        <translation>Pas encore de meilleur temps pour les labyrinthes de ce style et de cette taille. Marchez jusqu’à la sortie sans « Résoudre » pour en établir un.</translation>
    </message>
</context>
<context>
    <name>vexmere::CodesAndTimes</name>
    <message>
        <source>Cop&amp;y Maze Code</source>
        <translation>Copier le code du &amp;labyrinthe</translation>
    </message>
    <message>
        <source>&amp;Open Maze Code…</source>
        <translation>&amp;Ouvrir un code de labyrinthe…</translation>
    </message>
    <message>
        <source>&amp;Best Times…</source>
        <translation>&amp;Meilleurs temps…</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
</context>
<context>
    <name>vexmere::ExportDialog</name>
    <message>
        <source>Export the Plan</source>
        <translation>Exporter le plan</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Exporter l’image</translation>
    </message>
    <message>
        <source>a plan is written as .pdf, .svg or .png</source>
        <translation>un plan s’écrit en .pdf, .svg ou .png</translation>
    </message>
    <message>
        <source>the picture is written as .png or .svg</source>
        <translation>l’image s’écrit en .png ou .svg</translation>
    </message>
    <message>
        <source>The &amp;plan of the maze, for printing (PDF, SVG or PNG)</source>
        <translation>Le &amp;plan du labyrinthe, pour l’impression (PDF, SVG ou PNG)</translation>
    </message>
    <message>
        <source>With the &amp;solution</source>
        <translation>Avec la &amp;solution</translation>
    </message>
    <message>
        <source>The p&amp;icture as shown (PNG or SVG)</source>
        <translation>L’&amp;image telle qu’affichée (PNG ou SVG)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Vexmere could not write “%1”: %2.</source>
        <translation>Vexmere n’a pas pu écrire « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>vexmere::HelpWindow</name>
    <message>
        <source>Vexmere Help</source>
        <translation>Aide de Vexmere</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>Not a text the player reads: the file name of this translation&apos;s help page in app/help, help_ and the language as this translation&apos;s own file name has it (&quot;help_de.html&quot;, &quot;help_pt_BR.html&quot;).</extracomment>
        <translation>help_fr.html</translation>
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
        <translation>Imp&amp;rimer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Ré&amp;soudre</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Effa&amp;cer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Generate new maze</source>
        <translation>Créer un nouveau labyrinthe</translation>
    </message>
    <message>
        <source>Solve current maze</source>
        <translation>Résoudre le labyrinthe actuel</translation>
    </message>
    <message>
        <source>Clear current maze tracks</source>
        <translation>Effacer les traces du labyrinthe actuel</translation>
    </message>
    <message>
        <source>&amp;Hexagonal Rooms</source>
        <translation>Salles &amp;hexagonales</translation>
    </message>
    <message>
        <source>&amp;Square Rooms</source>
        <translation>Salles &amp;carrées</translation>
    </message>
    <message>
        <source>Hexagonal rooms</source>
        <translation>Salles hexagonales</translation>
    </message>
    <message>
        <source>Square rooms</source>
        <translation>Salles carrées</translation>
    </message>
    <message>
        <source>&amp;Parameters…</source>
        <translation>&amp;Paramètres…</translation>
    </message>
    <message>
        <source>Configure maze</source>
        <translation>Configurer le labyrinthe</translation>
    </message>
    <message>
        <source>&amp;Draw at Once</source>
        <translation>&amp;Dessiner d’un coup</translation>
    </message>
    <message>
        <source>&amp;Track Colours…</source>
        <translation>Couleurs des &amp;traces…</translation>
    </message>
    <message>
        <source>&amp;More Challenging…</source>
        <translation>Plus &amp;difficile…</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to Make Vexmere More Challenging</source>
        <translation>Comment rendre Vexmere plus difficile</translation>
    </message>
    <message>
        <source>To make Vexmere more challenging try maximizing the window to make the maze bigger.
Or, go into the program parameters and change the &apos;Absolute Wall Length&apos;.</source>
        <translation>Pour rendre Vexmere plus difficile, essayez d’agrandir la fenêtre au maximum pour agrandir le labyrinthe.
Ou bien, allez dans les paramètres du programme et modifiez la « Longueur absolue des murs ».</translation>
    </message>
    <message>
        <source>There is no maze yet: make the window larger to build one.</source>
        <translation>Il n’y a pas encore de labyrinthe : agrandissez la fenêtre pour en construire un.</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Pause &amp;When Away</source>
        <translation>Pause en cas d’&amp;absence</translation>
    </message>
    <message>
        <source>The view looks down on the maze at %1°, from 30° to 60°.</source>
        <translation>La vue plonge sur le labyrinthe sous un angle de %1°, entre 30° et 60°.</translation>
    </message>
    <message>
        <source>Tilt Steeper</source>
        <translation>Vue plus plongeante</translation>
    </message>
    <message>
        <source>Tilt Flatter</source>
        <translation>Vue plus rasante</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>&amp;Vexmere Help</source>
        <translation>&amp;Aide de Vexmere</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>A hint gives up this maze&apos;s best time: walked out, it records no time, as after Solve, even after Clear. Show the way on?</source>
        <translation>Avec un indice, ce labyrinthe perd son meilleur temps : à la sortie, aucun temps n’est enregistré, comme après « Résoudre », même après « Effacer ». Montrer la suite du chemin ?</translation>
    </message>
</context>
<context>
    <name>vexmere::MazeCodeDialog</name>
    <message>
        <source>Open Maze Code</source>
        <translation>Ouvrir un code de labyrinthe</translation>
    </message>
    <message>
        <source>A maze code names one maze: the room style (H for hexagonal, S for square), the columns and rows of rooms, and the eight digits it is built from, as in H51x23-36470322.</source>
        <translation>Un code de labyrinthe désigne un seul labyrinthe : le style des salles (H pour hexagonal, S pour carré), les colonnes et rangées de salles, et les huit chiffres à partir desquels il est construit, comme dans H51x23-36470322.</translation>
    </message>
    <message>
        <source>&amp;Maze code:</source>
        <translation>Code du &amp;labyrinthe :</translation>
    </message>
</context>
<context>
    <name>vexmere::ParamsDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Absolute wall length:</source>
        <translation>Longueur absolue des murs :</translation>
    </message>
    <message>
        <source>Relative thickness of walls:</source>
        <translation>Épaisseur relative des murs :</translation>
    </message>
    <message>
        <source>Relative height of Walls:</source>
        <translation>Hauteur relative des murs :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 inch</source>
        <translation>%1 pouce</translation>
    </message>
    <message>
        <source>%1 of a wall length</source>
        <translation>%1 de la longueur d’un mur</translation>
    </message>
    <message>
        <source>%1 wall lengths</source>
        <translation>%1 longueurs de mur</translation>
    </message>
</context>
<context>
    <name>vexmere::SplashWindow</name>
    <message>
        <source>Freeware</source>
        <translation>Logiciel libre</translation>
    </message>
    <message>
        <source>Here&apos;s the</source>
        <translation>Voici le</translation>
    </message>
    <message>
        <source>Vexmere</source>
        <translation>Vexmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>by the Vexmere developers</source>
        <translation>par les développeurs de Vexmere</translation>
    </message>
    <message>
        <source>The Vexmere developers</source>
        <translation>Les développeurs de Vexmere</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Vexmere developers. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 les développeurs de Vexmere. Logiciel libre sous licence MIT.</translation>
    </message>
</context>
<context>
    <name>vexmere::TrackColoursDialog</name>
    <message>
        <source>&amp;Forward track:</source>
        <translation>Trace &amp;aller :</translation>
    </message>
    <message>
        <source>Forward track sample</source>
        <translation>Aperçu de la trace aller</translation>
    </message>
    <message>
        <source>Forward Track Colour</source>
        <translation>Couleur de la trace aller</translation>
    </message>
    <message>
        <source>&amp;Backed-out track:</source>
        <translation>Trace de &amp;retour :</translation>
    </message>
    <message>
        <source>Backed-out track sample</source>
        <translation>Aperçu de la trace de retour</translation>
    </message>
    <message>
        <source>Backed-out Track Colour</source>
        <translation>Couleur de la trace de retour</translation>
    </message>
    <message>
        <source>S&amp;olution:</source>
        <translation>S&amp;olution :</translation>
    </message>
    <message>
        <source>Solution sample</source>
        <translation>Aperçu de la solution</translation>
    </message>
    <message>
        <source>Solution Colour</source>
        <translation>Couleur de la solution</translation>
    </message>
    <message>
        <source>Track Colours</source>
        <translation>Couleurs des traces</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage :</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
</context>
<context>
    <name>vexmere::UndoHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Ré&amp;tablir %1</translation>
    </message>
</context>
</TS>
