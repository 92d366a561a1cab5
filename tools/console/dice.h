// Random choices that a seed repeats exactly, with any compiler.
#pragma once

#include <QString>
#include <iterator>
#include <random>

namespace workshop {

class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(m_engine() % count); }
    /// Both ends included.
    int between(int first, int last) { return first + below(last - first + 1); }
    bool percent(int chance) { return below(100) < chance; }
    const auto& pick(const auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }

    /// `pattern` with a digit for each "#" and a capital letter for each "@".
    QString fill(QString pattern)
    {
        static constexpr std::string_view letters = "ABCDEFGHJKLMNPRSTUVWXYZ";
        for (QChar& place : pattern) {
            if (place == '#')
                place = QChar('0' + below(10));
            else if (place == '@')
                place = QChar(pick(letters));
        }
        return pattern;
    }

private:
    std::mt19937 m_engine;
};

} // namespace workshop
