#pragma once

class Dice;
class Driver;

// What has to hold whatever the player has done. Each throws what it finds wrong.

/// Reaches the bare island from any screen, by nothing but taps and patience. It knows no page: it tries whatever can
/// be tapped, and mostly what is named like a way out.
void FindWayHome(Driver& game, Dice& dice);
/// From the bare island, the player's marker leads to the start page.
void FindWayToLevel(Driver& game);
/// The round that shows takes every legal move, until it is over or only `cardsToLeave` are on the desk.
void PlayRound(Driver& game, int cardsToLeave);
/// The two records name the same furthest level, and every level up to it is open.
void CheckRecordsAgree();
/// Both save files can be read, and no file has been set aside as damaged.
void CheckFilesAreWhole();
