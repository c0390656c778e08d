/*
 * Checks which balances FundsStatusModel shows for a person, month and fund, how it formats and
 * colours them, and which texts WebWorker gives for a person. A test sets the model's fields first
 * and then refreshes it, since the rows are read on refresh. The balances are seeded once for the
 * whole class, because the tests only read them.
 */
#include "fundfixture.h"
#include "fundsstatusmodel.h"
#include "webworker.h"

#include <QColor>
#include <QtTest>

class TestFundsStatusModel : public QObject
{
    Q_OBJECT

    FundFixture db;

    /// "Vacation|-1.5|dni ..."
    static QString shown(FundsStatusModel &model)
    {
        model.refresh();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto cell = [&](int column) { return model.index(row, column).data().toString(); };
            rows.append(cell(0) + '|' + cell(1) + '|' + cell(2));
        }
        return rows.join(' ');
    }

private slots:
    void initTestCase()
    {
        db.reset();
        // Vacation is in hundredths of a day, the others in seconds: -150 shows as -1.5, -3600 as
        // -01:00.
        db.addBalance(Anna, Overtime, 202312, 3600);
        db.addBalance(Anna, Doctor, 202403, -3600);
        db.addBalance(Anna, Vacation, 202401, 200);
        db.addBalance(Anna, Vacation, 202403, -150);
        db.addBalance(Anna, Vacation, 202501, 2350);
        db.addBalance(Boris, Vacation, 202402, 25);
    }

    void showsTheLatestBalancesUpToTheMonth()
    {
        FundsStatusModel model;
        model.setDB(db.connection());
        model.month = 202403;
        QCOMPARE(shown(model), "");
        model.uid = Anna;
        QCOMPARE(shown(model), "Vacation|-1.5|dni Doctor|-01:00|hodiny Overtime|01:00:00|sekundy");
        // Doctor's only balance is later than February, so its row goes, and Vacation falls back
        // to January's 200. Overtime's balance of the year before still counts.
        model.month = 202402;
        QCOMPARE(shown(model), "Vacation|2|dni Overtime|01:00:00|sekundy");
        model.uid = 0;
        model.restrictedUids = "7,8";
        model.iid = Vacation;
        QCOMPARE(shown(model), "Vacation|2|dni Vacation|0.25|dni");
    }

    void marksOnlyAProtectedFundBelowZero()
    {
        FundsStatusModel model;
        model.setDB(db.connection());
        model.uid = Anna;
        model.month = 202412;
        model.refresh();
        QCOMPARE(model.getStatusValue(), -150);
        QVERIFY(model.getNoNegative());

        QColor color;
        uint iid = 0;
        QCOMPARE(model.getStatusText(&color, 0, &iid), "-1.5 (dni)");
        QCOMPARE(color.name(), "#ff0000");
        // Doctor is below zero too but stays black, as it is not protected.
        QCOMPARE(model.getStatusText(&color, 1, &iid), "-01:00 (hodiny)");
        QCOMPARE(color.name(), "#000000");
        // A row without a text leaves iid as the call before set it.
        QCOMPARE(model.getStatusText(&color, 2, &iid), "");
        QCOMPARE(iid, uint(Doctor));
    }

    void theWorkerGivesTheTextsForTheEndOfThisYear()
    {
        WebWorker worker;
        QSqlDatabase connection = db.connection();
        worker.setDatabase(connection);
        Clock::fix(moment("2024-01-10"));

        // The month asked for is December 2024, not the current one: January's balance would give
        // 2, and that of 202501 is already too late. Overtime gets no text though Anna has a
        // balance in it.
        const QHash<uint, Markup> texts = worker.loadFundStatuses(Anna);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[Vacation].toString(), "<span style=\"color: #ff0000;\">-1.5 (dni)</span>");
        QCOMPARE(texts[Doctor].toString(), "<span style=\"color: #000000;\">-01:00 (hodiny)</span>");
        QVERIFY(worker.loadFundStatuses(0).isEmpty());
    }
};

QTEST_MAIN(TestFundsStatusModel)
#include "tst_statusmodel.moc"
