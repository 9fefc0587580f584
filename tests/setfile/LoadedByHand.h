/*
 * Lays out by hand, in a fresh temporary folder, the app and window state that loading a version-6
 * configuration file leaves, so settings-file tests start without reading a real file. The
 * constructor writes a placeholder CFG file, fills the raw image, versions, paths and USB mode
 * fields of app(), then runs SetDefaults and selects USB mode row 1. The helpers read back what a
 * test wrote into that folder. app() and MainWindow::instance() are single shared objects, so a
 * second instance overwrites the first's state.
 */
#pragma once

#include "Controls.h"
#include "TestMain.h"

#include "app/ui/MainWindow.h"
#include "dab/ui/Container_DAB.h"
#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

// The state a load of a version-6 file leaves, laid out by hand in a
// temporary folder: header length 31 (no DAB table), setup block 0x11..,
// basic block all 0xFF (what the page's defaults give), USB mode sequential,
// the baseline the header byte alone.
struct LoadedByHand {
    static constexpr char kDevice[] = "Zantor Design WPX-3.0.0";

    QTemporaryDir dir;

    LoadedByHand()
    {
        QFile cfg(dir.filePath(QStringLiteral("~QK_QMX.CFG")));
        // The content is never parsed; the file only has to exist, and a test deletes it to stand
        // for a missing drive.
        cfg.open(QIODevice::WriteOnly);
        cfg.write("cfg");
        cfg.close();

        App &s = app();
        s.gRawFileData.fill(0);
        s.gRawFileData[2] = 31;
        s.gRawFileData[3] = 0x16;
        s.gRawFileData[4] = 0x31;
        s.gRawFileData[5] = 0x1A;
        s.gRawFileData[6] = 0x60;
        // Setup bytes 0x11, 0x22 … 0xCC go to both image offsets 8–19 and gSetupLocal, so the two
        // agree.
        for (int i = 0; i < 12; ++i)
            s.gRawFileData[8 + i] = s.gSetupLocal[i] = static_cast<std::uint8_t>(0x11 * (i + 1));
        // Offsets 20–29, the basic block, all 0xFF.
        std::fill_n(s.gRawFileData.begin() + 20, 10, 0xFF);
        s.gCFGVersion = 6;
        s.gSetupVersion = 6;
        s.gFver = {0x1A, 1, 3, 0};
        s.gCFGwithWPXNameOffset = 0;
        s.dab.gDABFileBits = {};
        s.dab.gDABActiveCnt = 0;
        s.gData_FI = QDir::toNativeSeparators(cfg.fileName());
        s.gFIleDirectory = QDir::toNativeSeparators(dir.path() + QLatin1Char('/'));
        s.gFileOpenedFlag = true;
        s.gFileFailedCheck = false;
        s.gUSBModeSequential = QStringLiteral("/::0");
        s.gUSBModeDevice = QString::fromLatin1(kDevice);
        s.gUSBMode = 1;
        s.gSetFileCmpData.fill(0);
        // A count of 1, which tests check stays unchanged when nothing is saved.
        s.gSetFileCmpCnt = 1;
        s.gSetFileCmpSetup.clear();

        MainWindow &window = MainWindow::instance();
        // SetDefaults leaves the USB mode selection alone, so row 1 is chosen after it.
        window.SetDefaults();
        window.SetPagePanel(MainWindow::PageBasic);
        control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->setSelectedIndex(1);
    }

    static Container_Basic *basic() { return MainWindow::instance().Container_Basic_Panel(); }
    static Container_DAB *dab() { return MainWindow::instance().Container_DAB_Panel(); }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray read(const char *name) const
    {
        QFile file(path(name));
        // A missing or unreadable file gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool has(const char *name) const { return QFileInfo::exists(path(name)); }
    QStringList entries() const
    {
        // Hidden entries included and sorted by name, so tests can compare against an exact list.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
};
