#include "cfgfile/CfgLayout.h"

namespace cfg {

int deviceNameOffset(std::uint8_t moduleByte, std::uint8_t modulePatchByte)
{
    const bool named = (moduleByte & 0x0F) > 0 || modulePatchByte >= 6;
    return hasWpxModule(moduleByte) && named ? kDeviceNameLength : 0;
}

std::optional<int> deviceNameStart(const RawImage &image, int nameOffset)
{
    // The name follows the fixed fields and precedes the check byte; a
    // shorter header would make name bytes of the fixed fields.
    const int headerLength = image[kHeaderLength];
    if (nameOffset <= 0 || headerLength < kDabTable + kDeviceNameLength + 1)
        return std::nullopt;
    return headerLength - kDeviceNameLength - 1;
}

QString deviceName(const RawImage &image, int nameOffset)
{
    QString name;
    if (const auto start = deviceNameStart(image, nameOffset)) {
        for (int i = 0; i < kDeviceNameLength && image[*start + i] != 0; ++i)
            name.append(QChar(image[*start + i]));
    }
    return name;
}

} // namespace cfg
