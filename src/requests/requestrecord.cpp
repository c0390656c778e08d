/*
 * Converts a request between its record and a hash keyed by column name, and condenses it into a
 * stamp for comparison. Both conversions walk the same table of nullable fields.
 */
#include "requestrecord.h"

namespace {

// Pairs a key with a pointer to its member, so an entry added here is both read and written. These
// fields are the ones where 0 means "no value".
constexpr std::pair<const char *, uint RequestRecord::*> nullableFields[] = {
    {"rid", &RequestRecord::rid},         {"uid", &RequestRecord::uid}, {"aid", &RequestRecord::aid},
    {"created", &RequestRecord::created}, {"iid", &RequestRecord::iid}, {"doneTime", &RequestRecord::doneTime},
};

} // namespace

RequestRecord RequestRecord::fromVariantHash(const QVariantHash &hash)
{
    RequestRecord rec;
    for (const auto &[key, field] : nullableFields)
        rec.*field = hash[key].toUInt();
    const QString status = hash["status"].toString();
    // Only the first letter of a longer text counts.
    rec.status = status.isEmpty() ? RequestStatus::New : status.front();
    rec.type = hash["type"].toInt();
    rec.from = hash["from"].toUInt();
    rec.to = hash["to"].toUInt();
    rec.reason = hash["reason"].toString();
    rec.statement = hash["statement"].toString();
    rec.shift = quint16(hash["shift"].toUInt());
    return rec;
}

QVariantHash RequestRecord::toVariantHash() const
{
    // The shift goes out with its flag as a positive number: the second half of shift 2 is 0x8002,
    // or 32770.
    QVariantHash hash{{"type", type},     {"status", status},       {"from", from},       {"to", to},
                      {"reason", reason}, {"statement", statement}, {"shift", int(shift)}};
    for (const auto &[key, field] : nullableFields)
        hash[key] = this->*field ? this->*field : QVariant();
    return hash;
}

QString RequestRecord::stamp() const
{
    // The order of the values is part of the stamp. Person 7, interruption 3, type 1, from 0 to
    // 86399 and shift 2 give "7.3.1.0.86399.2".
    QStringList parts;
    for (const qint64 value : {qint64(uid), qint64(iid), qint64(type), qint64(from), qint64(to), qint64(shift)})
        parts.append(QString::number(value));
    return parts.join('.');
}
