// Birth day and month of every famous person named in the sun-sign profiles, with the sign
// under whose profile the name is listed. Dates are Gregorian (years in the comments).
#pragma once

#include "engine/sun_sign.h"

#include <string_view>

namespace tolvenar::test_data {

// A record holds a calendar date, not list positions. Turning it into the positions
// SunSignForPositions takes means subtracting 1 from Month and from Day. For example, month 3, day
// 30 becomes positions 2 and 29. The March row of kMonthCuts cuts at 19, so 29 gives that row's
// second sign, Aries, matching the Aries record with that date.
struct FamousBirthDate {
    // The sign is stored apart from the date, so it can be compared with the sign the date gives.
    // One sign can appear with two months, as the Capricorn records with months 12 and 1 show.
    SunSign Sign;
    // A view of a string literal, so the array needs no allocation and stays constexpr. Records
    // are not unique by date: several share the same day and month.
    std::string_view Name;
    // Calendar month, January as 1. For example, month 12, day 27 gives positions 11 and 26. The
    // December row cuts at 19, so 26 falls after the cut and gives Capricorn, that row's second
    // sign.
    int Month;  // 1..12
    // Calendar day, first day as 1, so any value from 1 to 31 lands at a day position from 0 to
    // 30, within kLastDayPosition. In January, day 17 becomes position 16, at or below the cut of
    // 18, and gives Capricorn. Day 20 becomes 19 and gives Aquarius.
    int Day;    // 1..31
};

// clang-format off
inline constexpr FamousBirthDate kFamousBirthDates[] = {
    {SunSign::Aries, "Vincent van Gogh", 3, 30},            // 1853
    {SunSign::Aries, "Charlie Chaplin", 4, 16},             // 1889
    {SunSign::Aries, "Thomas Jefferson", 4, 13},            // 1743
    {SunSign::Aries, "Marlon Brando", 4, 3},                // 1924
    {SunSign::Aries, "Quentin Tarantino", 3, 27},           // 1963
    {SunSign::Taurus, "Karl Marx", 5, 5},                   // 1818
    {SunSign::Taurus, "Sigmund Freud", 5, 6},               // 1856
    {SunSign::Taurus, "Audrey Hepburn", 5, 4},              // 1929
    {SunSign::Taurus, "Stevie Wonder", 5, 13},              // 1950
    {SunSign::Taurus, "George Clooney", 5, 6},              // 1961
    {SunSign::Gemini, "Marilyn Monroe", 6, 1},              // 1926
    {SunSign::Gemini, "John F. Kennedy", 5, 29},            // 1917
    {SunSign::Gemini, "Paul McCartney", 6, 18},             // 1942
    {SunSign::Gemini, "Queen Victoria", 5, 24},             // 1819
    {SunSign::Gemini, "Sir Arthur Conan Doyle", 5, 22},     // 1859
    {SunSign::Cancer, "Nelson Mandela", 7, 18},             // 1918
    {SunSign::Cancer, "Princess Diana", 7, 1},              // 1961
    {SunSign::Cancer, "Meryl Streep", 6, 22},               // 1949
    {SunSign::Cancer, "Frida Kahlo", 7, 6},                 // 1907
    {SunSign::Cancer, "Harrison Ford", 7, 13},              // 1942
    {SunSign::Leo, "Napoleon Bonaparte", 8, 15},            // 1769
    {SunSign::Leo, "Barack Obama", 8, 4},                   // 1961
    {SunSign::Leo, "Madonna", 8, 16},                       // 1958
    {SunSign::Leo, "Neil Armstrong", 8, 5},                 // 1930
    {SunSign::Leo, "Alfred Hitchcock", 8, 13},              // 1899
    {SunSign::Leo, "Coco Chanel", 8, 19},                   // 1883
    {SunSign::Virgo, "Mother Teresa", 8, 26},               // 1910
    {SunSign::Virgo, "Michael Jackson", 8, 29},             // 1958
    {SunSign::Virgo, "Freddie Mercury", 9, 5},              // 1946
    {SunSign::Virgo, "Agatha Christie", 9, 15},             // 1890
    {SunSign::Virgo, "Leo Tolstoy", 9, 9},                  // 1828
    {SunSign::Libra, "Mahatma Gandhi", 10, 2},              // 1869
    {SunSign::Libra, "John Lennon", 10, 9},                 // 1940
    {SunSign::Libra, "Oscar Wilde", 10, 16},                // 1854
    {SunSign::Libra, "Serena Williams", 9, 26},             // 1981
    {SunSign::Libra, "Margaret Thatcher", 10, 13},          // 1925
    {SunSign::Scorpio, "Pablo Picasso", 10, 25},            // 1881
    {SunSign::Scorpio, "Marie Curie", 11, 7},               // 1867
    {SunSign::Scorpio, "Hillary Clinton", 10, 26},          // 1947
    {SunSign::Scorpio, "Leonardo DiCaprio", 11, 11},        // 1974
    {SunSign::Scorpio, "Claude Monet", 11, 14},             // 1840
    {SunSign::Sagittarius, "Winston Churchill", 11, 30},    // 1874
    {SunSign::Sagittarius, "Walt Disney", 12, 5},           // 1901
    {SunSign::Sagittarius, "Mark Twain", 11, 30},           // 1835
    {SunSign::Sagittarius, "Jane Austen", 12, 16},          // 1775
    {SunSign::Sagittarius, "Frank Sinatra", 12, 12},        // 1915
    {SunSign::Sagittarius, "Steven Spielberg", 12, 18},     // 1946
    {SunSign::Sagittarius, "Taylor Swift", 12, 13},         // 1989
    {SunSign::Capricorn, "Martin Luther King Jr.", 1, 15},  // 1929
    {SunSign::Capricorn, "Elvis Presley", 1, 8},            // 1935
    {SunSign::Capricorn, "Muhammad Ali", 1, 17},            // 1942
    {SunSign::Capricorn, "Louis Pasteur", 12, 27},          // 1822
    {SunSign::Capricorn, "David Bowie", 1, 8},              // 1947
    {SunSign::Capricorn, "Stephen Hawking", 1, 8},          // 1942
    {SunSign::Capricorn, "Tiger Woods", 12, 30},            // 1975
    {SunSign::Aquarius, "Abraham Lincoln", 2, 12},          // 1809
    {SunSign::Aquarius, "Charles Darwin", 2, 12},           // 1809
    {SunSign::Aquarius, "Wolfgang Amadeus Mozart", 1, 27},  // 1756
    {SunSign::Aquarius, "Thomas Edison", 2, 11},            // 1847
    {SunSign::Aquarius, "Oprah Winfrey", 1, 29},            // 1954
    {SunSign::Pisces, "Albert Einstein", 3, 14},            // 1879
    {SunSign::Pisces, "Michelangelo", 3, 15},               // 1475 (6 March, Julian)
    {SunSign::Pisces, "Alexander Graham Bell", 3, 3},       // 1847
    {SunSign::Pisces, "Elizabeth Taylor", 2, 27},           // 1932
    {SunSign::Pisces, "George Harrison", 2, 25},            // 1943
};
// clang-format on

}  // namespace tolvenar::test_data
