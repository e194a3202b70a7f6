# Qt platform layer, the three windows and the game executable.
