#pragma once

struct HeldraGameConfig;

// What the start page and the result page's Replay share.

enum class LevelPayment { Tickets, Gold, TooPoor };

/// Tickets while the player holds enough, else gold.
LevelPayment PaymentFor(const HeldraGameConfig& level);
/// Takes the price. Where the player has too little, it opens the shop instead.
LevelPayment PayForLevel(const HeldraGameConfig& level);
/// Starts the prepared round on the level page, which has been shown.
void StartRound();
