"""The models of the game, one script a subject, all made with the modelling kit."""
