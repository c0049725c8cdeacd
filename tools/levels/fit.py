"""Fits a level's stock, pay and star thresholds to deals played with a stock too large to run out."""

import math
from dataclasses import dataclass, replace

from levels.campaign import RAIN, Hand


TRIAL_STOCK = 45
LEAST_STOCK, MOST_STOCK = 6, 30
STOCK_CARD_SCORE, SCORE_GROWTH = 150, 0.1
LEAST_BLANKS, MOST_BLANKS, MOST_BLANKS_STEP = 15, 95, 12
NEAR_ENOUGH = 0.025  # of the win rate's aim
ONE_STAR, THREE_STARS = 0.985, 0.35  # the shares of wins to reach them
ONE_STAR_MARGIN = 0.9  # other deals score lower at the bottom than the tuning's few
RAIN_SHARES = (0.12, 0.45)  # of the deals, inside the aim of 10-50 %
# The rain's hands, the rarest first.
RAIN_HANDS = (Hand.ROYAL_FLUSH, Hand.STRAIGHT_FLUSH, Hand.FULL_HOUSE, Hand.STRAIGHT)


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

    @property
    def rain_rate(self):
        return self.rains / self.deals


def draws_allowed(deal, stock):
    """The deal turns the first stock card, and bonus time turns another if one is left."""
    allowed = stock - 1
    return allowed - 1 if 0 <= deal.bonus < allowed else allowed


def outcome(deals, stock, stock_card_gold=0):
    result = Outcome(0, 0, 0, 0, 0, [], [])
    for deal in deals:
        allowed = draws_allowed(deal, stock)
        result.bonuses += 0 <= deal.bonus <= stock - 1
        if deal.win and deal.draws <= allowed:
            result.wins += 1
            result.rains += deal.rain
            left = allowed - deal.draws
            if not deal.rain:
                result.scores.append(deal.score + stock_score(left))
            result.gold.append((deal.gold, stock_gold(left, stock_card_gold)))
        else:
            result.losses += 1
            left = deal.desk_before_draws[allowed] if len(deal.desk_before_draws) > allowed else deal.desk_left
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
    star1 = 10 * math.floor(ONE_STAR_MARGIN * _quantile(result.scores, 1 - ONE_STAR) / 10)
    star3 = max(10 * round(_quantile(result.scores, 1 - three) / 10), star1 + 20)
    return star1, second_star(star1, star3), star3


def second_star(star1, star3):
    return 10 * round((star1 + 0.45 * (star3 - star1)) / 10)


def fit_pay(result, winnings):
    """The pay that makes a win bring `winnings` on average, stock bonus included."""
    round_gold = sum(gold for gold, _ in result.gold) / max(len(result.gold), 1)
    bonus = sum(extra for _, extra in result.gold) / max(len(result.gold), 1)
    if round_gold <= 0:
        return 100
    return 5 * round(min(max(100 * (winnings - bonus) / round_gold, 20), 300) / 5)


@dataclass
class Fitted:
    tuning: object
    miss: float  # the win rate that it comes to, less the aim
    rain_rate: float = None  # on a red rain level

    @property
    def rain_miss(self):
        """Below zero for a red rain too rare, above for one too common."""
        if self.rain_rate is None:
            return 0
        least, most = RAIN_SHARES
        return min(self.rain_rate - least, 0) or max(self.rain_rate - most, 0)

    @property
    def error(self):
        return abs(self.miss) + abs(self.rain_miss)


def fit(level, tuning, deals, winnings, stock_card_gold):
    stock = fit_stock(deals, level.win_rate)
    result = outcome(deals, stock, stock_card_gold)
    stars = fit_stars(result) or (tuning.star1, tuning.star2, tuning.star3)
    fitted = replace(tuning, stock=stock, pay=fit_pay(result, winnings), star1=stars[0], star2=stars[1],
                     star3=stars[2])
    return Fitted(fitted, result.win_rate - level.win_rate, result.rain_rate if level.twist == RAIN else None)


def next_trial(fitted, tried):
    """What to play next for a level that misses: a rarer or commoner hand for its red rain, else blanks that move
    the win rate towards the aim. None when it is near enough or there is nothing new to try."""
    tuning = fitted.tuning
    if fitted.rain_miss and tuning.rain:
        place = RAIN_HANDS.index(tuning.rain) + (1 if fitted.rain_miss < 0 else -1)
        if 0 <= place < len(RAIN_HANDS) and (tuning.blanks, RAIN_HANDS[place]) not in tried:
            return replace(tuning, rain=RAIN_HANDS[place])
    if abs(fitted.miss) <= NEAR_ENOUGH:
        return None
    step = min(max(round(100 * abs(fitted.miss)), 3), MOST_BLANKS_STEP)
    blanks = min(max(tuning.blanks + (step if fitted.miss > 0 else -step), LEAST_BLANKS), MOST_BLANKS)
    return None if (blanks, tuning.rain) in tried else replace(tuning, blanks=blanks)
