/*
 * Tests the UTF-8 and ASCII text helpers: counting characters, taking the first character, cutting
 * a prefix by bytes or by characters without splitting a character, ASCII-only upper-casing and
 * comparison, and trimming a chosen set of blanks. Most tests run a table of cases through one
 * helper and print the input on each failure.
 */
#include "TextBytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace {

// "é" is two bytes, "€" three, "𝄞" four: every cut and count lands on a character boundary.
constexpr std::string_view kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"
                                    "b";

TEST(TextBytes, Utf8LengthCountsCharactersNotBytes)
{
    // "\x80\x80" counts 0 because continuation bytes start no character; the 11 bytes of kMixed
    // hold 5 characters.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", 0}, {"abc", 3}, {"\xC3\xA9", 1}, {kMixed, 5}, {"\x80\x80", 0}, // stray continuation bytes begin none
    };
    for (const auto& [text, length] : cases) {
        EXPECT_EQ(utf8Length(text), length) << text;
    }
}

TEST(TextBytes, Utf8InitialIsTheWholeFirstCharacter)
{
    // The initial is the whole byte sequence of the first character, four bytes for the clef, not
    // just its lead byte.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"Smith", "S"},
        {"\xC3\x89mile", "\xC3\x89"},
        {"\xF0\x9D\x84\x9Ex", "\xF0\x9D\x84\x9E"},
    };
    for (const auto& [text, initial] : cases) {
        EXPECT_EQ(utf8Initial(text), initial) << text;
    }
}

// A byte limit that falls inside a character keeps the text before that character.
TEST(TextBytes, Utf8PrefixOfBytesNeverCutsACharacter)
{
    // With limit 5, "a" (1 byte) and "é" (2 bytes) fit in 3 bytes, but "€" would need bytes 4 to
    // 6, so the cut is at 3. With limit 10 the clef fits in bytes 7 to 10, and 11 takes all of
    // kMixed.
    const std::pair<std::size_t, std::string_view> cases[] = {
        {0, ""},
        {1, "a"},
        {2, "a"},
        {3, "a\xC3\xA9"},
        {4, "a\xC3\xA9"},
        {5, "a\xC3\xA9"},
        {6, "a\xC3\xA9\xE2\x82\xAC"},
        {9, "a\xC3\xA9\xE2\x82\xAC"},
        {10, "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"},
        {11, kMixed},
        {99, kMixed},
    };
    for (const auto& [maxBytes, prefix] : cases) {
        EXPECT_EQ(utf8PrefixOfBytes(kMixed, maxBytes), prefix) << maxBytes;
    }
}

TEST(TextBytes, Utf8PrefixOfCharactersCountsCharacters)
{
    // kMixed has 5 characters, so limits 5 and 6 both give the whole text, and 4 stops before "b".
    const std::pair<std::size_t, std::string_view> cases[] = {
        {0, ""}, {1, "a"}, {2, "a\xC3\xA9"}, {4, "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"}, {5, kMixed}, {6, kMixed},
    };
    for (const auto& [maxCharacters, prefix] : cases) {
        EXPECT_EQ(utf8PrefixOfCharacters(kMixed, maxCharacters), prefix) << maxCharacters;
    }
}

// Only ASCII letters change case; the bytes of other characters pass unchanged.
TEST(TextBytes, AsciiCaseLeavesOtherBytesAlone)
{
    EXPECT_EQ(asciiUpperCase("June 15, 1960"), "JUNE 15, 1960");
    // The bytes of é are kept as they are, and '@', '[', '`' and '{', which sit next to the
    // letters in ASCII, stay unchanged.
    EXPECT_EQ(asciiUpperCase("caf\xC3\xA9 z@[`{"), "CAF\xC3\xA9 Z@[`{");
    const struct {
        std::string_view a, b;
        bool equal;
    } cases[] = {
        {"PLANR32.DAT", "planr32.dat", true},
        {"Installer", "INSTALLER", true},
        {"\xC3\xA9", "\xC3\x89", false}, // é and É are not ASCII
        {"@", "`", false},               // neighbours of the letters do not fold
        {"abc", "abcd", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equalIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " " << c.b;
    }
    EXPECT_TRUE(isAsciiAlphanumeric('z') && isAsciiAlphanumeric('0') && isAsciiAlphanumeric('Q'));
    // '\xC3' is a UTF-8 lead byte, so it is not an ASCII letter.
    EXPECT_FALSE(isAsciiAlphanumeric('_') || isAsciiAlphanumeric('\xC3') || isAsciiAlphanumeric('/'));
}

TEST(TextBytes, TrimmedRemovesTheGivenBlanksAtTheEnds)
{
    const struct {
        // both is what trimmed gives, end is what trimmedEnd gives.
        std::string_view text, blanks, both, end;
    } cases[] = {
        {"  key = value \r", kAsciiBlanks, "key = value", "  key = value"},
        {"\t\v\f\n x \n", kAsciiBlanks, "x", "\t\v\f\n x"},
        {" \v x \v", " \t\r", "\v x \v", " \v x \v"}, // only the blanks asked for
        {"   ", kAsciiBlanks, "", ""},
        {"", kAsciiBlanks, "", ""},
    };
    // Only the listed blanks are removed: with " \t\r", the \v at each end stops the trimming.
    for (const auto& c : cases) {
        EXPECT_EQ(trimmed(c.text, c.blanks), c.both) << c.text;
        EXPECT_EQ(trimmedEnd(c.text, c.blanks), c.end) << c.text;
    }
}

} // namespace
