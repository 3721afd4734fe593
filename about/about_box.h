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

// ShowOSVersion's text for a version record: "Windows 95" (build: the low 16 bits) for platform
// 1, "Windows NT" for platform 2, the record's own name (Linux) for another platform that names
// itself, each as "%s %d.%d (Build %d: %s)", or "%s %d.%d (Build %d)" when the service-pack text
// is empty; "Windows %d.%d" for any other platform.
QString osVersionText(const OsVersionRecord& record);

// ShowSystemInfo's memory text: total bytes / 1024 with the pattern "#,###" and " KB", digits
// grouped by the locale's thousands separator ("65,024 KB"). Counted in 64 bits.
QString memoryText(std::uint64_t totalBytes, const QLocale& locale = QLocale());

class TAboutBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 362;
    static constexpr int kClientHeight = 213;
    static inline const QString kCaption = QStringLiteral("About Tonalia");

    // A hidden box owned by owner (the main window); its FormCreate has run.
    explicit TAboutBox(QWidget* owner);

    QWidget* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    PictureBox* Image1 = nullptr;
    QLabel* Version = nullptr;
    QLabel* OS = nullptr;
    QLabel* PhysMem = nullptr;
    QLabel* Label1 = nullptr;
    PictureBox* Image2 = nullptr;
    QPushButton* OKButton = nullptr;

    void FormCreate();
    void ShowSystemInfo();
    void ShowOSVersion();
    // Hides this box (not the box made last).
    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
};
