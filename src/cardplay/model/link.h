#pragma once

// A link is a run of desk plays with no draw between them. Four plays complete its first stage, five more the second,
// and at the third every five are a poker hand.

enum class LinkStep { one = 1, two, three };

/// What a poker hand leaves of the link queue.
enum class LinkType {
    KeepLink = 1,  ///< Its last four cards, so that every further play makes a hand.
    InterminLink,  ///< Nothing.
};

constexpr const char* LinkStepName(LinkStep step) {
    return step == LinkStep::one ? "one" : step == LinkStep::two ? "two" : "three";
}
