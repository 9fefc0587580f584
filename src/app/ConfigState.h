#pragma once

#include "app/ConfigTypes.h"
#include "dab/DabTables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The configuration state every page shares.
struct ConfigState {
    // gDABFileBits, gDABFileNames, gDABNames, gDABScanCnt, gDABActiveCnt,
    // gDABReorderTbl and gDABReorderTblCmp: a load replaces them as one.
    dab::DabTables dab;
    RawImage gRawFileData{};
    std::array<QString, kChannelCount> gEnsembleNamesTable{};
    int gDABnamePtr = 0;
    bool gDABnameAbort = false;
    bool gFileOpenedFlag = false;
    // The last completed load's file failed its check: it loaded for reading
    // but leaves no file to save beside. A refused load leaves this alone.
    bool gFileFailedCheck = false;
    int gDABWindowSize = 0;
    bool gDropOpen = false;
    SetupBlock gSetupLocal{};
    bool gDABDialType = false;
    int gLastPanel = 0;
    bool gDABStationSort = true;
    int gCFGVersion = 0;
    bool gDABSecondaryComp = false;
    std::array<bool, kChannelSlots> gDABExpandedRows{};
    bool gWPXNameChange = false;
    int gCFGwithWPXNameOffset = 0;
    QString gFIleDirectory;
    int gUSBMode = 0;
    QString gUSBModeSequential;
    QString gUSBModeDevice;
    int gSetupVersion = 0;
    LevelTable gBalFadKtbl{};
    LevelTable gTonKtbl{};
    VersionBytes gFver{};
    VersionBytes gOver{};
    int gFreqConversion = 0;
    std::optional<QString> gData_FI;   // native path of the configuration file, or none
    int gDragRowIndex = 0;
    std::array<int, kSetFileCmpSize> gSetFileCmpData{};
    int gSetFileCmpCnt = 0;
    // The setup record of the last save of this load, if it had one: a save
    // made off the Setup page sends it again rather than dropping it.
    std::vector<std::uint8_t> gSetFileCmpSetup;
};
