#pragma once

/// A change of the two records that reaches both files or neither. The rule, checkable in this header and the play
/// manager's:
/// - only `GamePlayManager::SaveTogether` makes one, and lends it to its callback for the length of the call;
/// - whatever pays the player or marks a reward as taken takes one, so a credit outside a change does not compile;
/// - spending takes none: `GamePlayManager::Spend` only ever lowers a counter.
class Change {
public:
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    friend class GamePlayManager;
    Change() = default;
};
