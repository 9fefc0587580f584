// A write that fails after its file was opened, as on a full drive: the
// user is told, the old file stays as it was, no temporary file is left, and
// nothing counts as saved.
#include "CfgFixture.h"
#include "FileSizeLimit.h"
#include "ScriptedUi.h"
#include "TestMain.h"

#include "app/ui/MainWindow.h"
#include "app/ui/Preferences.h"
#include "panels/ui/PanelControls.h"

#include <QDir>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// Button answers by index; Cancel, index 2, is the answer given to the closing prompt.
enum { Save, DontSave, Cancel };
// Which file a row makes fail.
enum Target { SettingsFile, UsbFile0, UsbFile1, Picture, PreferencesFile };

// cleanup deletes this window between rows.
MainWindow &window() { return MainWindow::instance(); }

template <typename T>
T *control(const char *name)
{
    T *found = window().findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed or short write ends the run, because every row depends on its fixture files being
// exactly in place.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// An earlier USB mode file that starts with the sequence line, so the load selects index 1.
const QByteArray kOldModeFile("/::0\r\nOld device");

} // namespace

class TestWriteFailures : public QObject {
    Q_OBJECT

private slots:
    // Exceeding a file size limit raises a signal that ends the process by default; ignoring it
    // lets the write fail with an error, which the "File too large." rows expect. Preferences are
    // set up only once.
    void initTestCase()
    {
        FileSizeLimit::ignoreSignal();
        if (!Preferences())
            PreferencesModule::Initialize(QStringLiteral("Zantor_QMX_Configurator"));
    }
    // Each row starts without the previous window and with the opened-file flag cleared.
    void cleanup()
    {
        delete MainWindow::existing();
        app().gFileOpenedFlag = false;
    }

    // A limit of 0 fails the first byte with "File too large."; 4 lets 4 of the settings file's 13
    // bytes through; -1 lifts the limit, so only the folder at ~QK_USB1.TXT makes that write fail.
    // The preferences rows expect no alert.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("limit");   // bytes a file may grow to; a short write below the size
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("reason");   // how the explanation starts
        const QString tooLarge = QStringLiteral("File too large.");
        QTest::newRow("settings file") << int(SettingsFile) << 0 << "Could not write ~QK_QMX.SET!" << tooLarge;
        QTest::newRow("settings file, short write")
            << int(SettingsFile) << 4 << "Could not write ~QK_QMX.SET!" << "Only 4 of 13 bytes were written.";
        QTest::newRow("USB mode file 0") << int(UsbFile0) << 0 << "Could not write ~QK_USB0.TXT!" << tooLarge;
        QTest::newRow("USB mode file 1")
            << int(UsbFile1) << -1 << "Could not write ~QK_USB1.TXT!" << "Filename refers to a directory.";
        QTest::newRow("picture") << int(Picture) << 0 << "The picture could not be saved!" << tooLarge;
        QTest::newRow("preferences") << int(PreferencesFile) << 0 << QString() << QString();
        QTest::newRow("preferences, short write") << int(PreferencesFile) << 16 << QString() << QString();
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, target);
        QFETCH(int, limit);
        QFETCH(QString, alert);
        QFETCH(QString, reason);
        QTemporaryDir drive;
        const auto onDrive = [&drive](const char *name) { return drive.filePath(QString::fromLatin1(name)); };

        // The radio's file, read with sequential playback.
        writeFile(onDrive("~QK_USB0.TXT"), kOldModeFile);
        writeFile(onDrive("~QK_QMX.CFG"), CfgFixture::writersOwnForm().build());
        {
            ScriptedUi quiet;
            // Any alert while loading would land in this scripted UI and fail the check.
            window().OpenCFGFile(QDir::toNativeSeparators(onDrive("~QK_QMX.CFG")));
            QVERIFY(quiet.shown.isEmpty());
        }
        QCOMPARE(control<PanelRadioGroup>("USBModeRadioGroup")->selectedIndex(), 1);

        // The edit, and the file whose write is to fail with its old content.
        QString path;
        QByteArray old;
        // The only change is the playback mode: index 0 against the loaded 1.
        const bool usbChange = target == UsbFile0 || target == UsbFile1;
        if (usbChange) {
            // The playback mode alone: the settings file is removed, not written.
            control<PanelRadioGroup>("USBModeRadioGroup")->setSelectedIndex(0);
            path = onDrive(target == UsbFile0 ? "~QK_USB0.TXT" : "~QK_USB1.TXT");
            // old stays empty here; the folder is checked in its place afterwards.
            if (target == UsbFile1)
                QVERIFY(QDir(drive.path()).mkdir(QStringLiteral("~QK_USB1.TXT")));
            else
                old = kOldModeFile;
        } else {
            // A settings edit, so a save has data to write.
            control<QSlider>("TrebleSlider")->setValue(1);
            const char *name = target == SettingsFile ? "~QK_QMX.SET" : "page.png";
            path = target == PreferencesFile ? Preferences()->filePath() : onDrive(name);
            old = "old content";
            // The preferences file is first saved with no limit, and its real bytes become the
            // expected old content.
            if (target == PreferencesFile)
                QVERIFY(Preferences()->Save());
            else
                writeFile(path, old);
            if (target == PreferencesFile)
                old = readFile(path);
        }
        // Listing of the target's folder, to catch a temporary file left behind.
        const QStringList before = entries(QFileInfo(path).path());

        ScriptedUi scripted;
        // A save-file dialog, if one is shown, is answered with the target path.
        scripted.saveAnswers = {path};
        bool succeeded;
        {
            // The folder at the path of ~QK_USB1.TXT fails that write on its own.
            FileSizeLimit full(limit < 0 ? RLIM_INFINITY : rlim_t(limit));
            QVERIFY(full.active());
            switch (target) {
            case Picture:
                succeeded = window().FileExportItem_Action();
                break;
            case PreferencesFile:
                Preferences()->Set(QStringLiteral("window_top"), 12345);
                succeeded = Preferences()->Save();
                break;
            default:
                succeeded = window().SaveSETFile(true);
                break;
            }
        }
        // Every branch of the switch assigns succeeded.
        QVERIFY(!succeeded);
        // Preferences failures are silent: no alert and no beep.
        if (alert.isEmpty()) {
            QVERIFY(scripted.shown.isEmpty());
            QCOMPARE(scripted.beeps, 0);
        } else {
            QCOMPARE(scripted.texts(), QStringList{alert});
            QVERIFY2(scripted.shown[0].explanation.startsWith(reason), qPrintable(scripted.shown[0].explanation));
            QCOMPARE(scripted.beeps, 1);
        }
        if (target == UsbFile1)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readFile(path), old);
        // No temporary file beside it.
        QCOMPARE(entries(QFileInfo(path).path()), before);

        // Nothing counts as saved: the next save tries again, closing still asks.
        QVERIFY(window().SaveSETFile(false));
        // Cancel answers the closing prompt, which must still come because the edit never counted
        // as saved.
        scripted.buttonAnswers = {Cancel};
        QVERIFY(window().ClosingDialog());
        QCOMPARE(scripted.texts().last(), QStringLiteral("Do you want to save changes to the Radio before closing?"));
    }
};

QMX_TEST_MAIN(TestWriteFailures)
#include "tst_writefailures.moc"
