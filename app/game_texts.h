// The words of the texts the game names: the status line, the reasons a code is refused and the colour presets'
// names, in the user's language through Qt's translations.
#pragma once

#include <QString>
#include <vector>

#include "game_text.h"
#include "keyboard.h"
#include "maze_codes.h"
#include "track_colours.h"

namespace vexmere {

QString TextOf(const GameText& text);
// Each of the status texts, the completion with the longest time the game timer counts.
std::vector<GameText> EveryStatusText();
// Why the window cannot draw the maze of a code, in sentences; empty when it can.
QString ProblemOf(const CodeCheck& check);
QString NameOf(PresetName preset);
// Where the user stands in a maze of this style, in a sentence or two for a reader of the screen.
QString DescribeSituation(const UserSituation& situation, RoomStyle style);

}  // namespace vexmere
