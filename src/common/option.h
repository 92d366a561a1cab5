// The kinds of option that the parameter strings hold. Each option is declared once, in common/options/.
#pragma once

namespace workshop {

/// The twenty parameter strings, by the character that `getNmark` knows them by.
enum class Sysmark : char {
    Main = '1',
    Two = '2',
    Three = '3',
    Four = '4',
    Five = '5',
    Six = '6',
    Seven = '7',
    Eight = '8',
    Nine = '9',
    Zero = '0',
    A = 'a',
    B = 'b',
    C = 'c',
    D = 'd',
    E = 'e',
    F = 'f',
    G = 'g',
    H = 'h',
    I = 'i',
    J = 'j'
};

inline constexpr Sysmark everySysmark[] = {
    Sysmark::Main,  Sysmark::Two,  Sysmark::Three, Sysmark::Four, Sysmark::Five, Sysmark::Six, Sysmark::Seven,
    Sysmark::Eight, Sysmark::Nine, Sysmark::Zero,  Sysmark::A,    Sysmark::B,    Sysmark::C,   Sysmark::D,
    Sysmark::E,     Sysmark::F,    Sysmark::G,     Sysmark::H,    Sysmark::I,    Sysmark::J};

/// On when the position holds exactly `mark`.
struct Flag {
    Sysmark string;
    int position;
    char mark = '1';
};

/// On unless the position holds exactly `mark`.
struct FlagUnless {
    Sysmark string;
    int position;
    char mark = '0';
};

/// One digit: the number of an enumerator. Any other character reads as a value that no enumerator has.
template <class Enum>
struct Choice {
    Sysmark string;
    int position;
};

/// A run of positions that holds a text, read without its trailing blanks.
struct TextOption {
    Sysmark string;
    int position;
    int width = 1;
};

/// A run of positions that holds a number; blanks read as 0.
struct NumberOption {
    Sysmark string;
    int position;
    int width = 1;
};

} // namespace workshop
