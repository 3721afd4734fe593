// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: product, version, the operating system and the physical memory.
// A tool window owned by the main window; each About command makes another one.

#include "platform/sysinfo/sysinfo.h"
#include "platform/ui/picture_box.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdint>

// The operating system's text for a version record: "Windows 95" (build: the low 16 bits) for
// platform 1, "Windows NT" for platform 2, the record's own name (Linux) for another platform that
// names itself, each as "%s %d.%d (Build %d: %s)", or "%s %d.%d (Build %d)" when the service-pack
// text is empty; "Windows %d.%d" for any other platform.
QString osVersionText(const OsVersionRecord& record);

// The memory text: total bytes / 1024 with the pattern "#,###" and " KB", digits
// grouped by the locale's thousands separator ("65,024 KB"). Counted in 64 bits.
QString memoryText(std::uint64_t totalBytes, const QLocale& locale = QLocale());

class AboutBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 362;
    static constexpr int kClientHeight = 213;
    static constexpr const char* kCaption = QT_TR_NOOP("About Tonalia");

    // A hidden box owned by owner (the main window), its system facts filled in.
    explicit AboutBox(QWidget* owner);

    QWidget* panel = nullptr;
    QLabel* productName = nullptr;
    PictureBox* logo = nullptr;
    QLabel* version = nullptr;
    QLabel* osLabel = nullptr;
    QLabel* memoryLabel = nullptr;
    QLabel* memoryCaption = nullptr;
    PictureBox* figure = nullptr;
    QPushButton* okButton = nullptr;

    // The operating system, then the memory.
    void showSystemInfo();
    void showOsVersion();

protected:
    void showEvent(QShowEvent* event) override;
};
