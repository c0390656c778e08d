/*
 * Plays an employee who records an entrance through the web terminal: he chooses a type, posts it
 * to /check, sees the confirmation under the new id and can take it back through /del. The tests
 * compare the answers with the rows in inters_data and with the announcements sent for each
 * change. Refused requests are checked for what they leave behind too, which must be nothing. The
 * pictures for the photo tests are made by the helpers at the top.
 */
#include "recordingsite.h"

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray file;
    // The buffer may stay closed here, because QImage::save() opens it for writing itself.
    QBuffer buffer(&file);
    image.save(&buffer, format);
    return file;
}

/// A picture that no format can make small.
QByteArray noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // RGB32 takes four bytes a pixel and has no padding at the line ends, so one quint32 for each
    // pixel fills the picture exactly. The constant seed gives the same noise in every run.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(image.bits()), qsizetype(width) * height);
    return encoded(image, "BMP");
}

/// A few kilobytes that declare 64 megapixels.
QByteArray blankGiant()
{
    // One bit a pixel and a single value throughout compress to very little, but 8000 by 8000
    // pixels at four bytes each would need 256 MB once decoded. The size of the file alone does
    // not reveal that.
    QImage image(8000, 8000, QImage::Format_Mono);
    image.fill(0);
    return encoded(image, "PNG");
}

} // namespace

class TestPhone : public QObject
{
    Q_OBJECT

    using Site = RecordingSite;
    Site site;
    const QString root = "/tovik/attendance/write";

    // Each call takes a new visitor from the site, so cookies set in one request are not carried
    // into the next.
    Response get(const QString &path) { return site.employee(Site::Person).get(root + path); }

    Response write(const QVariantMap &changes = {})
    {
        QVariantMap fields{{"iid", Site::Work}, {"type", 1}, {"uid", Site::Person}};
        // Changes replace defaults of the same name: {"type", "2"} alters the type and leaves iid
        // and uid as they are.
        fields.insert(changes);
        return site.employee(Site::Person).post(root + "/check", fields);
    }

    // The label says JPEG whatever the bytes are; the tests send BMP, PNG and plain text under it.
    static QString dataUrl(const QByteArray &file) { return "data:image/jpeg;base64," + file.toBase64(); }

private slots:
    void init() { site.reset(); }

    void listsTheTerminalsTypesByWeight()
    {
        // The pattern is matched against the raw page, so the tag in the type's name has to appear
        // escaped.
        QCOMPARE(get("").captures("write/\\d\" class=\"btn btn-primary[^>]*>(.*?)</a>"),
                 (QStringList{"Lekár &lt;b&gt;", "Práca"}));
        site.db.exec("DELETE FROM inters_term");
        QVERIFY(get("").messages().value(0).startsWith("warning: Terminál Tovik Web nemá priradené"));
    }

    void writePageStartsItsClockAtTheServersTime()
    {
        const QStringList scripts = get("/1").captures("<script>(.*?)</script>");
        // JavaScript counts months from 0, so 2024,2,13 is 13 March. Both texts must be in the
        // same script, the one that runs the clock.
        QCOMPARE(scripts.filter("clockIntervalID").filter("2024,2,13,10,0,0,0").size(), 1);
    }

    void refusesWhatTheTerminalDoesNotOffer()
    {
        const auto description = [](const Response &page) {
            return page.captures("<p class=\"page-description\">(.*?)</p>").value(0);
        };
        // An unusable type leads back to the page of choices with a message, whereas the longer
        // paths below are unknown and give a 404 without that page.
        for (const char *path : {"/0", "/3", "/x", "/check"}) {
            const Response page = get(path);
            QCOMPARE(page.messages(), QStringList{"danger: Neplatné prerušenie!"});
            QCOMPARE(description(page), "Zapíšte prístup");
        }
        for (const char *path : {"/1/2", "/check/1/2"}) {
            QCOMPARE(get(path).errorBox(), 404);
            QCOMPARE(description(get(path)), "");
        }
        QCOMPARE(write({{"iid", Site::Leave}}).errorBox(), 403);
        QCOMPARE(description(write({{"iid", Site::Leave}})), "Zapíšte prístup");
        // 257 is 256 + 1 and would pass for the valid type 1 if it were cut to eight bits.
        for (const char *type : {"2", "257", "", "in"}) {
            const Response page = write({{"type", type}});
            QCOMPARE(page.messages(), QStringList{"danger: Neplatný typ prístupu!"});
            QCOMPARE(description(page), "Zapíšte prístup");
        }
        QCOMPARE(site.employee(Site::Colleague).post(root + "/check", {{"iid", 1}, {"type", 1}}).errorBox(), 403);
        // Counted once at the end, which covers all the posts refused above.
        QCOMPARE(site.db.count("inters_data"), 0);
    }

    void recordsShowsAndTakesBackAnEntrance()
    {
        // The base64 of these bytes is c21hbGz7/w==, whose slash and equals signs must survive the
        // form and the page. They are no picture, yet so few bytes are kept as sent.
        const QString photo = dataUrl("small\xfb\xff");
        const Response response =
            write({{"img_data", photo}, {"latitude", "48.1485965"}, {"longitude", "-17.1077477"}});
        const QString id = site.db.value("SELECT id FROM inters_data").toString();
        QCOMPARE(response.location(), root + "/check/" + id);
        // The time comes from the server's fixed clock, and date and created must be equal.
        QCOMPARE(
            site.db.rows(
                "SELECT uid, iid, type, tid, aid, description FROM inters_data WHERE `date` = ? AND created = `date`",
                {at("2024-03-13 10:00")}),
            QStringList{"7|1|1|5|0|Tovik Web"});

        const Response confirmation = get("/check/" + id);
        QVERIFY(confirmation.contains(photo));
        QVERIFY(confirmation.contains("?q=48.1485965,-17.1077477\""));
        QVERIFY(confirmation.contains("Práca - príchod"));

        QCOMPARE(get("/del/" + id).messages(), QStringList{"info: Prístup bol zmazaný"});
        QCOMPARE(get("/check/" + id).messages(), QStringList{"danger: Neplatný prístup!"});
        // The announcement ends in 3 for a write with a photo and in 2 without one, so the write
        // gives 3 and the removal 2.
        QCOMPARE(site.takeAnnouncements(), (QStringList{"inters_data " + id + " 3", "inters_data " + id + " 2"}));
        QCOMPARE(site.markedDays(), "");
    }

    void takesBackNothingThatOthersHaveWritten()
    {
        // The web terminal writes tid 5, as the test above shows, so these entrances came from
        // elsewhere and cannot be taken back here.
        for (const int tid : {0, 1}) {
            const uint id = site.addEntrance("2024-03-13 08:00", {{"tid", tid}});
            QCOMPARE(get("/del/" + QString::number(id)).messages(),
                     QStringList{"danger: Prístup sa nepodarilo zmazať!"});
        }
        QCOMPARE(site.db.count("inters_data", "del"), 0);
    }

    void failedWriteShowsThePageAgain()
    {
        // Needs a name: a temporary would be destroyed at the end of this line, before write()
        // runs.
        const FailingWrites failing(site.db, "INSERT", "inters_data");
        const Response response = write();
        QCOMPARE(response.messages(), QStringList{"danger: Prístup sa nepodarilo zapísať!"});
        QVERIFY(response.contains("id=\"form_write_entrance\""));
        QCOMPARE(site.takeAnnouncements(), QStringList());
    }

    /// Another tab may have put somebody else in view since the page was opened.
    void writesOnlyForThePersonOfThePage_data()
    {
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<uint>("posted");
        QTest::addColumn<bool>("written");
        QTest::newRow("employee, himself") << false << uint(Site::Person) << true;
        QTest::newRow("employee, another") << false << uint(Site::Colleague) << false;
        QTest::newRow("administrator, the one in view") << true << uint(Site::Person) << true;
        QTest::newRow("administrator, one no longer in view") << true << uint(Site::Colleague) << false;
        QTest::newRow("none") << false << 0u << false;
    }

    void writesOnlyForThePersonOfThePage()
    {
        QFETCH(bool, administrator);
        QFETCH(uint, posted);
        QFETCH(bool, written);
        // The administrator is given the colleague and the colleague the terminal, so a refusal
        // can only come from the posted uid not being the person in view.
        site.db.insert("admins_people", {{"aid", Site::Editor}, {"uid", Site::Colleague}});
        site.db.insert("people_term", {{"tid", Site::Terminal}, {"uid", Site::Colleague}});
        Visitor visitor = administrator ? site.admin(Site::Editor) : site.employee(Site::Person);
        // Puts the person in view for the administrator; the posted uid has to agree with it.
        visitor.cookies["personUid"] = QString::number(Site::Person);

        const Response response = visitor.post(root + "/check", {{"iid", Site::Work}, {"type", 1}, {"uid", posted}});
        QCOMPARE(site.db.rows("SELECT uid FROM inters_data"),
                 written ? QStringList{QString::number(Site::Person)} : QStringList());
        QCOMPARE(response.messages(),
                 written ? QStringList() : QStringList{"danger: Zápis prístupu zlyhal - neplatné ID zamestnanca!"});
        QCOMPARE(response.location().isEmpty(), !written);
    }

    void recordsWithoutAPositionThatIsNone()
    {
        // Each value is sent as both coordinates. A plain 0 counts as no position, "nan" and "inf"
        // parse as numbers but are no place, 1e999 overflows, and -180.5 is outside both ranges.
        const QStringList values{"", "0", "north", "nan", "inf", "-180.5", "1e999"};
        for (const QString &value : values)
            write({{"latitude", value}, {"longitude", value}});
        QCOMPARE(site.db.count("inters_data", "latitude IS NULL AND longitude IS NULL"), values.size());
        // Each coordinate has its own range: 91 is beyond the 90 degrees of latitude but a valid
        // longitude, so only the latitude is dropped.
        write({{"latitude", "91"}, {"longitude", "91"}});
        QCOMPARE(site.db.count("inters_data", "latitude IS NULL AND longitude = 91"), 1);
    }

    void shrinksOrDropsAPhoto_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("none") << QByteArray() << QSize();
        // Both sides are halved, which keeps the 4:3 shape. The next case keeps its 600 by 600
        // pixels and has to lose weight through compression alone.
        QTest::newRow("large") << noise(1280, 960) << QSize(640, 480);
        QTest::newRow("heavy") << noise(600, 600) << QSize(600, 600);
        QTest::newRow("no image") << QByteArray(70000, 'x') << QSize();
        QTest::newRow("giant in a small file") << blankGiant() << QSize();
        // The added zeros make the file large without changing the picture, so its dimensions must
        // be checked for large files as well as small ones.
        QTest::newRow("giant in a large file") << blankGiant() + QByteArray(70000, 0) << QSize();
    }

    void shrinksOrDropsAPhoto()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, stored);
        // A photo that cannot be used is dropped, but the entrance is still written and the answer
        // is the usual redirect.
        QCOMPARE(write({{"img_data", dataUrl(file)}}).status, 302);

        const QVariant photo = site.db.value("SELECT photo FROM inters_data");
        QCOMPARE(photo.isNull(), !stored.isValid());
        // Reading it strictly as JPG also proves the conversion, since the noise was sent as BMP.
        if (stored.isValid())
            QCOMPARE(QImage::fromData(photo.toByteArray(), "JPG").size(), stored);
        QVERIFY(site.takeAnnouncements().value(0).endsWith(stored.isValid() ? " 3" : " 2"));
    }

    void shrinkingGivesUpAtTheLowestQuality()
    {
        // Noise cannot be brought down to 10 at any quality, so the call has to end with an empty
        // array instead of returning a picture that is too large.
        QCOMPARE(site.worker->reducePhotoSize(noise(64, 64), 10, 85), QByteArray());
    }
};

QTEST_MAIN(TestPhone)
#include "tst_phone.moc"
