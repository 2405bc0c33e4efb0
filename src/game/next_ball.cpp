#include "next_ball.h"

namespace quorble {

BallKind ChooseNextBallKind(RandomSource& random)
{
    const int first = random.randomInt(WildcardKind, LastColourKind);
    if (first != WildcardKind)
        return first;
    // Both further draws are always taken, in this order.
    const int wildcardChance = random.randomInt(1, 10);
    const int colour = random.randomInt(FirstColourKind, LastColourKind);
    return wildcardChance == 1 ? WildcardKind : colour;
}

} // namespace quorble
