#pragma once

// Small builders for the DAB tests: names-area bytes and station tables,
// every byte spelled out by the test that uses it.

#include "app/ConfigState.h"
#include "app/LevelTables.h"
#include "dab/DabTables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace dabtest {

// A zeroed image on the heap (so that the sanitizer sees any read past it)
// with `bytes` placed at `offset`.
inline std::unique_ptr<RawImage> imageWith(int offset, const QByteArray &bytes)
{
    auto image = std::make_unique<RawImage>();
    image->fill(0);
    for (int i = 0; i < bytes.size() && offset + i < kImageSize; ++i)
        (*image)[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(bytes[i]);
    return image;
}

inline QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }

// One station of a test table: its channel, selection and name.
struct Station {
    int channel;
    bool selected;
    QString name;
    bool secondary = false;
};

// Station tables filled as a load would, channels in the order given; each
// channel's first station is the one its ensemble carries. Names of
// ensembles are "Ens " + channel label.
inline dab::DabTables tablesWith(std::initializer_list<Station> stations)
{
    const auto labels = makeChannelLabels();
    dab::DabTables tables;
    tables.clearForLoad();
    int channel = -1;
    for (const Station &station : stations) {
        if (station.channel != channel) {
            channel = station.channel;
            tables.addEnsemble(channel, station.selected);
            tables.setEnsembleText(QStringLiteral("Ens ") + labels[static_cast<std::size_t>(channel)]);
        } else {
            tables.addStation(station.selected, station.secondary);
        }
        tables.setLastStationName(station.name);
    }
    tables.setDefaultOrder();
    tables.fillNamesInScanOrder();
    return tables;
}

// `count` stations on channel 0, those in `selected` (by slot-1 index) chosen.
inline dab::DabTables manyStations(int count, int selectedCount)
{
    dab::DabTables tables;
    tables.clearForLoad();
    for (int i = 0; i < count; ++i) {
        const bool selected = i < selectedCount;
        const int channel = i / 10;   // ten stations per channel
        if (i % 10 == 0) {
            tables.addEnsemble(channel, selected);
            tables.setEnsembleText(QStringLiteral("Ens %1").arg(channel));
        } else {
            tables.addStation(selected, false);
        }
        tables.setLastStationName(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')));
    }
    tables.setDefaultOrder();
    tables.fillNamesInScanOrder();
    return tables;
}

inline QStringList orderOf(const ReorderTable &order, int count)
{
    QStringList entries;
    for (int k = 0; k < count; ++k)
        entries << QString::number(order[static_cast<std::size_t>(k)]);
    return entries;
}

} // namespace dabtest
