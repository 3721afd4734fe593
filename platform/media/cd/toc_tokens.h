// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words, numbers, strings and signs of a cdrdao table of contents, with their lines, as
// cdrdao's lexer sees them: `//` comments and white space (CR included) dropped, strings in
// double quotes with \" and \ooo (octal) escapes.

#include <string>
#include <string_view>
#include <vector>

namespace cd {

struct TocToken {
    enum Kind { Word, Number, String, Symbol, End } kind;
    std::string text; // a string's without its quotes, its escapes resolved
    int line;
};

// The tokens of the text, the last of kind End. Raises SourceError naming the line of an
// unclosed string or of a byte that belongs nowhere.
std::vector<TocToken> tocTokens(std::string_view text);

// A string's bytes as UTF-8 text without control characters: strings cdrdao writes hold
// Latin-1 bytes (as octal escapes) where they are not ASCII, and UTF-8 where a person typed
// them.
std::string tocText(const std::string& bytes);

} // namespace cd
