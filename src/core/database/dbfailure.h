#pragma once

#include <QSqlDatabase>

class QSqlError;

/// What a failure of the database means, and what follows from it. Every failed statement and opening is brought here
/// (by Sql and openConnection), and Transaction, Sql and the router ask it: no other place judges a failure by its
/// code or by the time that it took.
///
/// | Kind           | Handle | Transaction | The user is told                             |
/// |----------------|--------|-------------|----------------------------------------------|
/// | LockWait       | kept   | over        | the record is being changed elsewhere (Busy)  |
/// | Deadlock       | kept   | over        | the same (Busy)                               |
/// | StatementEnded | kept   | over        | what failed (Own)                             |
/// | WrongForSchema | kept   | goes on     | what failed (Own)                             |
/// | Other          | kept   | goes on     | what failed (Own)                             |
/// | ConnectionLost | closed | over        | the database failure, 503 (Unavailable)       |
/// | NoAnswer       | closed | over        | the database failure, 503 (Unavailable)       |
/// | CannotConnect  | closed | -           | the database failure, 503 (Unavailable)       |
class DbFailure
{
public:
    enum class Kind {
        None,
        LockWait,       ///< another connection held a row or a table longer than the server lets a statement wait
        Deadlock,       ///< the server chose this transaction to give way
        StatementEnded, ///< the server ended the statement: its time limit, or an administrator's KILL QUERY
        WrongForSchema, ///< the database lacks a table, a column, a function or a right that the statement needs
        Other,
        ConnectionLost, ///< killed, reset or restarted: the server's session, with its transaction, is gone
        NoAnswer,       ///< the server let it wait for the read timeout; the driver calls it a lost connection too
        CannotConnect,
    };
    /// What the page or the form answers.
    enum class Answer {
        Own,         ///< the caller's own text for what failed: a form its failure, a page's main read 503
        Busy,        ///< the form's failure and "the record is being changed elsewhere, try again"; not 503
        Unavailable, ///< the database failure, 503, whatever the page would have shown
    };

    DbFailure() = default;
    explicit DbFailure(Kind kind)
        : failureKind(kind)
    {}
    /// The driver gives one code both for a read timeout and for a killed connection, so the time that the statement
    /// or the opening took, in milliseconds, tells them apart.
    static DbFailure of(const QSqlError &error, qint64 waitedMs);

    Kind kind() const { return failureKind; }
    explicit operator bool() const { return failureKind != Kind::None; }

    /// The handle is closed: whatever its session held is gone, and it would only be opened anew behind the request's
    /// back, outside its transaction and its locks.
    bool closesConnection() const;
    /// The server has rolled back the transaction, or only the statement, and what the transaction wrote before must
    /// not be committed without it.
    bool endsTransaction() const;
    /// The server counts as lost on this thread for a few seconds: the other connections to it fail at once.
    bool losesServer() const;
    Answer answer() const;

private:
    Kind failureKind = Kind::None;
};

/// Takes note of a failure of a statement or an opening on the handle: closes the handle when it must be, and remembers
/// for the rest of the request what the failure means.
DbFailure noteFailure(QSqlDatabase db, const QSqlError &error, qint64 waitedMs);

/// A request begins on this thread: its connections count as sound again, and it has met no failure. A server that has
/// let an earlier request wait stays lost for the seconds that remain, so that the requests queued behind that one are
/// answered at once rather than each waiting as long again.
void beginRequest();

/// Whether the request may not use the handle: its connection was lost in this request, and no statement may run on
/// it until the next one opens it anew; or its server has let a request of this thread wait a few seconds ago at most,
/// so that a request that has waited once ends soon, and so do those queued behind it.
bool isLostForRequest(const QSqlDatabase &db);

/// The gravest answer that the failures of the request under way have asked for so far.
DbFailure::Answer requestAnswer();

/// Whether what the request reads of the handle cannot be trusted: it did not open, or a failure took it away.
bool databaseFailed(const QSqlDatabase &db);
