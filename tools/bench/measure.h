// Timing two sides of a ratio on a machine that is busy with other things.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace workshop::bench {

struct Figure {
    QString name;
    double measured;
    double against;
    double limit;
    const char* unit = "ms";

    double ratio() const { return measured / against; }
};
using Figures = std::vector<Figure>;

/// Does its work once, and returns the milliseconds of the part that counts. Rounds count from 0.
using Side = std::function<double(int round)>;

double millisecondsOf(const std::function<void()>& work);
/// The sides take turns, so that a load on the machine falls on both; each figure is a median. One more round
/// goes before, to fill the caches.
Figure compare(const QString& name, double limit, int rounds, const Side& measured, const Side& against);
/// A measure of the wrong thing is worse than none: throws Error unless `holds`.
void require(bool holds, const QString& what);

} // namespace workshop::bench
