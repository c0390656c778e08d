/*
 * Writes the values into a statement, runs it and passes a failure on to the log, to the thread's
 * failure count and to the running transaction. A statement goes through expand(), then run(),
 * then the check for a result that was cut off. execForRows() sends its slices down the same path
 * within one Transaction. SqlWatch compares the failure count with the one at its start, so it
 * notices silent statements too.
 */
#include "sql.h"

#include "dbfailure.h"
#include "transaction.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSqlError>

namespace {

constexpr int rowsPerSlice = 1000;
constexpr int loggedStatementLength = 2000;

// Grows with each failure and is not reset, so watches may overlap: each compares with its own
// starting count.
thread_local quint64 failures = 0;

/// A statement as the driver gets it. Whole numbers and NULL are written into the text: a statement that is left with
/// nothing to bind needs no preparing, and runs in a third of the time.
struct DriverStatement
{
    QString text;
    QVariantList bound;

    void append(const QVariant &value);
    void appendList(const QVariantList &list);
};

void DriverStatement::append(const QVariant &value)
{
    // Null is tested before the type, because a null QVariant can still carry one: a null Int
    // would otherwise be written as 0.
    switch (value.isNull() ? int(QMetaType::Nullptr) : value.userType()) {
    case QMetaType::Nullptr:
        text += QLatin1String("NULL");
        break;
    case QMetaType::Bool:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        text += QString::number(value.toLongLong());
        break;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        appendList(value.toList());
        break;
    default:
        text += '?';
        bound.append(value);
    }
}

void DriverStatement::appendList(const QVariantList &list)
{
    // "IN (NULL)" is valid and matches no row, while "IN ()" would be a syntax error.
    if (list.isEmpty())
        text += QLatin1String("NULL");
    for (int i = 0; i < list.size(); ++i) {
        // The rows {1, 2} and {3, 4} become "(1,2),(3,4)", but a plain list 1, 2 becomes "1,2",
        // since the statement has its own parentheses around "IN (?)".
        const bool isRow = list[i].userType() == QMetaType::QVariantList;
        if (i > 0)
            text += ',';
        if (isRow)
            text += '(';
        append(list[i]);
        if (isRow)
            text += ')';
    }
}

DriverStatement expand(const QString &statement, const QVariantList &values)
{
    DriverStatement expanded;
    expanded.text.reserve(statement.size());
    int used = 0;
    bool quoted = false;
    for (const QChar c : statement) {
        // A "?" inside a quoted text is no placeholder: "name = 'a?' AND iid = ?" with 7 becomes
        // "name = 'a?' AND iid = 7". A doubled quote flips the flag twice and so leaves it as it
        // was.
        quoted ^= c == '\'';
        if (c == '?' && !quoted && used < values.size())
            expanded.append(values[used++]);
        else
            expanded.text += c;
    }
    Q_ASSERT_X(used == values.size(), "Sql", "more values than placeholders");
    return expanded;
}

bool run(QSqlQuery &query, const DriverStatement &statement, bool alwaysPrepare)
{
    if (statement.bound.isEmpty() && !alwaysPrepare)
        return query.exec(statement.text);
    if (!query.prepare(statement.text))
        return false;
    // append() adds a "?" and its value together, so the order of the list is the order of the
    // placeholders.
    for (const QVariant &value : statement.bound)
        query.addBindValue(value);
    return query.exec();
}

/// The driver takes a connection that is lost in the middle of a result for the answer of a statement without rows, and
/// gives no rows and no error. A select always has its columns.
bool resultWasCutOff(const QSqlQuery &query, const QString &statement)
{
    return !query.isSelect() && statement.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

QSqlError cutOffError()
{
    enum { ConnectionLost = 2013 };
    return QSqlError("Lost connection to the server during the result.", "The result ended before its last row.",
                     QSqlError::ConnectionError, QString::number(ConnectionLost));
}

} // namespace

Sql::Sql(const QSqlDatabase &db, const char *label)
    : db(db)
    , label(label)
{}

Sql Sql::forLargeResult() const
{
    Sql preparing = *this;
    preparing.alwaysPrepare = true;
    return preparing;
}

SqlResult Sql::execWith(const QString &statement, const QVariantList &values) const
{
    // The copy is a handle to the same connection, which lets this const method close it. Closing
    // it closes it for all other handles as well, and the statement below then fails.
    QSqlDatabase connection = db;
    if (isLostForRequest(connection))
        connection.close();
    QSqlQuery query(connection);
    QElapsedTimer running;
    running.start();
    bool succeeded = run(query, expand(statement, values), alwaysPrepare);
    const bool cutOff = succeeded && resultWasCutOff(query, statement);
    if (cutOff)
        succeeded = false;
    if (!succeeded) {
        ++failures;
        const QSqlError error = cutOff ? cutOffError() : query.lastError();
        // Happens for silent statements too. It may itself run a ROLLBACK through Sql; should that
        // fail, the transaction is already marked as doomed and the nested call returns at once.
        Transaction::noteFailure(db, noteFailure(connection, error, running.elapsed()));
        if (label) {
            qCritical().noquote() << label << (error.isValid() ? error.text() : "The connection is not open.")
                                  << "\nSQL:" << statement.left(loggedStatementLength);
        }
    }
    return {query, succeeded};
}

int Sql::execForRows(const QString &statement, const QVector<QVariantList> &rows) const
{
    if (rows.isEmpty())
        return 0;
    // A single statement goes out without a transaction of its own; its failure gives -1 through
    // rowsAffected().
    if (rows.size() <= rowsPerSlice)
        return exec(statement, rows).rowsAffected();

    Transaction transaction(db);
    int affected = 0;
    // 2500 rows go out as 1000, 1000 and 500. If the transaction could not begin, no slice runs
    // and commit() below returns false, which gives -1.
    for (int first = 0; transaction && first < rows.size(); first += rowsPerSlice) {
        const SqlResult slice = exec(statement, rows.mid(first, rowsPerSlice));
        // Leaving without commit() makes the destructor roll back the slices already written.
        if (!slice)
            return -1;
        affected += slice.rowsAffected();
    }
    return transaction.commit() ? affected : -1;
}

SqlWatch::SqlWatch()
    : failuresBefore(failures)
{}

bool SqlWatch::sawFailure() const
{
    return failures != failuresBefore;
}
