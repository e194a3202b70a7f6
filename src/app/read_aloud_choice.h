// Whether the cards are read aloud, as the player left the board's switch:
// kept from one run to the next.
#pragma once

class QSettings;

namespace numorika {

// Yes, unless the player turned it off in an earlier run.
bool recalledReadAloud(const QSettings& store);

void keepReadAloud(QSettings& store, bool on);

}  // namespace numorika
