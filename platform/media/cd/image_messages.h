// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a refused disc image gets, shared by the cue sheet and the cdrdao table of contents
// readers so that the same fault reads the same in both.

#include <cstdint>
#include <string>

namespace cd {

// "line 7: " before a fault found on a line of the sheet; empty for line 0 (no line).
std::string atLine(int line);

// Why a time written minutes:seconds:frames is not one, or empty when it is. The text is the
// time as written.
std::string timeProblem(const std::string& text);
// What is wrong with a time, said with the place it was given at ("track 2 in 'a.bin'", or just
// "track 2" before the track names a file); empty when nothing is.
std::string timeProblemAt(const std::string& place, const std::string& text);
// "track N", and " in 'file'" when a file is named.
std::string trackPlace(std::size_t track, const std::string& fileName);

// A time in sectors as the sheets write it: "03:02:41".
std::string msfText(std::int64_t sectors);

// A track that lies (in whole or part) beyond what its file holds.
std::string pastFileEnd(int line, int track, const std::string& fileName, std::int64_t fileSectors);

// The disc is too long for the device's millisecond positions.
std::string tooLongForThePlayer();

// Why a path cannot be used, from the errno its opening or status gave: a missing file, a loop
// of symbolic links, a name too long, a folder that cannot be entered, or the system's text.
std::string pathProblem(int error);

} // namespace cd
