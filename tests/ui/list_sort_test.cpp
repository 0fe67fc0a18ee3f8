/*
 * Checks sonbilansaralash and sanabilansaralash on a QTreeWidget filled by toldir. Column 1 is
 * sorted by number or by date instead of as text, ascending for 1 and descending for -1. A header
 * that was clickable must stay clickable after either sort. Column 0 holds each row's first
 * position, which the helpers use only to build the list.
 */
#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest>

#include "ui/widgets/list_appearance_sort.h"

using namespace zenkora;

namespace {
// A list whose column 1 holds the given texts and column 0 the row's original place.
void toldir(QTreeWidget& list, const QStringList& qiymatlar) {
    list.clear();
    list.setColumnCount(2);
    for (int i = 0; i < qiymatlar.size(); ++i)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i), qiymatlar[i]}));
}
QStringList ustun(const QTreeWidget& list) {
    QStringList r;
    for (int i = 0; i < list.topLevelItemCount(); ++i) r << list.topLevelItem(i)->text(1);
    return r;
}
}  // namespace

class ListSortTest : public QObject {
    Q_OBJECT
private slots:
    void numbersSortAsNumbers() {
        QTreeWidget list;
        toldir(list, {"10", "9", "abc", "", "-3", "100"});
        sonbilansaralash(&list, 1);
        // The non-numbers "abc" and "" sort between -3 and 9. They keep their input order in both
        // directions, so equal keys keep their order.
        QCOMPARE(ustun(list), (QStringList{"-3", "abc", "", "9", "10", "100"}));
        sonbilansaralash(&list, -1);
        QCOMPARE(ustun(list), (QStringList{"100", "10", "9", "abc", "", "-3"}));
    }

    void aClickableHeaderStaysClickable() {
        QTreeWidget list;
        toldir(list, {"2", "1"});
        list.header()->setSectionsClickable(true);
        sonbilansaralash(&list, 1);
        // Both sorts run before the check, so neither one may leave header clicks turned off.
        sanabilansaralash(&list, 1, SanaFormati{"dd.MM.yyyy"});
        QVERIFY(list.header()->sectionsClickable());
    }

    void datesSortAsDates() {
        QTreeWidget list;
        toldir(list, {"02.01.2009", "31.12.2008", "15.06.2007", "yo'q"});
        const SanaFormati format{"dd.MM.yyyy"};
        sanabilansaralash(&list, 1, format);
        // An unreadable date counts as 01.01.2009.
        QCOMPARE(ustun(list), (QStringList{"15.06.2007", "31.12.2008", "yo'q", "02.01.2009"}));
        sanabilansaralash(&list, -1, format);
        // Descending puts "yo'q" between 02.01.2009 and 31.12.2008, which matches the date it
        // counts as.
        QCOMPARE(ustun(list), (QStringList{"02.01.2009", "yo'q", "31.12.2008", "15.06.2007"}));
    }
};

QTEST_MAIN(ListSortTest)
#include "list_sort_test.moc"
