// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a cue sheet as it was written. Rippers on Windows write sheets in UTF-8 (with or
// without a byte-order mark), in UTF-16 with a byte-order mark, or in the system's code page,
// which for the languages of Western Europe and the Americas is Windows-1252. A sheet is read
// as UTF-8 when its bytes are valid UTF-8; when they are not, as the code page uchardet
// recognises where that is one of a script Windows-1252 cannot write (Japanese, Chinese,
// Korean, Cyrillic, Greek) and the whole sheet decodes in it, else as Windows-1252 (uchardet
// tells the Latin code pages apart poorly on a sheet's few accented letters).

#include <string>
#include <string_view>

namespace cd {

enum class SheetEncoding { Utf8, Utf16, CodePage };

struct SheetText {
    std::string utf8; // the text, without a byte-order mark
    SheetEncoding encoding = SheetEncoding::Utf8;
    std::string codePage = {}; // for CodePage: its name as iconv knows it ("WINDOWS-1252")
};

// Decodes a sheet's bytes. Never fails: a UTF-16 sheet's unpaired surrogates and a last odd
// byte become U+FFFD. Any thread.
SheetText decodeSheetText(std::string_view bytes);

// The bytes a piece of the decoded text had in the sheet: for a sheet in a code page the text
// encoded back (for Windows-1252 exactly: each of its 256 bytes decodes to its own character);
// for the Unicode encodings the UTF-8 text itself, the only bytes that can name a file here.
std::string writtenBytes(const std::string& utf8, const SheetText& sheet);

} // namespace cd
