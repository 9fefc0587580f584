// The names area through a whole load: what the reader leaves for the DAB
// page when the labels are stale, and when they are sound.
#include "CfgFixture.h"
#include "DabRows.h"
#include "ScriptedUi.h"
#include "Controls.h"
#include "TestMain.h"

#include "app/ui/MainWindow.h"
#include "dab/ui/Container_DAB.h"
#include "dab/DabLabels.h"
#include "dab/ui/DabListBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

MainWindow &window() { return MainWindow::instance(); }
Container_DAB &page() { return *window().Container_DAB_Panel(); }

// Channel 5 ("6B"): three stations, the first and third selected; then
// channel 2 ("5C"): one selected station. Labels in table order.
CfgFixture radio(const QByteArray &names)
{
    CfgFixture f = CfgFixture::complete();
    f.dabTable = {CfgFixture::ensemble(5, true), 0x05, CfgFixture::ensemble(2, true)};
    f.names = names;
    return f;
}

using dabtest::childTexts;
QStringList ensembleTexts() { return dabtest::topTexts(control<DabListBox>(page(), "DABScanListBox")); }
QTreeWidgetItem *ensembleOf(int channel)
{
    return dabtest::ensembleRow(control<DabListBox>(page(), "DABScanListBox"), channel);
}

} // namespace

class TestDabLoad : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    void load(const QByteArray &names)
    {
        const QString path = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("~QK_QMX.CFG")));
        QFile file(path);
        const QByteArray bytes = radio(names).build();
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        window();   // opened first: its opening restores the DAB options
        App &state = app();
        state.gDABStationSort = true;
        state.gDABExpandedRows.fill(false);
        state.gDABExpandedRows[5] = true;
        window().OpenCFGFile(path);
    }

private slots:
    void staleNamesThenSoundNames()
    {
        ScriptedUi scripted;
        App &state = app();

        // The second station's label has an invalid header: one alert, and
        // from there on stand-in names numbered by scan count.
        const QByteArray sound = CfgFixture::ebuLatin("Alpha") + CfgFixture::ebuLatin("Yankee");
        load(sound + QByteArray("\x25XYZ") + CfgFixture::ebuLatin("Never") + CfgFixture::ebuLatin("Read"));
        QCOMPARE(scripted.texts().count(dab::kStaleNamesMessage), 1);
        QVERIFY(state.gDABnameAbort);
        QCOMPARE(state.gDABnamePtr, int(state.gRawFileData[2]) + int(sound.size()));
        QCOMPARE(state.dab.gDABScanCnt, 4);

        // Stand-in names are left in scan order, whatever the sort setting.
        QCOMPARE(ensembleTexts(), (QStringList{"Ensemble - 5C", "Alpha - 6B"}));
        QVERIFY(ensembleOf(5)->isExpanded());
        QCOMPARE(childTexts(ensembleOf(5)), (QStringList{"Yankee", "Station 2", "Station 3"}));
        page().DABScanListBox_DoublePressed();
        QVERIFY(state.gDABStationSort);
        QCOMPARE(ensembleTexts(), (QStringList{"Ensemble - 5C", "Alpha - 6B"}));

        // The next load reads its names afresh and sorts them. The file lists
        // its channels out of the writer's order, which counts as unsaved.
        scripted.shown.clear();
        scripted.buttonAnswers = {1};   // "Don't Save"
        const QByteArray all = sound + CfgFixture::ebuLatin("Xray") + CfgFixture::ebuLatin("Whiskey")
                               + CfgFixture::ebuLatin("Bravo") + CfgFixture::ebuLatin("Victor");
        load(all);
        QCOMPARE(scripted.texts(),
                 QStringList{"Do you want to save changes to the Radio before opening another file?"});
        QVERIFY(!state.gDABnameAbort);
        QCOMPARE(state.gDABnamePtr, int(state.gRawFileData[2]) + int(all.size()));
        QCOMPARE(ensembleTexts(), (QStringList{"Alpha - 6B", "Bravo - 5C"}));
        QCOMPARE(childTexts(ensembleOf(5)), (QStringList{"Whiskey", "Xray", "Yankee"}));
        QCOMPARE(control<QLabel>(page(), "DABActiveCntLabel")->text(), QStringLiteral("Active DAB/DAB+ Stations: 3"));
    }
};

QMX_TEST_MAIN(TestDabLoad)
#include "tst_dabload.moc"
