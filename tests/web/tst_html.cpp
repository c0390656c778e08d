/*
 * Tests the helpers that put pages together: filling in numbered places and named tokens, encoding
 * pieces as UTF-8 and quoting text for a script. They are called directly, without a worker or a
 * site. The common thread is that inserted text is never read again as a pattern or as markup.
 */
#include "html.h"
#include "templatefill.h"
#include "utf8text.h"

#include <QtTest>

class TestHtml : public QObject
{
    Q_OBJECT

private slots:
    void escapesTextButNotMarkup()
    {
        // Only the value marked _html goes in as it is. The quint8 must come out as the digit 7,
        // not as the character with that code.
        QCOMPARE(fillHtml("<p title=\"%1\">%2%3</p>", "\"><i a='&", "<b>"_html, quint8(7)).toString(),
                 "<p title=\"&quot;&gt;&lt;i a=&#39;&amp;\"><b>7</p>");
    }

    void fillsInOnePass()
    {
        // The values look like places themselves, but stay as inserted. Places without a value,
        // such as %3 and %0, and a lone % are kept.
        QCOMPARE(fillHtml("%2 %1 %2 100% %3 %0 %", "%2", "%1").toString(), "%1 %2 %1 100% %3 %0 %");
        // %10 is the tenth value, not the first followed by a zero; %11 has no value and stays.
        QCOMPARE(fillHtml("%1%10%11", 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten").toString(), "1ten%11");
    }

    void fillsATemplateInOnePass()
    {
        const QString text = "<p>[#known#] [#unknown#] [#twice#][#known#] [#open";
        // The callback adds as many pieces as it likes for a token; returning false keeps the
        // token as written. The pieces are views, so the text must outlive them.
        const QVector<QStringView> pieces = filledPieces(text, [](const QString &token, auto &pieces) {
            if (token == "known")
                pieces << u"[#twice#]";
            else if (token == "twice")
                pieces << u"1" << u"" << u"2";
            return token != "unknown";
        });
        QString filled;
        for (const QStringView piece : pieces)
            filled += piece.toString();
        // The "[#twice#]" that came in through "known" is not filled again, and the token that is
        // never closed stays.
        QCOMPARE(filled, "<p>[#twice#] [#unknown#] 12[#twice#] [#open");
    }

    void encodesAsToUtf8Does_data()
    {
        QTest::addColumn<QString>("text");
        // The two halves of a surrogate pair; the rows below also use them alone, where toUtf8()
        // puts a replacement.
        const QChar high(0xD83D);
        const QChar low(0xDE00);
        QTest::newRow("nothing") << QString();
        QTest::newRow("ASCII") << "<td class=\"x\">07:30</td>\n";
        QTest::newRow("two bytes") << "Ľubica Šťastná, Grüße";
        QTest::newRow("three bytes") << "€ 日本 \uFFFD \uFFFF";
        QTest::newRow("a pair") << QString("a") + high + low + "b";
        QTest::newRow("a high one at the end") << QString("a") + high;
        QTest::newRow("a high one before a letter") << QString("a") + high + "b" + high + high + low;
        QTest::newRow("a low one alone") << QString(low) + "b" + low;
    }

    void encodesAsToUtf8Does()
    {
        QFETCH(QString, text);
        QCOMPARE(Utf8::size(text), text.toUtf8().size());
        // The second piece starts one unit later, which also tries views that begin in the middle
        // of a string. Each piece is encoded by itself.
        const QByteArray joined = Utf8::joined("HTTP/1.1 200 OK\r\n\r\n", {text, QStringView(text).mid(1), text});
        QCOMPARE(joined, "HTTP/1.1 200 OK\r\n\r\n" + text.toUtf8() + text.mid(1).toUtf8() + text.toUtf8());
        // Equal only if the size was computed exactly beforehand.
        QCOMPARE(joined.capacity(), joined.size());

        QByteArray appended("<p>");
        Utf8::append(appended, text);
        Utf8::append(appended, QStringView(text).mid(1));
        QCOMPARE(appended, "<p>" + text.toUtf8() + text.mid(1).toUtf8());
        // The third argument is already UTF-8 and is copied unchanged between the encoded pieces.
        const QByteArray around = Utf8::around("HTTP/1.1 200 OK\r\n\r\n", {text, QStringView(text).mid(1)}, appended,
                                               {text, QString("</html>")});
        QCOMPARE(around, "HTTP/1.1 200 OK\r\n\r\n" + text.toUtf8() + text.mid(1).toUtf8() + appended + text.toUtf8()
                             + "</html>");
    }

    void scriptStringCannotEndItsScript()
    {
        QCOMPARE(scriptString("Ľ \"\\\n</script>").toString(), "\"Ľ \\u0022\\u005c\\u000a\\u003c/script\\u003e\"");
    }
};

QTEST_MAIN(TestHtml)
#include "tst_html.moc"
