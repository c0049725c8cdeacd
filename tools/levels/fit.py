"""Fits a level's stock, pay and star thresholds to deals played with a stock too large to run out."""

import math
from dataclasses import dataclass, replace


TRIAL_STOCK = 45
LEAST_STOCK, MOST_STOCK = 6, 30
STOCK_CARD_SCORE, SCORE_GROWTH = 150, 0.1
LEAST_BLANKS, MOST_BLANKS, BLANKS_STEP = 15, 95, 12
ONE_STAR, THREE_STARS = 0.97, 0.35  # the shares of wins to reach them


def blanks(level):
    """A stingier stock island by island, so that the stock itself can stay a size that one takes in at a glance."""
    return 50 + 4 * (level.island - 1)


def refit_blanks(blanks, level, tuning):
    """Moves a level's blanks when its stock is at a bound; false when it stays."""
    step = {LEAST_STOCK: BLANKS_STEP, MOST_STOCK: -BLANKS_STEP}.get(tuning.stock, 0)
    moved = min(max(blanks[level.number] + step, LEAST_BLANKS), MOST_BLANKS)
    if moved == blanks[level.number]:
        return False
    blanks[level.number] = moved
    return True


def stock_score(cards):
    return sum(STOCK_CARD_SCORE * (1 + SCORE_GROWTH * place) for place in range(cards))


def stock_gold(cards, rate):
    return sum(int(rate * (1 + 0.05 * place)) for place in range(cards))


@dataclass
class Outcome:
    """What deals of a level come to with a given stock."""
    wins: int
    rains: int
    bonuses: int
    losses: int
    close_losses: int  # with five desk cards or fewer left
    scores: list  # of the wins that the red rain did not end
    gold: list  # of every win, before pay is applied to the round's part

    @property
    def deals(self):
        return self.wins + self.losses

    @property
    def win_rate(self):
        return self.wins / self.deals


def outcome(deals, stock, stock_card_gold=0):
    result = Outcome(0, 0, 0, 0, 0, [], [])
    for deal in deals:
        result.bonuses += 0 <= deal.bonus <= stock
        if deal.win and deal.draws <= stock:
            result.wins += 1
            result.rains += deal.rain
            left = stock - deal.draws
            if not deal.rain:
                result.scores.append(deal.score + stock_score(left))
            result.gold.append((deal.gold, stock_gold(left, stock_card_gold)))
        else:
            result.losses += 1
            left = deal.desk_before_draws[stock] if len(deal.desk_before_draws) > stock else deal.desk_left
            result.close_losses += left <= 5
    return result


def _quantile(values, share):
    values = sorted(values)
    return values[min(len(values) - 1, max(0, math.floor(share * len(values))))]


def fit_stock(deals, win_rate):
    """The stock whose win rate comes nearest the aim; the smaller one between two as near."""
    return min(range(LEAST_STOCK, MOST_STOCK + 1),
               key=lambda stock: (abs(outcome(deals, stock).win_rate - win_rate), stock))


def fit_stars(result):
    if len(result.scores) < 3:
        return None
    rain_share = result.rains / max(result.wins, 1)
    three = min(max((THREE_STARS - rain_share) / (1 - rain_share), 0.02), 0.9)
    star1 = 10 * math.floor(_quantile(result.scores, 1 - ONE_STAR) / 10)
    star3 = max(10 * round(_quantile(result.scores, 1 - three) / 10), star1 + 20)
    star2 = 10 * round((star1 + 0.45 * (star3 - star1)) / 10)
    return star1, star2, star3


def fit_pay(result, winnings):
    """The pay that makes a win bring `winnings` on average, stock bonus included."""
    round_gold = sum(gold for gold, _ in result.gold) / max(len(result.gold), 1)
    bonus = sum(extra for _, extra in result.gold) / max(len(result.gold), 1)
    if round_gold <= 0:
        return 100
    return 5 * round(min(max(100 * (winnings - bonus) / round_gold, 20), 300) / 5)


def fit(level, tuning, deals, winnings, stock_card_gold):
    stock = fit_stock(deals, level.win_rate)
    result = outcome(deals, stock, stock_card_gold)
    stars = fit_stars(result) or (tuning.star1, tuning.star2, tuning.star3)
    return replace(tuning, stock=stock, pay=fit_pay(result, winnings), star1=stars[0], star2=stars[1],
                   star3=stars[2])
