/*
 * Derives the labels that a click and a refresh must agree on: slider percentages, the
 * responsiveness menu rows, the band-switch mode group's captions, tooltip and enabled state, and
 * a speaker output's load case.
 */
#include "setup/SetupTexts.h"

#include "setup/FirmwareGates.h"

namespace setup {

QString CenterPercentText(std::uint8_t position)
{
    // Integer tenths: no locale, and the exact halves (16 is 6.25) go up.
    const int tenths = (position * 1000 + 128) / 256;
    // Tenths are integers, so 255 gives (255000 + 128) / 256 = 996, shown as 99.6%.
    return QStringLiteral("%1.%2%").arg(tenths / 10).arg(tenths % 10);
}

QStringList virtualRespRows(int setupVersion)
{
    if (setupVersion > 5)
        return {QStringLiteral("Virtual Disabled"), QStringLiteral("Response low"),
                QStringLiteral("Response mid"), QStringLiteral("Response high")};
    return {QStringLiteral("Response low"), QStringLiteral("Response mid1"),
            QStringLiteral("Response mid2"), QStringLiteral("Response high")};
}

BandSWGroup BandSWModeTexts(int bandSWRow, const VersionBytes &fver)
{
    if (PowerCycleModeGate(fver, bandSWRow))
        return {{QStringLiteral("Power Cycle Mode"), QStringLiteral("PB Cycle Mode")},
                QStringLiteral("Mode select via Power cycle or Pushbutton connected to BND pad"),
                true};
    // Without the power-cycle gate the grounding captions apply, enabled only while a band switch
    // is chosen (row not 0).
    return {{QStringLiteral("Band SW FM Gnd"), QStringLiteral("Band SW AM Gnd")},
            QStringLiteral("Bandswitch grounding mode"), bandSWRow != 0};
}

SpeakerCase speakerCase(int channel, std::uint8_t byte4, std::uint8_t byte7)
{
    // For channel 2 this tests bit 0x04 of byte 4, then bits 0x04 and 0x40 of byte 7.
    const int speakerBit = 1 << channel;
    if ((byte4 & speakerBit) == 0)
        return Grounded;
    if ((byte7 & speakerBit) == 0)
        return SpeakerLoad;
    return (byte7 & (speakerBit << 4)) == 0 ? LineLoad : OpenLoad;
}

} // namespace setup
