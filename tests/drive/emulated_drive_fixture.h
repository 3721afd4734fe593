// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the drive tier: an emulated CD drive in a folder of the test's own, which this
// test program's calls reach (the emulation is linked in), and which the programs it starts
// reach through LD_PRELOAD. Helpers send the drive raw MMC commands through SG_IO, as libcdio
// and the kernel's sr driver do.

#include "build_paths.h"
#include "emulated_drive/drive_control.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <scsi/sg.h>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <vector>

namespace drive_test {

using namespace std::chrono_literals;

inline std::filesystem::path imagesDir() {
    return std::filesystem::path(TONALIA_TEST_DATA_DIR) / "cd";
}

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Waits for the condition, up to `bound` (ten times and more what it takes on an idle machine).
inline bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// What the drive answered one command.
struct Reply {
    int ioctlResult = 0;
    std::uint8_t key = 0, asc = 0, ascq = 0;
    std::vector<std::uint8_t> data; // what it transferred
    std::chrono::milliseconds took{};
};

// One MMC command through SG_IO: `length` bytes in, or `out` sent to the drive.
inline Reply sendCommand(int fd, std::vector<std::uint8_t> cdb, std::size_t length,
                         std::vector<std::uint8_t> out = {}) {
    Reply r;
    std::vector<std::uint8_t> buffer = out.empty() ? std::vector<std::uint8_t>(length) : out;
    std::array<std::uint8_t, 32> sense{};
    sg_io_hdr_t h{};
    h.interface_id = 'S';
    h.cmd_len = static_cast<unsigned char>(cdb.size());
    h.cmdp = cdb.data();
    h.dxfer_direction =
        out.empty() ? (length ? SG_DXFER_FROM_DEV : SG_DXFER_NONE) : SG_DXFER_TO_DEV;
    h.dxferp = buffer.data();
    h.dxfer_len = static_cast<unsigned>(buffer.size());
    h.sbp = sense.data();
    h.mx_sb_len = sense.size();
    h.timeout = 30000;
    const auto began = std::chrono::steady_clock::now();
    r.ioctlResult = ::ioctl(fd, SG_IO, &h);
    r.took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - began);
    if (r.ioctlResult == 0 && (h.info & SG_INFO_CHECK)) {
        r.key = sense[2] & 0x0f;
        r.asc = sense[12];
        r.ascq = sense[13];
    }
    if (r.ioctlResult == 0 && out.empty()) {
        buffer.resize(buffer.size() - std::size_t(h.resid));
        r.data = buffer;
    }
    return r;
}

// READ CD of `count` sectors from `lsn`: CD-DA, all of the main channel, with the C2 choice and
// sub-channel choice (byte 9's error field, byte 10) given.
inline Reply readCd(int fd, std::int32_t lsn, int count, std::uint8_t c2 = 0,
                    std::uint8_t sub = 0) {
    const std::size_t per = 2352 +
                            (c2 == 2   ? 294
                             : c2 == 4 ? 296
                                       : 0) +
                            (sub == 2 ? 16
                             : sub    ? 96
                                      : 0);
    return sendCommand(fd,
                       {0xbe, 0x04, std::uint8_t(lsn >> 24), std::uint8_t(lsn >> 16),
                        std::uint8_t(lsn >> 8), std::uint8_t(lsn), std::uint8_t(count >> 16),
                        std::uint8_t(count >> 8), std::uint8_t(count), std::uint8_t(0xf8 | c2), sub,
                        0},
                       per * std::size_t(count));
}

// The sectors [lsn, lsn + count) of a disc image's bin, as the drive hands them out.
inline std::string sectorsOf(const std::filesystem::path& bin, std::int32_t lsn, int count) {
    return readAll(bin).substr(std::size_t(lsn) * 2352, std::size_t(count) * 2352);
}

class OnEmulatedDrive : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tonalia-drive-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        drive = emulated_drive::DriveControl::create(dir.string(),
                                                     (imagesDir() / "audio.cue").string());
        ASSERT_TRUE(drive);
        emulated_drive_attach(dir.c_str());
    }

    void TearDown() override {
        drive.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // A program run with the emulation preloaded, its output (stdout and stderr) and status.
    struct Run {
        int status = -1;
        std::string output;
    };
    Run runWithDrive(const std::string& command) const {
        const std::string line = "EMULATED_DRIVE_DIR='" + dir.string() + "' LD_PRELOAD='" +
                                 EMULATED_DRIVE_LIBRARY + "' " + command + " 2>&1";
        Run run;
        FILE* pipe = ::popen(line.c_str(), "r");
        if (pipe == nullptr) {
            return run;
        }
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            run.output.append(buffer, got);
        }
        run.status = ::pclose(pipe);
        return run;
    }

    std::filesystem::path dir;
    std::unique_ptr<emulated_drive::DriveControl> drive;
};

} // namespace drive_test
