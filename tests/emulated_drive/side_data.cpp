// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_data.h"

#include <array>
#include <string>

namespace emulated_drive {
namespace {

constexpr int kPackBytes = 18;
constexpr int kPackText = 12;
constexpr std::uint8_t kSizePack = 0x8f;

std::uint8_t bcd(int v) {
    return static_cast<std::uint8_t>((v / 10) << 4 | (v % 10));
}

void putMsf(std::uint8_t* at, std::int32_t frames) {
    const Msf msf = toMsf(frames);
    at[0] = bcd(msf.m);
    at[1] = bcd(msf.s);
    at[2] = bcd(msf.f);
}

void addPack(std::vector<std::uint8_t>& packs, std::uint8_t type, std::uint8_t track,
             int charPosition, const std::uint8_t* text) {
    std::array<std::uint8_t, kPackBytes> pack{};
    pack[0] = type;
    pack[1] = track;
    pack[2] = static_cast<std::uint8_t>(packs.size() / kPackBytes);
    pack[3] = static_cast<std::uint8_t>(charPosition > 15 ? 15 : charPosition); // block 0
    std::copy(text, text + kPackText, pack.begin() + 4);
    const std::uint16_t crc = subChannelCrc(pack.data(), 16);
    pack[16] = static_cast<std::uint8_t>(crc >> 8);
    pack[17] = static_cast<std::uint8_t>(crc);
    packs.insert(packs.end(), pack.begin(), pack.end());
}

} // namespace

std::uint16_t subChannelCrc(const std::uint8_t* data, std::size_t length) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < length; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ (data[i] << 8));
        for (int bit = 0; bit < 8; ++bit) {
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
        }
    }
    return static_cast<std::uint16_t>(~crc);
}

std::vector<std::uint8_t> cdTextPacks(const DiscImage& disc) {
    std::vector<std::uint8_t> packs;
    if (!disc.hasText()) {
        return packs;
    }
    std::array<int, 16> perType{};
    const auto& tracks = disc.tracks();
    for (std::uint8_t type : {std::uint8_t(0x80), std::uint8_t(0x81), std::uint8_t(0x82)}) {
        const auto field = [type](const std::string& title, const std::string& performer,
                                  const std::string& songwriter) -> const std::string& {
            return type == 0x80 ? title : type == 0x81 ? performer : songwriter;
        };
        // The disc's string, then each track's, each ended by a NUL; which string each byte
        // belongs to, and where that string starts.
        std::string stream;
        std::vector<std::uint8_t> owner;
        std::vector<int> startOf;
        bool any = false;
        for (std::size_t i = 0; i <= tracks.size(); ++i) {
            const std::string& s = i == 0 ? field(disc.title(), disc.performer(), disc.songwriter())
                                          : field(tracks[i - 1].title, tracks[i - 1].performer,
                                                  tracks[i - 1].songwriter);
            any = any || !s.empty();
            const std::uint8_t number = i == 0 ? 0 : std::uint8_t(tracks[i - 1].number);
            startOf.push_back(int(stream.size()));
            stream += s;
            stream += '\0';
            owner.resize(stream.size(), number);
        }
        if (!any) {
            continue;
        }
        for (std::size_t at = 0; at < stream.size(); at += kPackText) {
            std::uint8_t text[kPackText] = {};
            for (std::size_t i = 0; i < kPackText && at + i < stream.size(); ++i) {
                text[i] = static_cast<std::uint8_t>(stream[at + i]);
            }
            std::size_t string = 0;
            while (string + 1 < startOf.size() && std::size_t(startOf[string + 1]) <= at) {
                ++string;
            }
            addPack(packs, type, owner[at], int(at) - startOf[string], text);
            ++perType[type & 0x0f];
        }
    }
    // The size information: three packs of 12 bytes.
    perType[kSizePack & 0x0f] = 3;
    std::uint8_t info[3 * kPackText] = {};
    info[0] = 0x00; // ISO 8859-1
    info[1] = static_cast<std::uint8_t>(tracks.front().number);
    info[2] = static_cast<std::uint8_t>(tracks.back().number);
    for (int t = 0; t < 16; ++t) {
        info[4 + t] = static_cast<std::uint8_t>(perType[std::size_t(t)]);
    }
    info[20] = static_cast<std::uint8_t>(packs.size() / kPackBytes + 2); // block 0's last pack
    info[28] = 0x09;                                                     // English
    for (int i = 0; i < 3; ++i) {
        addPack(packs, kSizePack, std::uint8_t(i), 0, info + i * kPackText);
    }
    return packs;
}

void qSubChannel(const DiscImage& disc, std::int32_t lsn, std::uint8_t out[12]) {
    const ImageTrack* track = disc.trackAt(lsn);
    std::fill(out, out + 12, 0);
    if (track == nullptr) { // the lead-out
        out[0] = 0x01;
        out[1] = 0xaa;
        out[2] = 0x01;
        putMsf(out + 3, lsn - disc.leadOutLsn());
    } else {
        const bool inPregap = lsn < track->startLsn;
        out[0] = static_cast<std::uint8_t>(track->subChannelControl() << 4 | 0x01);
        out[1] = bcd(track->number);
        out[2] = inPregap ? 0 : 1;
        putMsf(out + 3, inPregap ? track->startLsn - lsn : lsn - track->startLsn);
    }
    putMsf(out + 7, lsn + kLeadIn);
    const std::uint16_t crc = subChannelCrc(out, 10);
    out[10] = static_cast<std::uint8_t>(crc >> 8);
    out[11] = static_cast<std::uint8_t>(crc);
}

} // namespace emulated_drive
