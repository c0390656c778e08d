#pragma once

#include "requesttype.h"

#include <QVariant>

/// The letters of column `status`. The last three also name the decisions that lead to them.
namespace RequestStatus {

constexpr QChar New = u'N';
constexpr QChar Approved = u'A';
constexpr QChar Rejected = u'D';
constexpr QChar Cancelled = u'S';

constexpr QChar all[] = {New, Approved, Rejected, Cancelled};

} // namespace RequestStatus

/// A leave request: a row of table `requests`. The empty record, with `rid` 0, stands for one that does not exist.
struct RequestRecord
{
    /// The halves of a shift as the form numbers them, and the mark of the second in `shift`.
    static constexpr quint8 firstHalf = 1;
    static constexpr quint8 secondHalf = 2;
    static constexpr quint16 secondHalfFlag = 0x8000;

    uint rid = 0;
    int type = 0; ///< see RequestType
    QChar status;
    uint uid = 0;
    uint from = 0;
    uint to = 0; ///< whole days end one second before midnight
    QString reason;
    uint aid = 0; ///< the administrator who closed it
    QString statement;
    uint created = 0;
    uint iid = 0;
    QString extraText; ///< not stored
    uint doneTime = 0;
    quint16 shift = 0; ///< the shift's number, with secondHalfFlag for its second half

    Segment segment() const { return RequestType::segment(type); }
    quint8 shiftNumber() const { return quint8(shift); }
    int shiftHalf() const { return shift & secondHalfFlag ? secondHalf : firstHalf; }
    /// A new or an approved request can still be decided; the other states are final.
    bool isDecidable() const { return status == RequestStatus::New || status == RequestStatus::Approved; }
    /// What a decision is taken on: the person, the type, the segment with its times and the shift. A decision form
    /// carries it, so that a request that was edited after the form was shown is not decided unseen.
    QString stamp() const;

    /// A missing key gives 0 or the empty text; a missing status is New.
    static RequestRecord fromVariantHash(const QVariantHash &hash);
    /// An id or a time stamp that is 0 becomes a null value; `from` and `to` stay numbers.
    QVariantHash toVariantHash() const;
};

Q_DECLARE_METATYPE(RequestRecord)
