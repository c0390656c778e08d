/*
 * Edits a report template through QtrptXml and reads the resulting XML attributes back. An editor
 * loads a template, SetActiveBand chooses where it works, and the later calls add, find or switch
 * cells in that band. Further tests cover bad bands, saving and templates that cannot be loaded.
 */
#include "qtrptxml.h"

#include <QtTest>

namespace {

const QString cardTemplate = ":/reports/attencard.xml";

// Takes the names by value and overwrites each with its attribute. The word "missing" keeps an
// absent attribute apart from an empty one.
QStringList attributesOf(const QDomElement &element, QStringList names)
{
    for (QString &name : names)
        name = element.attribute(name, "missing");
    return names;
}

} // namespace

class TestQtrptXml : public QObject
{
    Q_OBJECT

private slots:
    void addsCellsInTheLookOfThePattern()
    {
        QtrptXml editor(cardTemplate);
        editor.SetActiveBand("MasterFooterBand", 1);
        editor.AddRowCellBelow(2, "mfh_celkom", "pattern2", "08:00");

        // The new cell is named after its anchor and row: mfh_celkom and 2 give mfh_celkomRow2.
        const QDomElement cell = editor.GetFieldByName("mfh_celkomRow2");
        QCOMPARE(attributesOf(cell, {"value", "left", "top", "width", "height", "printing"}),
                 (QStringList{"08:00", "159", "53", "91", "18", "1"}));
        QCOMPARE(attributesOf(cell, {"aligmentH", "borderBottom", "fontFamily", "fontBold", "ZValue"}),
                 (QStringList{"hRight", "rgba(223,223,223,255)", "Arial", "0", "missing"}));
        // The pattern itself stays hidden; only its copy is switched to print.
        QCOMPARE(editor.GetFieldByName("pattern2").attribute("printing"), "0");

        // An unknown anchor and pattern still yield a cell, with zero width and empty looks.
        editor.AddRowCellBelow(3, "nothing", "nothing", "x");
        QCOMPARE(attributesOf(editor.GetFieldByName("nothingRow3"), {"top", "width", "fontSize"}),
                 (QStringList{"1", "0", ""}));
    }

    void growsTheBandByARowWhenACellSticksOut()
    {
        QtrptXml editor(cardTemplate);
        editor.SetActiveBand("MasterFooterBand", 1);
        const auto heightAfter = [&editor](int row, const QString &anchor) {
            editor.AddRowCellBelow(row, anchor, "pattern1", "x");
            return editor.GetFieldByName(anchor).parentNode().toElement().attribute("height").toInt();
        };
        QCOMPARE(heightAfter(11, "mfh_prerus"), 237);
        QCOMPARE(heightAfter(2, "mfh_readiness"), 237); // ends on the band's very edge
        QCOMPARE(heightAfter(12, "mfh_prerus"), 255);
        // A call grows the band by one row of 18 at most, however low the cell lies: 237, 255,
        // 273.
        QCOMPARE(heightAfter(30, "mfh_prerus"), 273);
    }

    void keepsTheActiveBandWhenAnotherIsMissing()
    {
        QtrptXml editor(cardTemplate);
        editor.SetActiveBand("MasterDataBand", 1);
        editor.SetActiveBand("NoSuchBand", 1);
        // Has to be set before the call that warns; the test also fails if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, "QtrptXml::SetActiveBand() - Ziadany report neexistuje!");
        editor.SetActiveBand("MasterFooterBand", 2);

        editor.SetCellsPrinting({"pattern1", "freeDay"}, true);
        QCOMPARE(editor.GetFieldByName("freeDay").attribute("printing"), "1");
        // The field pattern1 belongs to the footer band, so a null here shows that the data band
        // stayed active.
        QVERIFY(editor.GetFieldByName("pattern1").isNull());
    }

    void savesWhatItCanReadAgain()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("card.xml");
        // A file copied out of Qt resources is read-only, and SaveDocument could not write it
        // without this.
        QVERIFY(QFile::copy(cardTemplate, path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QtrptXml editor(path);
        editor.SetActiveBand("MasterFooterBand", 1);
        editor.AddRowCellBelow(1, "mfh_prerus", "pattern1", "Lekár <dieťa>");
        QVERIFY(editor.SaveDocument());

        // A second editor parses the file anew, so the angle brackets must have been escaped on
        // saving.
        QtrptXml saved(path);
        saved.SetActiveBand("MasterFooterBand", 1);
        QCOMPARE(saved.GetFieldByName("mfh_prerusRow1").attribute("value"), "Lekár <dieťa>");
        QCOMPARE(saved.GetFieldByName("mfh_prerus").attribute("fontFamily"), "Arial");
        // Resources cannot be written, so saving in place reports false.
        QVERIFY(!QtrptXml(cardTemplate).SaveDocument());
    }

    void staysEmptyWithoutATemplate()
    {
        QTemporaryFile broken;
        // The elements are left open to make parsing fail. Without the flush the editor, which
        // opens the file by name, might find it empty.
        QVERIFY(broken.open() && broken.write("<Reports><Report pageNo='1'>") > 0 && broken.flush());
        for (const QString &path : {broken.fileName(), QString(":/reports/missing.xml")}) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^QtrptXml - Nepodarilo sa .* dokument"));
            QtrptXml editor(path);
            editor.SetActiveBand("MasterFooterBand", 1);
            // Calls on an editor without a document must pass quietly and create nothing.
            editor.AddRowCellBelow(1, "mfh_prerus", "pattern1", "x");
            QVERIFY(editor.document.documentElement().isNull());
        }
    }
};

QTEST_MAIN(TestQtrptXml)
#include "tst_qtrptxml.moc"
