/*
 * Follows the link and script addresses of a page, and from its stylesheets the fonts and images,
 * and checks that the site itself serves them.
 */
#include "testsite.h"

#include <QtTest>

class TestTheme : public QObject
{
    Q_OBJECT

    TestSite site;

private slots:
    void servesEverythingThatAPageLoads()
    {
        site.reset("2024-03-13 10:00");
        Visitor visitor = site.visitor();
        const QStringList paths = visitor.get("/tovik").captures("<(?:link|script)[^>]* (?:href|src)=\"(.*?)\"");
        // Without this check a pattern that matches nothing would let the test pass.
        QVERIFY(!paths.isEmpty());

        for (const QString &path : paths) {
            QVERIFY2(path.startsWith("/tovik/"), qPrintable(path));
            const Response file = visitor.get(path);
            QVERIFY2(file.status == 200, qPrintable(path));
            if (!path.endsWith(".css"))
                continue;
            // Addresses in a stylesheet are relative to it, and the pattern leaves off a query
            // behind the file name.
            for (const QString &asset : file.captures("url\\([\"']([^\"'?]*\\.(?:woff2?|png|jpg))"))
                QVERIFY2(visitor.get(QUrl(path).resolved(asset).path()).status == 200, qPrintable(asset));
        }
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
