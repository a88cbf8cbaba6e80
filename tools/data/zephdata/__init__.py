"""Table and text data of the game, built from readable formulas and lists."""
