/*
 * Runs two pieces of work alternately, drops the first time of each and reduces the rest to a
 * median, which gives a `Figure` whose ratio can be held against its limit.
 */
#include "bench/measure.h"

#include "core/error.h"

#include <QElapsedTimer>

namespace workshop::bench {
namespace {

double medianAfterFirst(std::vector<double> times)
{
    // Drops the warm-up round; this must come before sorting, while it is still in front.
    times.erase(times.begin());
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

Figure compare(const QString& name, double limit, int rounds, const Side& measured, const Side& against)
{
    const Side* sides[] = {&measured, &against};
    std::vector<double> times[2];
    // Even rounds start with `measured`, odd ones with `against`. With `rounds` at 21, each side
    // runs 22 times.
    for (int round = 0; round <= rounds; ++round)
        for (const int side : {round % 2, 1 - round % 2})
            times[side].push_back((*sides[side])(round));
    return {name, medianAfterFirst(times[0]), medianAfterFirst(times[1]), limit};
}

void require(bool holds, const QString& what)
{
    if (!holds)
        throw Error("The benchmark expected that " + what + '.');
}

} // namespace workshop::bench
