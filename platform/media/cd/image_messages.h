// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a refused disc image gets, shared by the cue sheet and the cdrdao table of contents
// readers so that the same fault reads the same in both; in the user's language (device_texts.h).
// And the one reading of a time the sheets write, which the texts speak of.

#include <cstdint>
#include <string>

namespace cd {

// "not a valid cue sheet: line 7: why" (no line for line 0), and the same of a table of contents.
std::string notAValidCueSheet(int line, const std::string& why);
std::string notAValidToc(int line, const std::string& why);

// "the disc image is damaged: why".
std::string damagedImage(const std::string& why);

// "line 7: why" for a fault found on a line of the sheet; just why for line 0 (no line).
std::string onLine(int line, const std::string& why);

// A time as a sheet writes it, minutes:seconds:frames (each field any count of digits; leading
// zeros count for nothing, so "00:059:00" is 59 seconds).
struct SheetTime {
    std::int64_t sectors = 0; // when it is a time
    std::string problem;      // why it is not one (the text as written in it); empty when it is
    // A time whose minutes are written with more than nine characters: beyond any disc, and
    // beyond what the player counts.
    bool pastThePlayer = false;
};
SheetTime readSheetTime(const std::string& text);

// Why a text is not a time, said with the place it was given at ("track 2 in 'a.bin'", or just
// "track 2" before the track names a file); empty when it is one.
std::string timeProblemAt(const std::string& place, const std::string& text);
// What is wrong, said with the place it was found at; just the problem without a place.
std::string placed(const std::string& place, const std::string& problem);
// "track N", and " in 'file'" when a file is named.
std::string trackPlace(std::size_t track, const std::string& fileName);

// A time in sectors as the sheets write it: "03:02:41".
std::string msfText(std::int64_t sectors);

// A track that lies (in whole or part) beyond what its file holds, with the line it is given on.
std::string pastFileEnd(int line, int track, const std::string& fileName, std::int64_t fileSectors);

// The disc is too long for the device's millisecond positions.
std::string tooLongForThePlayer();

// "it holds more than 99 tracks", said of a sheet or a disc.
std::string moreThan99Tracks();
// A sheet or a table that holds no track.
std::string noTracks();
// A name that is neither a drive nor a disc image of a kind the player reads.
std::string notADriveOrImage();

// Why a path cannot be used, from the errno its opening or status gave: a missing file, a file
// or a folder on its path that may not be read, or what outside_name::lookProblem says.
std::string pathProblem(int error);

} // namespace cd
