# Sourced by the scripted-run tests. returning_player BINARY SAVETOOL DIR:
# a data folder DIR for a player who has been through the first level's
# tutorial, so the game opens on the main menu with a new player's lives,
# coins and levels.
returning_player() {
  "$1" --headless --frames 1 --data-dir "$3" 2>/dev/null &&
    "$2" put "$3/save" "TUTORIAL:FirstLevel" '{"isActive":false,"isFinished":true,"progress":0}' >/dev/null
}
