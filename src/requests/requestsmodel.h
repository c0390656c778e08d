#pragma once

#include <QColor>
#include <QIcon>
#include <QSqlDatabase>
#include <QSqlQueryModel>

/// The list of leave requests, newest first, with each row in the colours of its status. A filter takes effect at the
/// next refresh().
class RequestsModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(uint uid READ uid WRITE setUid)
    Q_PROPERTY(uint aid READ aid WRITE setAid)
    Q_PROPERTY(uint restrictedAid READ restrictedAid WRITE setRestrictedAid)
    Q_PROPERTY(QString status READ status WRITE setStatus)

public:
    /// Those from Iid on only serve the icon of Inter, and have no header.
    enum Column {
        Rid,
        Type,
        Person,
        Inter,
        From,
        To,
        Status,
        Created,
        Reason,
        Admin,
        DoneTime,
        Statement,
        Iid,
        Shortcut,
        Color
    };

    explicit RequestsModel(QObject *parent = nullptr);

    uint uid() const { return filter.uid; }
    uint aid() const { return filter.aid; }
    uint restrictedAid() const { return filter.restrictedAid; }
    QString status() const { return filter.status; }

    void setDB(const QSqlDatabase &database) { db = database; }
    /// The clause goes into the statement as it is: outside text must never get here.
    void setOrderBy(const QString &clause) { orderBy = clause; }
    /// Within one day: the requests that cover that day. Otherwise those that start in the interval.
    void setDateInterval(uint from, uint to);
    static void setDefaultElideLength(uint length) { defaultElideLength = length; }

    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static QString getTypeString(int type);
    static QString getStatusString(const QString &status);
    /// Length 0 stands for the default length.
    static QString elideText(const QString &text, uint length = 0);

    /// The legend, in the order of RequestStatus::all.
    QStringList colorNames() const;
    QList<QColor> colorPallete() const;

public slots:
    /// The person; 0 for all.
    void setUid(uint uid) { filter.uid = uid; }
    /// The administrator who closed the request; 0 for any.
    void setAid(uint aid) { filter.aid = aid; }
    /// Only the people whose requests this administrator decides; 0 and the supervisor restrict nothing.
    void setRestrictedAid(uint aid) { filter.restrictedAid = aid; }
    /// One letter, or several as in "N,A"; empty or "-" for all.
    void setStatus(const QString &status) { filter.status = status; }

private:
    struct Filter
    {
        uint uid = 0;
        uint aid = 0;
        uint restrictedAid = 0;
        QString status;
        uint from = 0;
        uint to = 0;

        /// Appends the values of its placeholders.
        QString whereClause(QVariantList &values) const;
    };

    QVariant stored(int row, int column) const;
    QVariant displayed(int row, int column) const;
    QVariant rowColor(int row, int role) const;
    QIcon icon(int row) const;

    static inline uint defaultElideLength = 25;

    Filter filter;
    QSqlDatabase db;
    QString orderBy = "r.rid DESC";
    // Many rows share each of these, and making one costs more than the rest of a row.
    mutable QHash<uint, QIcon> icons;
    mutable QHash<int, QString> typeTexts;
    mutable QHash<QString, QString> statusTexts;
    mutable QHash<uint, QString> dayTexts;
};
