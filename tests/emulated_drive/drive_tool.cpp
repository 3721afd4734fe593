// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated drive from a shell: emulated_drive DIR COMMAND [ARGUMENTS]. README.md in this
// folder lists the commands.
#include "drive_control.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace emulated_drive;

namespace {

// Turns one shell command into one call on a DriveControl and exits. The create command makes the
// drive; the others attach to the one in DIR, so its state carries over from one run to the next.
// An if chain picks the command and tests that its required arguments are there, so an unknown or
// incomplete command ends in the usage text. The exit status is 0 when done, 1 when the drive
// can't be made or found, and 2 for wrong usage.
int usage() {
    std::cerr << "usage: emulated_drive DIR create [CUE] | button | open | close | insert CUE |\n"
                 "       remove | swap CUE | hold | release | spin-up MS IDLE_MS | spin-down |\n"
                 "       rate X | load-time MS | jitter SAMPLES | c2 on|off | speed on|off |\n"
                 "       damage FIRST COUNT unreadable|corrupt DELAY_MS | undamage |\n"
                 "       faults BITS | poll | unplug | plug | alias NAME | status | log [FROM]\n";
    return 2;
}

std::uint32_t number(const char* s) {
    // Reads decimal only, stops at the first other character and gives 0 when there are no digits.
    // Fault bits are therefore added up in decimal: 5 is BadCdTextCrc (1) plus NonsenseSense (4).
    return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    const std::string dir = argv[1], command = argv[2];
    // Counts from the first word after the command, and gives null past the end. In "DIR damage
    // 100 5 corrupt 0", arg(0) is argv[3], "100", and arg(3) is argv[6], "0".
    const auto arg = [&](int i) -> const char* { return i + 3 < argc ? argv[i + 3] : nullptr; };
    // Handled before attach(), which needs a state file that is already there.
    if (command == "create") {
        auto made = DriveControl::create(dir, arg(0) ? arg(0) : "");
        if (!made) {
            std::cerr << "emulated_drive: cannot make a drive in " << dir << "\n";
            return 1;
        }
        std::cout << made->node() << "\n";
        return 0;
    }
    auto drive = DriveControl::attach(dir);
    if (!drive) {
        std::cerr << "emulated_drive: no drive in " << dir << "\n";
        return 1;
    }
    // Any word other than "on" counts as off.
    const bool on = arg(0) && std::string(arg(0)) == "on";
    if (command == "button") {
        drive->pressButton();
    } else if (command == "open") {
        drive->openTray();
    } else if (command == "close") {
        drive->closeTray();
    } else if (command == "insert" && arg(0)) {
        drive->insert(arg(0));
    } else if (command == "remove") {
        drive->remove();
    } else if (command == "swap" && arg(0)) {
        drive->swap(arg(0));
    } else if (command == "hold" || command == "release") {
        // One call serves both commands: the comparison is true for hold and false for release.
        drive->holdByOther(command == "hold");
    } else if (command == "spin-up" && arg(1)) {
        // Testing the last argument is enough, since arg(1) can't be there without arg(0).
        drive->setSpinUp(number(arg(0)), number(arg(1)));
    } else if (command == "spin-down") {
        drive->stopSpindle();
    } else if (command == "rate" && arg(0)) {
        drive->setReadRate(number(arg(0)));
    } else if (command == "load-time" && arg(0)) {
        drive->setLoadTime(number(arg(0)));
    } else if (command == "jitter" && arg(0)) {
        drive->setJitter(number(arg(0)));
    } else if (command == "c2" && arg(0)) {
        // The setting is stored as a lack, so "on" has to be inverted: "c2 on" sets noC2 to 0.
        drive->setWithoutC2(!on);
    } else if (command == "speed" && arg(0)) {
        drive->setRefusesSpeed(!on);
    } else if (command == "faults" && arg(0)) {
        drive->setFaults(number(arg(0)));
    } else if (command == "poll") {
        drive->otherProgramPolls();
    } else if (command == "damage" && arg(3)) {
        const std::string kind = arg(2);
        // Checked here because the choice below would take any other word as unreadable.
        if (kind != "unreadable" && kind != "corrupt") {
            return usage();
        }
        // A negative sector survives the unsigned parse: "-150" wraps to 4294967146, and the cast
        // brings it back to -150.
        drive->addDamage(std::int32_t(number(arg(0))), std::int32_t(number(arg(1))),
                         kind == "corrupt" ? Damage::Corrupt : Damage::Unreadable, number(arg(3)));
    } else if (command == "undamage") {
        drive->clearDamage();
    } else if (command == "unplug") {
        drive->unplug();
    } else if (command == "plug") {
        drive->plug();
    } else if (command == "alias" && arg(0)) {
        drive->setAlias(arg(0));
    } else if (command == "status") {
        // Taken before the lock below, because counters() locks stateLock itself and the mutex is
        // not recursive.
        const DriveControl::Counters c = drive->counters();
        SharedState& s = drive->state();
        // Held while printing, so that the tray, the disc and its name belong together.
        Locked hold(s.stateLock);
        std::printf("node=%s\nplugged=%u\ntray=%s\ndisc=%s\nlocked=%u\nspinning=%u\n"
                    "held_by_other=%u\nspeed_kBps=%u\nspeed_requests=%u\nioctls=%llu\n"
                    "packets=%llu\nsectors_read=%llu\nfailed_reads=%llu\n",
                    drive->node().c_str(), s.plugged, s.trayOpen ? "open" : "closed",
                    s.discIn ? s.image : "", s.locked, s.spinning, s.heldByOther, c.speedKBps,
                    c.speedRequests, (unsigned long long)c.ioctls, (unsigned long long)c.packets,
                    (unsigned long long)c.sectorsRead, (unsigned long long)c.failedReads);
    } else if (command == "log") {
        // Starting from 0 is fine on a long log, as log() moves the start up to the oldest entry
        // kept. A failed command's result packs its sense data: key 2, code 3a, qualifier 2 print
        // as 0x23a02.
        for (const LogEntry& e : drive->log(arg(0) ? number(arg(0)) : 0)) {
            std::printf("%llu pid=%d %s 0x%x lba=%d count=%d result=0x%x\n",
                        (unsigned long long)e.atMs, e.pid,
                        e.kind == std::uint32_t(Asked::Packet) ? "mmc"
                        : e.kind == std::uint32_t(Asked::Open) ? "open"
                                                               : "ioctl",
                        e.code, e.lba, e.count, unsigned(e.result));
        }
    } else {
        return usage();
    }
    return 0;
}
