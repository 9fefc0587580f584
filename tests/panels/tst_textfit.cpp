// Every text of every page fits its control, whatever font size the desktop
// gives the application: the widest text a control can show, with the
// control's own margins, within the control's width.
#include "TestMain.h"
#include "TextRoom.h"

#include "app/ConfigState.h"
#include "app/ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHash>
#include <QStackedWidget>

namespace {

// Texts a control shows besides its design text: what its slider can
// produce, what a count can reach, what the refresh writes.
QHash<QString, QStringList> shownTexts()
{
    // Starts from the refresh texts and appends the widest texts per control, so a name present in
    // both keeps both lists.
    QHash<QString, QStringList> texts = refreshTexts();
    // The extremes a label or count can show, e.g. Balance at either end reads -24dB R or -24dB L.
    const std::pair<const char *, QStringList> widest[] = {
        {"BalanceLevel", {QStringLiteral("-24dB R"), QStringLiteral("-24dB L")}},
        {"FaderLevel", {QStringLiteral("-24dB R"), QStringLiteral("-24dB F")}},
        {"ToneLevel", {QStringLiteral("10dB B"), QStringLiteral("10dB T")}},
        {"TrebleLevel", {QStringLiteral("-10dB")}},
        {"MidLevel", {QStringLiteral("-10dB")}},
        {"BassLevel", {QStringLiteral("-10dB")}},
        {"SubwooferLevel", {QStringLiteral("-10dB")}},
        {"LoudnessLevel", {QStringLiteral("15dB")}},
        {"AutoVolLevel", {QStringLiteral("+60%")}},
        {"DABScanCntLabel", {QStringLiteral("Scanned DAB/DAB+ Stations: 202")}},
        {"DABActiveCntLabel", {QStringLiteral("Active DAB/DAB+ Stations: 50")}},
    };
    for (const auto &[name, list] : widest)
        texts[QString::fromLatin1(name)] << list;
    return texts;
}

// The texts a control shows by itself: its caption, title or text, or a
// menu's rows.
QStringList ownTexts(const QWidget *control)
{
    // Tried in order; a QComboBox gives all its rows, and any other widget gives an empty list,
    // leaving it measured only against shownTexts.
    if (auto *label = qobject_cast<const QLabel *>(control))
        return {label->text()};
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return {button->text()};
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return {box->title()};
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return {field->text()};
    QStringList rows;
    if (auto *menu = qobject_cast<const QComboBox *>(control))
        for (int row = 0; row < menu->count(); ++row)
            rows << menu->itemText(row);
    return rows;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    QHash<QString, QStringList> m_shown;
    // Restored after each row so the next point size starts from the desktop's own font.
    QFont m_startFont;

private slots:
    void initTestCase()
    {
        m_shown = shownTexts();
        m_startFont = QApplication::font();
    }
    void cleanup()
    {
        // Deleting the window lets the next row's MainWindow::instance() build it again under that
        // row's font.
        delete MainWindow::existing();
        QApplication::setFont(m_startFont);
    }

    void textsFitTheirControls_data()
    {
        QTest::addColumn<int>("pointSize");
        // One row per application point size: 9, 10 and 11.
        for (const int size : {9, 10, 11})
            QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(size))) << size;
    }
    void textsFitTheirControls()
    {
        QFETCH(int, pointSize);
        QFont font = m_startFont;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        MainWindow &window = MainWindow::instance();
        QStringList clipped;
        for (int page = 0; page < window.PagePanel1()->count(); ++page) {
            // Laid out as shown.
            window.PagePanel1()->setCurrentIndex(page);
            // Lets the page just made current lay out before widths are measured.
            QCoreApplication::processEvents();
            for (QWidget *control : window.PagePanel1()->widget(page)->findChildren<QWidget *>()) {
                // Unnamed widgets are skipped except radio buttons, which are reported as their
                // parent's name, a slash and their first own text.
                if (control->objectName().isEmpty() && !qobject_cast<QRadioButton *>(control))
                    continue;
                const QString name = control->objectName().isEmpty()
                    ? control->parent()->objectName() + QLatin1Char('/') + ownTexts(control).value(0)
                    : control->objectName();
                // The width roomForText allows for text in this control.
                const int room = roomForText(control);
                // An unnamed radio button looks up the empty name here, so it is measured mainly
                // against its own text.
                for (const QString &text : m_shown.value(control->objectName()) + ownTexts(control)) {
                    const int needed = control->fontMetrics().horizontalAdvance(text);
                    // Empty texts are skipped; a text is clipped when its advance in the control's
                    // own font exceeds the room.
                    if (!text.isEmpty() && needed > room)
                        clipped << QStringLiteral("%1 \"%2\": %3 > %4").arg(name, text).arg(needed).arg(room);
                }
            }
        }
        // The same control and text can come from both lists, so repeats are dropped before
        // counting.
        clipped.removeDuplicates();
        if (!clipped.isEmpty())
            qWarning().noquote() << clipped.join(QLatin1Char('\n'));
        // The full list goes to the warning log above; the failure itself gives only the count.
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 texts clipped").arg(clipped.size())));
    }
};

QMX_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
