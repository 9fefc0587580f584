#include "Controls.h"
#include "TestMain.h"

#include "ScriptedUi.h"
#include "app/ui/MainWindow.h"
#include "panels/ui/PanelPage.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QMimeData *filesMime(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

QWidget *pageNamed(const QString &name)
{
    MainWindow &window = MainWindow::instance();
    return name == QLatin1String("basic") ? static_cast<QWidget *>(window.Container_Basic_Panel())
                                          : static_cast<QWidget *>(window.Container_Info_Panel());
}

bool dragEnterAccepted(QWidget *page, const QMimeData *mime)
{
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(page, &enter);
    return enter.isAccepted();
}

// A drag that enters the page, then drops there (Qt delivers the drop to the
// widget that accepted the enter).
void drop(QWidget *page, const QMimeData *mime)
{
    dragEnterAccepted(page, mime);
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &event);
}

} // namespace

class TestPageDrop : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *name : {"~QK_QMX.CFG", "radio.cfg", "notes.txt", "CFG"}) {
            QFile file(path(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.CFG")));
    }

    void handlesTheDroppedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("beeps");
        QTest::newRow("radio's own name") << "~QK_QMX.CFG" << 0;
        QTest::newRow("any .cfg, any case") << "radio.cfg" << 0;
        QTest::newRow("other extension") << "notes.txt" << 1;
        QTest::newRow("short name") << "CFG" << 1;
        QTest::newRow("a folder") << "folder.CFG" << 1;
    }
    void handlesTheDroppedName()
    {
        QFETCH(QString, name);
        QFETCH(int, beeps);
        ScriptedUi scripted;
        handleDroppedFile(path(name), [](const QString &file) { MainWindow::instance().OpenCFGFile(file); });
        // An accepted name is loaded; these files are empty, so the load
        // alerts with a beep of its own. Only a refused name gets a bare beep.
        QCOMPARE(scripted.beeps - scripted.shown.size(), beeps);
        QCOMPARE(scripted.shown.size(), 1 - beeps);
    }

    void dropWithoutFileDoesNothing()
    {
        ScriptedUi scripted;
        handleDroppedFile(std::nullopt, [](const QString &) { QFAIL("nothing to open"); });
        QCOMPARE(scripted.beeps, 0);
        QMimeData text;
        text.setText(QStringLiteral("~QK_QMX.CFG"));
        QVERIFY(!droppedFile(&text));
    }

    void pagesAcceptOnlyLocalFiles_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("basic") << "basic";
        QTest::newRow("info") << "info";
    }
    void pagesAcceptOnlyLocalFiles()
    {
        QFETCH(QString, page);
        ScriptedUi scripted;
        QWidget *target = pageNamed(page);

        std::unique_ptr<QMimeData> file(filesMime({path("notes.txt")}));
        QVERIFY(dragEnterAccepted(target, file.get()));   // whatever its name
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QVERIFY(!dragEnterAccepted(target, &text));
        QMimeData picture;
        picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
        QVERIFY(!dragEnterAccepted(target, &picture));
        QMimeData remote;
        remote.setUrls({QUrl(QStringLiteral("https://example.org/~QK_QMX.CFG"))});
        QVERIFY(!dragEnterAccepted(target, &remote));
    }

    void pagesTakeTheFirstFileOnly_data() { pagesAcceptOnlyLocalFiles_data(); }
    void pagesTakeTheFirstFileOnly()
    {
        QFETCH(QString, page);
        ScriptedUi scripted;
        QWidget *target = pageNamed(page);
        std::unique_ptr<QMimeData> refusedFirst(filesMime({path("notes.txt"), path("~QK_QMX.CFG")}));
        drop(target, refusedFirst.get());
        QCOMPARE(scripted.beeps - scripted.shown.size(), 1);
        std::unique_ptr<QMimeData> acceptedFirst(filesMime({path("~QK_QMX.CFG"), path("notes.txt")}));
        drop(target, acceptedFirst.get());
        QCOMPARE(scripted.beeps - scripted.shown.size(), 1);   // loaded: the empty file's alert
        QCOMPARE(scripted.shown.size(), 1);
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        drop(target, &text);
        QCOMPARE(scripted.beeps - scripted.shown.size(), 1);
    }

    void fileDroppedOnTheNameFieldReachesThePage()
    {
        ScriptedUi scripted;
        Container_Basic *page = MainWindow::instance().Container_Basic_Panel();
        control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(true);
        control<DeviceNameField>(page, "WPXDeviceNameText")->setText(QStringLiteral("Name"));
        std::unique_ptr<QMimeData> file(filesMime({path("notes.txt")}));
        QVERIFY(dragEnterAccepted(control<DeviceNameField>(page, "WPXDeviceNameText"), file.get()));
        drop(control<DeviceNameField>(page, "WPXDeviceNameText"), file.get());
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), QStringLiteral("Name"));
        control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(false);
    }
};

QMX_TEST_MAIN(TestPageDrop)
#include "tst_pagedrop.moc"
