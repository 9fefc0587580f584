// Every text of every page fits its control, whatever font size the desktop
// gives the application: the widest text a control can show, with the
// control's own margins, within the control's width.
#include "TestMain.h"

#include "app/ConfigState.h"
#include "app/ui/MainWindow.h"
#include "setup/SetupView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>

#include <QHash>

#include <algorithm>

namespace {

using WidestTexts = QHash<QString, QStringList>;

// Texts a label shows besides its design text: what its slider can produce,
// or what the refresh writes into it for any block, firmware and status.
WidestTexts shownTexts()
{
    WidestTexts texts{
        {QStringLiteral("BalanceLevel"), {QStringLiteral("-24dB R"), QStringLiteral("-24dB L")}},
        {QStringLiteral("FaderLevel"), {QStringLiteral("-24dB R"), QStringLiteral("-24dB F")}},
        {QStringLiteral("ToneLevel"), {QStringLiteral("10dB B"), QStringLiteral("10dB T")}},
        {QStringLiteral("TrebleLevel"), {QStringLiteral("-10dB")}},
        {QStringLiteral("MidLevel"), {QStringLiteral("-10dB")}},
        {QStringLiteral("BassLevel"), {QStringLiteral("-10dB")}},
        {QStringLiteral("SubwooferLevel"), {QStringLiteral("-10dB")}},
        {QStringLiteral("LoudnessLevel"), {QStringLiteral("15dB")}},
        {QStringLiteral("AutoVolLevel"), {QStringLiteral("+60%")}},
        {QStringLiteral("DABScanCntLabel"), {QStringLiteral("Scanned DAB/DAB+ Stations: 202")}},
        {QStringLiteral("DABActiveCntLabel"), {QStringLiteral("Active DAB/DAB+ Stations: 50")}},
        {QStringLiteral("LOLowFreqTextBox"), {QStringLiteral("65535")}},
        {QStringLiteral("LOHighFreqTextBox"), {QStringLiteral("65535")}},
    };
    const auto collect = [&texts](const setup::SetupPanelView &view) {
        for (const auto &shown : view.texts)
            texts[QString::fromLatin1(shown.control)] << shown.value;
        for (const auto &shown : view.infoTexts)
            texts[QString::fromLatin1(shown.control)] << shown.value;
    };
    RawImage image{};
    SetupBlock block{};
    for (const int version : {5, 6})
        for (const VersionBytes fver : {VersionBytes{13, 0, 0, 0}, VersionBytes{26, 0, 0, 0}})
            for (int byte = 0; byte < kSetupBytes; ++byte)
                for (int value = 0; value < 256; ++value) {
                    block.fill(0);
                    block[byte] = static_cast<std::uint8_t>(value);
                    image[7] = image[9] = image[12] = static_cast<std::uint8_t>(value);
                    collect(setup::setupPanelView(block, version, fver, image));
                }
    return texts;
}

int textWidth(const QWidget *control, const QString &text)
{
    return control->fontMetrics().horizontalAdvance(text);
}

// The width a control needs for `text`, its own margins included.
int neededWidth(const QWidget *control, const QString &text)
{
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        const QMargins margins = label->contentsMargins();
        return textWidth(label, text) + margins.left() + margins.right() + 2 * label->margin();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (qobject_cast<const QPushButton *>(control)) {
            const int margin = control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
            const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
            return textWidth(control, text) + 2 * margin + 2 * frame;
        }
        Q_UNUSED(button);
        return control->sizeHint().width();
    }
    if (auto *box = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return label.right() + 1;
    }
    if (auto *field = qobject_cast<const QLineEdit *>(control)) {
        const QMargins margins = field->textMargins() + field->contentsMargins();
        const int frame = field->hasFrame() ? 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return textWidth(field, text) + margins.left() + margins.right() + frame + 4;
    }
    if (auto *menu = qobject_cast<const QComboBox *>(control)) {
        // The row's text stands in the edit field, one pixel in on each side.
        QStyleOptionComboBox option;
        option.initFrom(menu);
        option.rect = menu->rect();
        option.frame = true;
        const QRect field =
            menu->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu);
        int widest = 0;
        for (int row = 0; row < menu->count(); ++row)
            widest = std::max(widest, textWidth(menu, menu->itemText(row)));
        return std::max(widest, textWidth(menu, text)) + 2 + menu->width() - field.width();
    }
    return 0;
}

QString textOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    if (auto *menu = qobject_cast<const QComboBox *>(control))
        return menu->currentText();
    return {};
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    WidestTexts m_shown;
    QFont m_startFont;

private slots:
    void initTestCase()
    {
        m_shown = shownTexts();
        m_startFont = QApplication::font();
    }
    void cleanup()
    {
        delete MainWindow::existing();
        QApplication::setFont(m_startFont);
    }

    void textsFitTheirControls_data()
    {
        QTest::addColumn<int>("pointSize");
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
            QCoreApplication::processEvents();
            for (QWidget *control : window.PagePanel1()->widget(page)->findChildren<QWidget *>()) {
                if (control->objectName().isEmpty() && !qobject_cast<QRadioButton *>(control))
                    continue;
                QStringList texts = m_shown.value(control->objectName());
                texts << textOf(control);
                int needed = 0;
                QString widest;
                for (const QString &text : texts) {
                    if (text.isEmpty())
                        continue;
                    // A check box or radio button measures its own text: try each on it.
                    auto *button = qobject_cast<QAbstractButton *>(control);
                    const QString shown = button ? button->text() : QString();
                    if (button)
                        button->setText(text);
                    const int width = neededWidth(control, text);
                    if (button)
                        button->setText(shown);
                    if (width > needed) {
                        needed = width;
                        widest = text;
                    }
                }
                if (needed > control->width()) {
                    const QString name = control->objectName().isEmpty()
                        ? control->parent()->objectName() + QLatin1Char('/') + textOf(control)
                        : control->objectName();
                    clipped << QStringLiteral("%1 \"%2\": %3 > %4").arg(name, widest).arg(needed).arg(control->width());
                }
            }
        }
        clipped.removeDuplicates();
        if (!clipped.isEmpty())
            qWarning().noquote() << clipped.join(QLatin1Char('\n'));
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 texts clipped").arg(clipped.size())));
    }
};

QMX_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
