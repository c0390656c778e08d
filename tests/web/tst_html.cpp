#include "html.h"

#include <QtTest>

class TestHtml : public QObject
{
    Q_OBJECT

private slots:
    void escapesTextButNotMarkup()
    {
        QCOMPARE(fillHtml("<p title=\"%1\">%2%3</p>", "\"><i a='&", "<b>"_html, quint8(7)).toString(),
                 "<p title=\"&quot;&gt;&lt;i a=&#39;&amp;\"><b>7</p>");
    }

    void fillsInOnePass()
    {
        QCOMPARE(fillHtml("%2 %1 %2 100% %3 %0 %", "%2", "%1").toString(), "%1 %2 %1 100% %3 %0 %");
        QCOMPARE(fillHtml("%1%10%11", 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten").toString(), "1ten%11");
    }

    void scriptStringCannotEndItsScript()
    {
        QCOMPARE(scriptString("Ľ \"\\\n</script>").toString(), "\"Ľ \\u0022\\u005c\\u000a\\u003c/script\\u003e\"");
    }
};

QTEST_MAIN(TestHtml)
#include "tst_html.moc"
