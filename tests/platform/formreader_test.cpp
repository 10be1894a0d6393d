// Form descriptions: components made by class name, stored in the fields of
// the same name, handlers bound by name, and faulty descriptions refused.
#include <QTemporaryFile>
#include <QtTest>

#include "platform/controlhint.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/formreader.h"
#include "platform/label.h"
#include "support/applicationtestmain.h"

// The properties are what a description's names are looked up in: MEMBER lets the meta-object
// write straight into the field. Box and Caption1 take components, while Depth is a byte, to try
// numbers that are out of its range.
class TSample : public TForm {
    Q_OBJECT
    Q_PROPERTY(TEdit* Box MEMBER Box)
    Q_PROPERTY(TLabel* Caption1 MEMBER Caption1)
    Q_PROPERTY(quint8 Depth MEMBER Depth)

public:
    explicit TSample(QObject* owner) : TForm(owner) {}
    // Puts the body into a minimal form description, writes that to a temporary file and has it
    // read into this form. The result is the reader's complaint, empty when all went well.
    QString Read(const QString& body) {
        QTemporaryFile file;
        // A text that is not empty, so a test expecting success fails here with the reason.
        if (!file.open()) return QStringLiteral("no temporary file");
        file.write(QStringLiteral("<ui version=\"4.0\"><widget class=\"TSample\" name=\"Sample\">%1</widget></ui>")
                       .arg(body)
                       .toUtf8());
        // The content must be on disk before ReadForm opens the file by its name.
        file.close();
        return ReadForm(*this, file.fileName());
    }

    TEdit* Box = nullptr;
    TLabel* Caption1 = nullptr;
    quint8 Depth = 0;
    QObject* changed = nullptr;

public slots:
    // It has to be a slot, as the description gives the handler only by name and Qt's meta-object
    // knows it that way. Keeping the sender shows which component raised the event.
    void BoxChange(QObject* Sender) { changed = Sender; }
};

namespace {
// The %1 takes further properties of the box. A test that needs none still has to fill it, with an
// empty string, or the marker itself would remain in the description.
const QString kBox = QStringLiteral(
    "<widget class=\"TEdit\" name=\"Box\"><property name=\"geometry\"><rect><x>120</x><y>60</y>"
    "<width>240</width><height>30</height></rect></property>%1</widget>");
// The whole value element is left open, so a test can give the alignment as an enum name or as a
// number.
const QString kAlignment =
    QStringLiteral("<widget class=\"TLabel\" name=\"Caption1\"><property name=\"Alignment\">%1</property></widget>");
}

class TestFormReader : public QObject {
    Q_OBJECT

private slots:
    void bindsFieldsHandlersAndReferencesByName() {
        TSample form(nullptr);
        const QString error = form.Read(
            kBox.arg("<property name=\"MaxLength\"><number>23</number></property>"
                     "<property name=\"Hint\"><string>one&#13;two</string></property>"
                     "<property name=\"OnChange\"><slot>BoxChange</slot></property>") +
            "<property name=\"ActiveControl\"><cstring>Box</cstring></property>");
        QCOMPARE(error, QString());
        QVERIFY(form.Box);
        QCOMPARE(form.Box->parentWidget(), &form);
        QCOMPARE(form.Box->maxLength(), 23);
        // The return is written as &#13; because an XML reader turns a bare one into a line feed;
        // as a character reference it arrives unchanged.
        QCOMPARE(ControlHint(form.Box), QStringLiteral("one\rtwo"));
        QCOMPARE(form.ActiveControl(), form.Box);
        // Changing the text raises OnChange, so this proves that the handler is really connected
        // and not merely accepted by the reader.
        form.Box->setText(QStringLiteral("x"));
        QCOMPARE(form.changed, form.Box);
    }

    void scalesGeometryToTheScreen() {
        TSample form(nullptr);
        QCOMPARE(form.Read(kBox.arg(QString())), QString());
        const TScaling& s = form.Scaling();
        // The expected values go through the form's own scaling, so the test holds at any screen
        // resolution. Each of the four numbers is scaled by itself: the width is Scale(240), not
        // the distance between two scaled edges.
        QCOMPARE(form.Box->geometry(), QRect(s.Scale(120), s.Scale(60), s.Scale(240), s.Scale(30)));
    }

    // Negative heights are pixels at the design resolution, positive ones points.
    void aControlsFontFollowsItsStoredHeight_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("designedPixels");
        QTest::addColumn<int>("points");
        // A QFont holds its size in pixels or in points and returns -1 for the other, so each row
        // has -1 in one of the two columns.
        QTest::newRow("-17 is 17 pixels") << -17 << 17 << -1;
        QTest::newRow("-13 is 13 pixels") << -13 << 13 << -1;
        QTest::newRow("10 is 10 points") << 10 << -1 << 10;
    }
    void aControlsFontFollowsItsStoredHeight() {
        QFETCH(int, height);
        QFETCH(int, designedPixels);
        QFETCH(int, points);
        TSample form(nullptr);
        const QString font = QStringLiteral("<property name=\"Font\"><font><family>Arial</family><height>%1</height>"
                                            "<color>clRed</color><bold>true</bold></font></property>")
                                 .arg(height);
        QCOMPARE(form.Read(kBox.arg(font)), QString());
        const QFont shown = form.Box->font();
        // A height of -17 must come out as Scale(17) pixels. A height of 10 gives 10 points and is
        // not scaled by the form.
        QCOMPARE(shown.pixelSize(), designedPixels < 0 ? -1 : form.Scaling().Scale(designedPixels));
        QCOMPARE(shown.pointSize(), points);
        QVERIFY(shown.bold());
        QCOMPARE(form.Box->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    }

    // Each body has one fault, and the complaint is a part of the message expected for it.
    void refusesFaultyDescriptions_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("unknown class") << "<widget class=\"TGadget\" name=\"Box\"/>" << "unknown class";
        QTest::newRow("no such field") << "<widget class=\"TEdit\" name=\"Other\"/>" << "no field";
        // The field Box exists but holds a TEdit, so a label does not match it and is refused just
        // as if there were no such field.
        QTest::newRow("field of another class") << "<widget class=\"TLabel\" name=\"Box\"/>" << "no field";
        QTest::newRow("unknown property") << kBox.arg("<property name=\"Colour\"><number>1</number></property>")
                                          << "no property";
        QTest::newRow("unknown handler") << kBox.arg("<property name=\"OnChange\"><slot>Nothing</slot></property>")
                                         << "cannot bind";
        // The reverse of the row before: here the handler exists and the event does not.
        QTest::newRow("unknown event") << kBox.arg("<property name=\"OnWobble\"><slot>BoxChange</slot></property>")
                                       << "cannot bind";
        QTest::newRow("unknown reference") << "<property name=\"ActiveControl\"><cstring>Gone</cstring></property>"
                                           << "cannot set";
        QTest::newRow("enumeration by an unknown name") << kAlignment.arg("<enum>taSideways</enum>")
                                                        << "taSideways is not a value of Alignment";
        QTest::newRow("enumeration by a number past its values") << kAlignment.arg("<number>7</number>")
                                                                 << "7 is not a value of Alignment";
        QTest::newRow("enumeration by a negative number") << kAlignment.arg("<number>-1</number>")
                                                          << "-1 is not a value of Alignment";
        // Stored in a byte without a check, 260 would silently become 260 - 256 = 4.
        QTest::newRow("a number too large for its byte") << "<property name=\"Depth\"><number>260</number></property>"
                                                         << "260 does not fit Depth";
        // Likewise -1 would become 255, a valid Depth.
        QTest::newRow("a negative number for its byte") << "<property name=\"Depth\"><number>-1</number></property>"
                                                        << "-1 does not fit Depth";
        QTest::newRow("enumeration by a number in place of a name") << kAlignment.arg("<enum>9</enum>")
                                                                    << "9 is not a value of Alignment";
    }
    // Both rows must give the same alignment, since taCenter has the value 2.
    void readsAnEnumerationByNameOrNumber_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("by name") << "<enum>taCenter</enum>";
        QTest::newRow("by number") << "<number>2</number>";
    }
    void readsAnEnumerationByNameOrNumber() {
        QFETCH(QString, value);
        TSample form(nullptr);
        QCOMPARE(form.Read(kAlignment.arg(value)), QString());
        QCOMPARE(form.Caption1->Alignment(), TLabel::taCenter);
    }

    void readsANumberThatFitsItsByte() {
        TSample form(nullptr);
        // 255 is the largest value a quint8 holds, so the range check must still let it through.
        QCOMPARE(form.Read("<property name=\"Depth\"><number>255</number></property>"), QString());
        QCOMPARE(form.Depth, 255);
    }

    void refusesFaultyDescriptions() {
        QFETCH(QString, body);
        QFETCH(QString, complaint);
        TSample form(nullptr);
        const QString error = form.Read(body);
        // The message may say more than the complaint, so only a part is looked for. A description
        // wrongly accepted gives an empty error, which contains none of them, and fails too.
        QVERIFY2(error.contains(complaint), qPrintable(error));
    }
};

TERNAVEL_APPLICATION_TEST_MAIN(TestFormReader)
#include "formreader_test.moc"
