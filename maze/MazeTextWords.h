// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// The maze text's decimal fields eight bytes at a time, for the reader and the writer. A word
// is eight bytes of text as they lie in memory on a little-endian machine, the first byte
// lowest. On other machines WordsWork is false, and the reader and the writer go a byte at a
// time.
namespace MazeTextWords {

inline constexpr bool WordsWork = std::endian::native == std::endian::little;

constexpr std::uint64_t EveryByte(std::uint8_t byte)
{
    return 0x0101'0101'0101'0101u * byte;
}

constexpr std::uint64_t EveryPair(std::uint16_t pair)
{
    return 0x0001'0001'0001'0001u * pair;
}

inline std::uint64_t LoadWord(const char *p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

inline void StoreWord(char *p, std::uint64_t word)
{
    std::memcpy(p, &word, sizeof word);
}

// How many bytes of the word, from the first, are decimal digits: 0 to 8.
inline int LeadingDigits(std::uint64_t word)
{
    // A digit's high nibble is 3, and adding 6 to it leaves it 3. The sum may carry out of a
    // byte of 0xFA or more, which is no digit, into the bytes after it, which do not count.
    const std::uint64_t high = EveryByte(0xF0);
    const std::uint64_t off = ((word & high) ^ EveryByte(0x30)) | (((word + EveryByte(0x06)) & high) ^ EveryByte(0x30));
    // The high bit of every byte of `off` that is not 0.
    const std::uint64_t marks = (((off & EveryByte(0x7F)) + EveryByte(0x7F)) | off) & EveryByte(0x80);
    return std::countr_zero(marks) / 8;
}

// The value of the word's first `count` bytes, all of them digits; 1 <= count <= 8.
inline std::uint32_t DigitsValue(std::uint64_t word, int count)
{
    // The digits move to the top bytes, below them come zeros, then neighbours are summed:
    // pairs, fours, eight. A borrow from the bytes after the digits goes up, out of the way.
    std::uint64_t value = (word - EveryByte('0')) << (8 * (8 - count));
    value = (value * 10 + (value >> 8)) & EveryPair(0x00FF);
    value = (value * 100 + (value >> 16)) & 0x0000'FFFF'0000'FFFFu;
    value = (value * 10000 + (value >> 32)) & 0xFFFF'FFFFu;
    return static_cast<std::uint32_t>(value);
}

// Whether the word is four one-digit fields, "0," to "9," each; the digits are then
// OneDigit(word, 0) to OneDigit(word, 3).
inline bool IsFourOneDigitFields(std::uint64_t word)
{
    // Commas become 0 and digits their values; then only a byte of 10 to 15 remains to refuse.
    const std::uint64_t values = word ^ EveryPair(0x2C30);
    return (values & EveryPair(0xFFF0)) == 0 && ((values + EveryPair(0x0006)) & EveryPair(0x00F0)) == 0;
}

inline std::int32_t OneDigit(std::uint64_t word, int field)
{
    return static_cast<std::int32_t>((word >> (16 * field)) & 0xF);
}

// The text of four one-digit fields, for codes of 0 to 9.
inline std::uint64_t FourOneDigitFields(const std::int32_t *codes)
{
    return EveryPair(0x2C30) | static_cast<std::uint64_t>(codes[0]) | static_cast<std::uint64_t>(codes[1]) << 16
        | static_cast<std::uint64_t>(codes[2]) << 32 | static_cast<std::uint64_t>(codes[3]) << 48;
}

// The eight decimal digits of a value below 100,000,000 as byte values 0 to 9, leading zeros
// included, the first digit lowest.
inline std::uint64_t EightDigits(std::uint32_t value)
{
    // Divisions by multiplication, lane by lane: into two fours, each four into two pairs,
    // each pair into two digits. x * 10486 >> 20 is x / 100 below 10,000, and x * 103 >> 10
    // is x / 10 below 100; no lane's product reaches the masked bits of the lane below.
    std::uint64_t digits = value / 10000 | static_cast<std::uint64_t>(value % 10000) << 32;
    const std::uint64_t hundreds = ((digits * 10486) >> 20) & 0x0000'007F'0000'007Fu;
    digits = hundreds | (digits - hundreds * 100) << 16;
    const std::uint64_t tens = ((digits * 103) >> 10) & EveryPair(0x000F);
    return tens | (digits - tens * 10) << 8;
}

} // namespace MazeTextWords
