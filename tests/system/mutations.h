#pragma once

#include "demosite.h"

/// Spoils a valid visit in ways that its seed decides.
class Mutations
{
public:
    explicit Mutations(DemoSite &site)
        : site(site)
    {}

    int below(int limit) { return site.random.bounded(limit); }
    uint anybody() { return uint(1 + below(DemoSite::People)); }

    template<typename List>
    auto pick(const List &list)
    {
        return *std::next(std::begin(list), below(int(std::size(list))));
    }

    /// The pattern is the visit before it was filled.
    void apply(const Visit &pattern, Visit &visit, Visitor &user)
    {
        enum { PathPart, Cookie, Header, OtherForm, Missing, OtherRow, Field };
        const int kind = below(visit.fields.isEmpty() ? OtherForm + 1 : 2 * Field);
        const QString field = visit.fields.isEmpty() ? QString() : pick(visit.fields.keys());
        if (kind == PathPart) {
            QStringList parts = visit.path.split('/') << "";
            const int part = 1 + below(parts.size() - 1);
            parts[part] = QUrl::toPercentEncoding(valueFor(parts[part]).left(longestHeader));
            visit.path = parts.join('/');
        } else if (kind == Cookie) {
            const QString name = pick(cookieNames);
            user.cookies[name] = headerValue(QString::number(anybody()));
        } else if (kind == Header) {
            const QString name = pick(headerNames);
            user.headers.append(name + ": " + headerValue({}));
        } else if (kind == OtherForm) {
            visit.fields.insert(site.fill(pick(visits), anybody()).fields);
        } else if (kind == Missing) {
            visit.fields.remove(field);
        } else if (kind == OtherRow) {
            visit.fields[field] = site.fill(pattern, anybody()).fields.value(field);
        } else {
            visit.fields[field] = valueFor(visit.fields[field].toString());
        }
    }

    const QVector<Visit> visits = allVisits();

private:
    static constexpr int longestHeader = 4000;
    static constexpr const char *cookieNames[] = {"personUid", "monthIdx", "groupId", "lng", "cbOptSec"};
    static constexpr const char *headerNames[] = {"Accept-Language", "X-Forwarded-Host", "X-Forwarded-Port",
                                                  "X-Forwarded-Proto"};

    /// The host lets no line break through.
    QString headerValue(const QString &valid) { return valueFor(valid).left(longestHeader).remove('\r').remove('\n'); }

    /// Mostly one of the valid value's own shape, since any other is refused at the door.
    QString valueFor(const QString &valid)
    {
        bool isNumber = false;
        const qint64 number = valid.toUInt(&isNumber);
        if (below(3) == 0)
            return pick(pick(std::array{numbers, dates, times, texts}));
        if (isNumber)
            return below(2) == 0 ? pick(numbers) : QString::number(number + pick(offsets));
        if (valid.startsWith('{'))
            return selection();
        if (QDate::fromString(valid, Qt::ISODate).isValid())
            return pick(dates);
        return pick(QTime::fromString(valid).isValid() ? times : texts);
    }

    /// Cells of the plan, of several people.
    QString selection()
    {
        QMap<QString, QString> people; // each once: Qt 5.15's JSON parser leaks the value of a repeated key
        for (int count = pick(std::array{1, 2, 30}); count > 0; --count) {
            const qint64 first = below(2) == 0 ? at("2024-01-20") : pick(numbers).toUInt();
            QStringList days;
            for (int day = pick(std::array{1, 3, 90}); day > 0; --day)
                days.append(QString::number(first + (day - 1) * hm(24)));
            const QString uid = valueFor(QString::number(anybody())).left(longestHeader);
            const QString key = below(2) == 0 ? uid : QString::number(anybody());
            people.insert(key, QString(R"("u%1":[%2])").arg(key, days.join(',')));
        }
        return '{' + people.values().join(',') + '}';
    }

    /// Those that come round again in 8, 16 and 32 bits are among them.
    const QVector<qint64> offsets{-1, 1, 2, 256, 65536, 1LL << 32, -(1LL << 32), -hm(24), hm(24), -hm(24 * 60)};
    const QStringList numbers =
        QString("0 -1 1 2 3 5 13 127 128 255 256 1000 32768 65535 86400 2147483647 2147483648 -2147483648 4294681200 "
                "4294940400 4294967295 4294967296 9223372036854775807 -9223372036854775808 99999999999999999999999 "
                "1e308 1e999 nan inf -0 +5 05 0x5 1,5 5_0 1_9 255_255 _ ٥")
            .split(' ');
    const QStringList dates = QString("0001-01-01 1969-12-31 1970-01-01 1970-01-02 2023-12-04 2024-02-29 2024-02-30 "
                                      "2024-03-31 2024-10-27 2038-01-19 2106-02-04 2106-02-07 9999-12-31 -2024-01-01")
                                  .split(' ');
    const QStringList times = QString("00:00 02:30 23:59 23:59:59 24:00 24:01 99:99 -1:00 7:5 1193047:00 :").split(' ');
    const QStringList texts{"",
                            " ",
                            "A",
                            "S",
                            "N",
                            "delete",
                            "pdf",
                            "check",
                            "..",
                            "system",
                            HostileText::text,
                            "' OR 1=1 -- ",
                            "1); DROP TABLE people; #",
                            "\\",
                            "?",
                            ":uid",
                            "%",
                            "%00",
                            "%s%n",
                            QString(QChar::Null),
                            QString(QChar(0xd800)),
                            "😀\u202e",
                            "x\r\nInjected: 1",
                            "//elsewhere.test",
                            "/tovik/plan",
                            "/tovik/logout",
                            "/tovik/attendance/write/check",
                            "a@b.cd,\"e\"@f.gh;",
                            "{\"u5\":{\"u5\":[null,1.5,[]]}}",
                            "data:image/jpeg;base64,/9j/",
                            QString(100000, '['),
                            QString(100000, '<'),
                            QString(70000, QChar(u'ž'))};
    DemoSite &site;
};
